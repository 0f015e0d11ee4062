#pragma once
// Named parameters in SQL texts (":P_CDFILIAL"). A name may occur more than
// once; each occurrence gets its own placeholder so that every backend binds
// all of them to the same value.
#include <string>
#include <vector>

namespace pp::db {

struct ParsedSql {
  std::string text;                       // the SQL with unique placeholder names
  std::string numbered;                   // the same with $1, $2... in their place (libpq's form)
  std::vector<std::string> placeholders;  // placeholder names, in text order
  std::vector<std::string> names;         // the parameter each placeholder stands for (upper case)
};

// Finds ":NAME" outside quoted strings, quoted identifiers and comments;
// "::" (a PostgreSQL cast) is not a parameter.
ParsedSql parseNamedParams(const std::string& sql);

}  // namespace pp::db
