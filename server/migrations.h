#pragma once
// Versioned schema migrations, applied at start, all in one transaction
// under a lock that servers starting together take in turn. Each runs once
// and is recorded in SCHEMA_VERSION; running them again changes nothing.
#include "db/connection.h"

namespace pp::server {

int latestSchemaVersion();
// How many migrations there are (their numbers need not follow each other:
// a number may be kept for a migration added on another branch).
int schemaMigrationCount();
// The version the database is at; throws db::DbError when it has no schema yet.
int currentVersion(db::Connection& c);
// Brings the database up to the latest version; answers the version found
// before (0 for an empty database).
int migrate(db::Connection& c);

}  // namespace pp::server
