#pragma once
// Versioned schema migrations, applied at start, all in one transaction
// under a lock that servers starting together take in turn. Each runs once
// and is recorded in SCHEMA_VERSION; running them again changes nothing.
#include "db/connection.h"

namespace pp::server {

int latestSchemaVersion();
// Brings the database up to the latest version; answers the version found
// before (0 for an empty database).
int migrate(db::Connection& c);

}  // namespace pp::server
