/*
 * Runs statements through libpq and turns its text results into rows of variants. A query is
 * either prepared once and kept under its SQL text, or parsed and sent in one go; both ways bind
 * the parameters as text and read each column by its type. The map of kept statements mirrors what
 * is prepared on the connection, so an entry goes when the server reports that the statement's
 * result columns have changed, and all go when the map is full.
 */
#include "db/postgres_reader.h"

#include <strings.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "db/bound_text.h"

namespace pp::db {
namespace {

// Statements kept per connection, as for the other backend.
constexpr std::size_t kMaxKept = 256;

// Frees the libpq result on every way out, exceptions included. PQclear accepts null, so a call
// that gave no result needs no check.
struct Result {
  PGresult* r;
  ~Result() { PQclear(r); }
};

// The server refuses to run a prepared statement whose result columns a
// change of its tables has changed.
struct ColumnsChanged : DbError {
  using DbError::DbError;
};

// The SQLSTATE 0A000 covers any unsupported feature, so the message has to match as well before a
// statement counts as outdated.
bool columnsChanged(PGresult* r) {
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  return state && std::strcmp(state, "0A000") == 0 &&
         std::strstr(PQresultErrorMessage(r), "must not change result type") != nullptr;
}

// Copies the message out, so the error outlives the result it came from. Without a result, or with
// an empty message, the connection's own text is used and the kind stays Other.
DbError failure(PGconn* conn, PGresult* r) {
  std::string text = r ? PQresultErrorMessage(r) : "";
  if (text.empty()) text = PQerrorMessage(conn);
  if (text.size() > 2000) text = text.substr(0, 2000) + " [...]";
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  DbError::Kind kind = DbError::Kind::Other;
  if (state && std::strcmp(state, "23505") == 0) kind = DbError::Kind::UniqueViolation;
  if (state && std::strcmp(state, "23503") == 0) kind = DbError::Kind::ForeignKeyViolation;
  return DbError(text, kind);
}

// How SOCI reads a column of this type.
enum class Cell { Text, Integer, Float, Date };

// These are the fixed type numbers of PostgreSQL's built-in types. Any other type is read as text,
// which works because results are asked for in text form.
Cell cellOf(Oid type) {
  switch (type) {
    case 16:  // bool
    case 21:  // int2
    case 23:  // int4
    case 20:  // int8
    case 26:  // oid
      return Cell::Integer;
    case 700:   // float4
    case 701:   // float8
    case 1700:  // numeric
      return Cell::Float;
    case 702:   // abstime
    case 703:   // reltime
    case 1082:  // date
    case 1083:  // time
    case 1114:  // timestamp
    case 1184:  // timestamptz
    case 1266:  // timetz
      return Cell::Date;
    default:
      return Cell::Text;
  }
}

ColumnType columnType(Cell c) {
  switch (c) {
    case Cell::Text:
      return ColumnType::Text;
    case Cell::Integer:
      return ColumnType::Integer;
    case Cell::Float:
      return ColumnType::Float;
    case Cell::Date:
      return ColumnType::DateTime;
  }
  return ColumnType::Other;
}

// A number of the text, and the text after the one character that follows
// it (SOCI's reading of dates, field by field).
long field(const char*& p) {
  char* end = nullptr;
  const long v = std::strtol(p, &end, 10);
  if (end == p) throw DbError(std::string("Cannot convert data to std::tm: ") + p, DbError::Kind::Other);
  // Steps over the separator but never past the terminating zero, so a following call on an
  // exhausted text throws instead of reading beyond it.
  p = *end ? end + 1 : end;
  return v;
}

Variant date(const char* text) {
  const char* p = text;
  long y = 1900, mo = 1, d = 1, h = 0, mi = 0, s = 0;  // a time alone is of 1900-01-01
  // "2024-03-05 14:07:09.25" gives 2024, 3 and 5, the space being the separator skipped after the
  // day, then 14, 7 and 9; the fraction is left unread. A date without a colon keeps midnight.
  if (std::strchr(text, '-')) {
    y = field(p);
    mo = field(p);
    d = field(p);
  }
  if (std::strchr(text, ':')) {
    h = field(p);
    mi = field(p);
    s = field(p);
  }
  // Normalised by the C library, as SOCI does.
  std::tm t{};
  // Lets the C library work out whether summer time applies; with 0, mktime would move a summer
  // time by an hour.
  t.tm_isdst = -1;
  t.tm_year = static_cast<int>(y - 1900);
  t.tm_mon = static_cast<int>(mo - 1);
  t.tm_mday = static_cast<int>(d);
  t.tm_hour = static_cast<int>(h);
  t.tm_min = static_cast<int>(mi);
  t.tm_sec = static_cast<int>(s);
  std::mktime(&t);
  return Variant(DateTime::fromParts(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec));
}

// The double nearest the text, as strtod reads it; the common case without
// its multi-precision path.
double number(const char* text, std::size_t length) {
  double d = 0;
  const auto [end, failed] = std::from_chars(text, text + length, d);
  // The fast result counts only if it used up the whole text; anything else, out of range
  // included, goes to strtod.
  if (failed == std::errc() && end == text + length) return d;
  return std::strtod(text, nullptr);
}

// PostgreSQL's "t" and "f" read as 1 and 0.
Variant integer(const char* text) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end != text && *end == '\0') return Variant(static_cast<std::int64_t>(v));
  if (std::strcmp(text, "t") == 0) return Variant(std::int64_t{1});
  if (std::strcmp(text, "f") == 0) return Variant(std::int64_t{0});
  throw DbError(std::string("Cannot convert data: ") + text, DbError::Kind::Other);
}

