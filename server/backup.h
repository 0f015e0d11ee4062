#pragma once
// Copies of a SQLite database made through SQLite's online backup API: the
// copy is one consistent snapshot even while a server keeps saving, and is
// checked before it replaces anything.
#include <string>

namespace pp::server {

// Writes a copy of `database` to `file`. The copy is made beside `file` and
// takes its name only once complete and intact, so a failed backup never
// leaves a half-written file behind, nor replaces an older good one.
void backupDatabase(const std::string& database, const std::string& file);

// Replaces the contents of `database` with the backup in `file`, once that
// backup has passed SQLite's integrity check.
void restoreDatabase(const std::string& file, const std::string& database);

}  // namespace pp::server
