/*
 * Rewrites ":NAME" parameters in a single pass over the SQL, building two texts side by side: one
 * with unique names, one with $1, $2 and so on. The branches are tried in order, so quoted runs
 * and line comments are copied whole before a colon inside them could count as a parameter. The
 * two name lists grow together, one entry per occurrence.
 */
#include "db/named_params.h"

#include <cctype>
#include <map>

namespace pp::db {
namespace {

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Copies a quoted run starting at `i` (the opening quote) and returns the
// index after its closing quote; a doubled quote stays inside the run.
std::size_t copyQuoted(const std::string& sql, std::size_t i, std::string& out) {
  const char q = sql[i];
  out += sql[i++];
  while (i < sql.size()) {
    out += sql[i];
    if (sql[i] == q) {
      if (i + 1 < sql.size() && sql[i + 1] == q) {
        // Takes the second quote of the pair here, so that the next turn does not read it as the
        // closing one.
        out += sql[++i];
      } else {
        return i + 1;
      }
    }
    ++i;
  }
  // An unclosed quote runs to the end of the text.
  return i;
}

}  // namespace

ParsedSql parseNamedParams(const std::string& sql) {
  ParsedSql out;
  std::map<std::string, int> seen;
  std::size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      const std::size_t from = out.text.size();
      i = copyQuoted(sql, i, out.text);
      out.numbered.append(out.text, from);
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      const std::size_t end = sql.find('\n', i);
      const std::size_t stop = end == std::string::npos ? sql.size() : end;
      out.text.append(sql, i, stop - i);
      out.numbered.append(sql, i, stop - i);
      i = stop;
    } else if (c == ':' && i + 1 < sql.size() && sql[i + 1] == ':') {
      out.text += "::";
      out.numbered += "::";
      i += 2;
    } else if (c == ':' && i + 1 < sql.size() && isNameStart(sql[i + 1])) {
      std::size_t j = i + 1;
      while (j < sql.size() && isNameChar(sql[j])) ++j;
      const std::string name = upper(sql.substr(i + 1, j - i - 1));
      // For ":A + :a + :B" the placeholders are A, A__2 and B, the names A, A and B, and the
      // numbered text is "$1 + $2 + $3".
      const int n = ++seen[name];
      const std::string placeholder = n == 1 ? name : name + "__" + std::to_string(n);
      out.text += ':' + placeholder;
      out.placeholders.push_back(placeholder);
      out.names.push_back(name);
      out.numbered += '$' + std::to_string(out.names.size());
      i = j;
    } else {
      out.text += c;
      out.numbered += c;
      ++i;
    }
  }
  return out;
}

}  // namespace pp::db