void appendCell(Row& row, PGresult* r, int at, int column, Cell c) {
  // Must come first: libpq gives an empty string for a null, which would otherwise be read as a
  // value.
  if (PQgetisnull(r, at, column)) {
    row.emplace_back();
    return;
  }
  const char* text = PQgetvalue(r, at, column);
  const auto length = static_cast<std::size_t>(PQgetlength(r, at, column));
  switch (c) {
    case Cell::Text:
      row.emplace_back(std::string_view(text, length));
      return;
    case Cell::Integer:
      row.push_back(integer(text));
      return;
    case Cell::Float:
      row.emplace_back(number(text, length));
      return;
    case Cell::Date:
      row.push_back(date(text));
      return;
  }
}

std::string upper(const char* s) {
  std::string out = s;
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// Every value as text, for the server to read by the type it expects, as
// SOCI binds them.
struct Values {
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
};

// Yields one text per placeholder, so a name used twice is bound twice. Names match in any case,
// and the first match in `params` wins.
Values bind(const ParsedSql& sql, const Params& params) {
  Values out;
  // Sized up front, because `pointers` refers into these strings and growing the vector later
  // could move them.
  out.texts.resize(sql.names.size());
  out.pointers.resize(sql.names.size());
  for (std::size_t i = 0; i < sql.names.size(); ++i) {
    const Variant* v = nullptr;
    for (const auto& [n, value] : params)
      if (!v && strcasecmp(n.c_str(), sql.names[i].c_str()) == 0) v = &value;
    if (!v) throw DbError("parameter :" + sql.names[i] + " has no value", DbError::Kind::Other);
    std::string& t = out.texts[i];
    switch (v->kind()) {
      case Variant::Kind::Null:
        // Skips the assignment below, leaving the pointer null, which libpq sends as SQL NULL; an
        // empty text is sent as an empty string.
        continue;
      case Variant::Kind::Bool:
        t = v->asBool() ? "1" : "0";
        break;
      case Variant::Kind::Int:
        t = std::to_string(v->asInt());
        break;
      case Variant::Kind::Float: {
        char text[64];
        // 17 significant digits are enough to bring a double back unchanged; 20 leave room to
        // spare.
        std::snprintf(text, sizeof text, "%.20g", v->asFloat());
        t = text;
        break;
      }
      case Variant::Kind::Text:
        t = v->asText();
        break;
      case Variant::Kind::DateTime:
        t = timestampText(v->asDateTime());
        break;
      case Variant::Kind::Array:
      case Variant::Kind::Packet:
        throw DbError("parameter :" + sql.names[i] + " holds a value that SQL cannot take", DbError::Kind::Other);
    }
    out.pointers[i] = t.c_str();
  }
  return out;
}

}  // namespace

const PostgresReader::Kept& PostgresReader::kept(const std::string& sql) {
  if (const auto found = kept_.find(sql); found != kept_.end()) return found->second;
  // At the limit all kept statements are dropped at once, rather than the least used one.
  if (kept_.size() >= kMaxKept) forget();
  // The number keeps counting after forget(), so a new name cannot clash with a statement the
  // server still holds.
  Kept k{"pp_read_" + std::to_string(++named_), parseNamedParams(sql)};
  const Result prepared{
      PQprepare(conn_, k.name.c_str(), k.sql.numbered.c_str(), static_cast<int>(k.sql.names.size()), nullptr)};
  // Thrown before the entry is stored, so a statement that failed to prepare is not kept.
  if (PQresultStatus(prepared.r) != PGRES_COMMAND_OK) throw failure(conn_, prepared.r);
  return kept_.emplace(sql, std::move(k)).first->second;
}

void PostgresReader::forget() {
  // Outside a failed transaction, where the server takes nothing but its end.
  if (PQtransactionStatus(conn_) != PQTRANS_INERROR)
    for (const auto& [text, k] : kept_) Result{PQexec(conn_, ("DEALLOCATE " + k.name).c_str())};
  kept_.clear();
}

ResultSet PostgresReader::query(const std::string& sql, const Params& params, bool keep) {
  // Read before the run, since a failure changes the transaction state.
  const bool alone = PQtransactionStatus(conn_) == PQTRANS_IDLE;
  try {
    return run(sql, params, keep);
  } catch (const ColumnsChanged& e) {
    kept_.erase(sql);
    // The error has already aborted the surrounding transaction, so a second try would be refused.
    // The caller gets the error, and the next use prepares the text afresh.
    if (!alone) throw DbError(e.what(), e.kind());
  }
  // Reached only after outdated columns outside a transaction; a second failure goes to the
  // caller.
  return run(sql, params, keep);
}

ResultSet PostgresReader::run(const std::string& sql, const Params& params, bool keep) {
  ParsedSql once;
  const Kept* k = nullptr;
  if (keep) {
    k = &kept(sql);
  } else {
    once = parseNamedParams(sql);
  }
  const ParsedSql& parsed = k ? k->sql : once;
  const Values values = bind(parsed, params);
  const int n = static_cast<int>(values.pointers.size());
  // The last 0 asks for text results, which the cell readers rely on.
  const Result r{
      k ? PQexecPrepared(conn_, k->name.c_str(), n, values.pointers.data(), nullptr, nullptr, 0)
        : PQexecParams(conn_, parsed.numbered.c_str(), n, nullptr, values.pointers.data(), nullptr, nullptr, 0)};
  const ExecStatusType status = PQresultStatus(r.r);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
    if (k && columnsChanged(r.r)) throw ColumnsChanged(PQresultErrorMessage(r.r), DbError::Kind::Other);
    throw failure(conn_, r.r);
  }
  ResultSet rs;
  const int rows = PQntuples(r.r);
  // Without rows the column names and types stay empty too, even for a SELECT.
  if (rows == 0) return rs;
  const int columns = PQnfields(r.r);
  std::vector<Cell> cells;
  for (int c = 0; c < columns; ++c) {
    cells.push_back(cellOf(PQftype(r.r, c)));
    rs.columns.push_back(upper(PQfname(r.r, c)));
    rs.types.push_back(columnType(cells.back()));
  }
  rs.rows.reserve(static_cast<std::size_t>(rows));
  for (int at = 0; at < rows; ++at) {
    Row row;
    row.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) appendCell(row, r.r, at, c, cells[static_cast<std::size_t>(c)]);
    rs.rows.push_back(std::move(row));
  }
  return rs;
}

}  // namespace pp::db
