#include "db/connection.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <strings.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "db/bound_text.h"
#include "db/named_params.h"
#include "db/postgres_reader.h"

namespace pp::db {

namespace {

// A statement prepared once and run again with new values: SQLite parses
// and plans it once, PostgreSQL keeps it as a named prepared statement.
struct Prepared {
  ParsedSql sql;
  soci::statement st;
  Prepared(soci::session& s, ParsedSql parsed) : sql(std::move(parsed)), st(s) {}
};

// Texts that run often and always mean the same: reads and writes of rows.
// Transaction control, DDL and settings are run once each time.
bool worthKeeping(const std::string& sql) {
  std::size_t i = 0;
  while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
  for (const char* verb : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"}) {
    const std::size_t n = std::strlen(verb);
    if (sql.size() >= i + n && strncasecmp(sql.c_str() + i, verb, n) == 0) return true;
  }
  return false;
}

// Statements kept per connection, by SQL text. A connection of the server
// sees a few dozen texts; a caller that builds texts without end (a list of
// codes of every length) would fill it, so past the limit it starts again.
constexpr std::size_t kMaxPrepared = 256;

}  // namespace

struct SqliteKept;

struct Connection::Impl {
  soci::session session;
  std::unordered_map<std::string, std::unique_ptr<Prepared>> prepared;
  sqlite_api::sqlite3* sqlite = nullptr;  // the session's handle, for reads
  std::unordered_map<std::string, std::unique_ptr<SqliteKept>> sqliteKept;
  std::unique_ptr<PostgresReader> postgres;  // the session's connection, for reads
  ResultSet querySqlite(const std::string& sql, const Params& params);
};

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

DbError translate(const soci::soci_error& e) {
  // SOCI appends every bound value; a log line keeps the beginning.
  std::string text = e.what();
  if (text.size() > 2000) text = text.substr(0, 2000) + " [...]";
  DbError::Kind kind = DbError::Kind::Other;
  if (const auto* pg = dynamic_cast<const soci::postgresql_soci_error*>(&e)) {
    const std::string state = pg->sqlstate();
    if (state == "23505") kind = DbError::Kind::UniqueViolation;
    if (state == "23503") kind = DbError::Kind::ForeignKeyViolation;
  } else if (text.find("UNIQUE constraint failed") != std::string::npos ||
             text.find("PRIMARY KEY constraint failed") != std::string::npos) {
    kind = DbError::Kind::UniqueViolation;
  } else if (text.find("FOREIGN KEY constraint failed") != std::string::npos) {
    kind = DbError::Kind::ForeignKeyViolation;
  } else if (text.find("database is locked") != std::string::npos) {
    kind = DbError::Kind::Busy;
  }
  return DbError(text, kind);
}

// Storage for one bound value; SOCI keeps pointers to it until execution.
struct Bound {
  std::string text;
  double number = 0;
  long long integer = 0;
  soci::indicator ind = soci::i_ok;
};

void bindAll(soci::statement& st, const ParsedSql& sql, const Params& params, std::vector<Bound>& bound) {
  std::unordered_map<std::string, const Variant*> byName;
  byName.reserve(params.size());
  for (const auto& [n, v] : params) byName.emplace(upper(n), &v);
  bound.reserve(sql.placeholders.size());
  for (std::size_t i = 0; i < sql.placeholders.size(); ++i) {
    const auto found = byName.find(sql.names[i]);
    const Variant* v = found == byName.end() ? nullptr : found->second;
    if (!v) throw DbError("parameter :" + sql.names[i] + " has no value", DbError::Kind::Other);
    bound.emplace_back();
    Bound& b = bound.back();
    const std::string& ph = sql.placeholders[i];
    switch (v->kind()) {
      case Variant::Kind::Null:
        b.ind = soci::i_null;
        st.exchange(soci::use(b.text, b.ind, ph));
        break;
      case Variant::Kind::Bool:
        b.integer = v->asBool() ? 1 : 0;
        st.exchange(soci::use(b.integer, ph));
        break;
      case Variant::Kind::Int:
        b.integer = v->asInt();
        st.exchange(soci::use(b.integer, ph));
        break;
      case Variant::Kind::Float:
        b.number = v->asFloat();
        st.exchange(soci::use(b.number, ph));
        break;
      case Variant::Kind::Text:
        b.text = v->asText();
        st.exchange(soci::use(b.text, ph));
        break;
      case Variant::Kind::DateTime:
        // As text with a four-digit year: the backends' own formatting of a
        // year below 1000 ("1-01-01") reads back as another date or none.
        b.text = timestampText(v->asDateTime());
        st.exchange(soci::use(b.text, ph));
        break;
      case Variant::Kind::Array:
      case Variant::Kind::Packet:
        throw DbError("parameter :" + sql.names[i] + " holds a value that SQL cannot take", DbError::Kind::Other);
    }
  }
}

// ---- SQLite reads, straight from the library's statements ---------------
//
// Cells are read by the column's declared type, as the SOCI backend reads
// them, without its per-row conversions: an expression (no declared type)
// answers text, a date column a date when its text is one.

using namespace sqlite_api;

enum class SqliteColumn { Text, Integer, Float, Date };

SqliteColumn sqliteColumn(const char* declared) {
  if (!declared) return SqliteColumn::Text;
  std::string d = declared;
  for (char& ch : d) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const auto has = [&d](const char* part) { return d.find(part) != std::string::npos; };
  if (has("text") || has("char") || has("clob")) return SqliteColumn::Text;
  if (has("float") || has("double") || has("real") || has("numeric") || has("decimal")) return SqliteColumn::Float;
  if (has("int") || has("boolean")) return SqliteColumn::Integer;
  if (has("time") || has("date")) return SqliteColumn::Date;
  return SqliteColumn::Text;
}

ColumnType columnType(SqliteColumn c) {
  switch (c) {
    case SqliteColumn::Text:
      return ColumnType::Text;
    case SqliteColumn::Integer:
      return ColumnType::Integer;
    case SqliteColumn::Float:
      return ColumnType::Float;
    case SqliteColumn::Date:
      return ColumnType::DateTime;
  }
  return ColumnType::Other;
}

std::string_view valueText(sqlite3_value* v) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
  if (!text) throw std::bad_alloc();  // a null value has been answered before
  return {text, static_cast<std::size_t>(sqlite3_value_bytes(v))};
}

// Each cell's value is taken once: every column call takes the connection's
// mutex and finds the column again. Reading the value itself is safe as a
// connection serves one thread at a time. The cell is made in its row.
void appendSqliteCell(Row& row, sqlite3_stmt* st, int i, SqliteColumn c) {
  sqlite3_value* v = sqlite3_column_value(st, i);
  if (sqlite3_value_type(v) == SQLITE_NULL) {
    row.emplace_back();
    return;
  }
  switch (c) {
    case SqliteColumn::Integer:
      row.emplace_back(static_cast<std::int64_t>(sqlite3_value_int64(v)));
      return;
    case SqliteColumn::Float:
      row.emplace_back(sqlite3_value_double(v));
      return;
    case SqliteColumn::Date: {
      const std::string_view stored = valueText(v);
      std::string text(stored);
      if (text.size() > 10 && text[10] == ' ') text[10] = 'T';
      DateTime d;
      if (DateTime::parseIso(text, d))
        row.emplace_back(d);
      else
        row.emplace_back(stored);
      return;
    }
    case SqliteColumn::Text:
      row.emplace_back(valueText(v));
      return;
  }
}

DbError sqliteError(sqlite3* db) {
  const std::string text = sqlite3_errmsg(db);
  DbError::Kind kind = DbError::Kind::Other;
  if (text.find("UNIQUE constraint failed") != std::string::npos ||
      text.find("PRIMARY KEY constraint failed") != std::string::npos)
    kind = DbError::Kind::UniqueViolation;
  else if (text.find("FOREIGN KEY constraint failed") != std::string::npos)
    kind = DbError::Kind::ForeignKeyViolation;
  else if (text.find("database is locked") != std::string::npos)
    kind = DbError::Kind::Busy;
  return DbError(text, kind);
}

void bindSqlite(sqlite3* db, sqlite3_stmt* st, const ParsedSql& sql, const Params& params,
                std::vector<std::string>& texts) {
  texts.reserve(sql.placeholders.size());  // no reallocation: bound texts stay where they are
  for (std::size_t i = 0; i < sql.placeholders.size(); ++i) {
    const Variant* v = nullptr;
    for (const auto& [n, value] : params)
      if (!v && strcasecmp(n.c_str(), sql.names[i].c_str()) == 0) v = &value;
    if (!v) throw DbError("parameter :" + sql.names[i] + " has no value", DbError::Kind::Other);
    const int at = sqlite3_bind_parameter_index(st, (":" + sql.placeholders[i]).c_str());
    int rc = SQLITE_OK;
    switch (v->kind()) {
      case Variant::Kind::Null:
        rc = sqlite3_bind_null(st, at);
        break;
      case Variant::Kind::Bool:
        rc = sqlite3_bind_int64(st, at, v->asBool() ? 1 : 0);
        break;
      case Variant::Kind::Int:
        rc = sqlite3_bind_int64(st, at, v->asInt());
        break;
      case Variant::Kind::Float:
        rc = sqlite3_bind_double(st, at, v->asFloat());
        break;
      case Variant::Kind::Text:
        rc = sqlite3_bind_text(st, at, v->asText().data(), static_cast<int>(v->asText().size()), SQLITE_STATIC);
        break;
      case Variant::Kind::DateTime:
        // As text with a four-digit year, as the writes bind dates.
        texts.push_back(timestampText(v->asDateTime()));
        rc = sqlite3_bind_text(st, at, texts.back().data(), static_cast<int>(texts.back().size()), SQLITE_STATIC);
        break;
      case Variant::Kind::Array:
      case Variant::Kind::Packet:
        throw DbError("parameter :" + sql.names[i] + " holds a value that SQL cannot take", DbError::Kind::Other);
    }
    if (rc != SQLITE_OK) throw sqliteError(db);
  }
}

}  // namespace

// A SQLite statement kept for its text; finalised with the connection.
struct SqliteKept {
  ParsedSql sql;
  sqlite3_stmt* st = nullptr;
  std::vector<SqliteColumn> columns;  // by declared type, read once
  std::size_t lastRows = 0;           // room for as many rows next time
  ~SqliteKept() { sqlite3_finalize(st); }
};

namespace {

std::unique_ptr<SqliteKept> prepareSqlite(sqlite3* db, const std::string& text) {
  auto k = std::make_unique<SqliteKept>();
  k->sql = parseNamedParams(text);
  if (sqlite3_prepare_v2(db, k->sql.text.c_str(), static_cast<int>(k->sql.text.size()), &k->st, nullptr) != SQLITE_OK)
    throw sqliteError(db);
  for (int i = 0; i < sqlite3_column_count(k->st); ++i)
    k->columns.push_back(sqliteColumn(sqlite3_column_decltype(k->st, i)));
  return k;
}

// Leaves the statement ready for its next run (and ends its read), however
// the run ends.
struct SqliteRun {
  sqlite3_stmt* st;
  ~SqliteRun() {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
};

}  // namespace

int ResultSet::columnIndex(const std::string& name) const {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (strcasecmp(columns[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
  return -1;
}

bool Connection::isPostgresTarget(const std::string& target) {
  if (startsWith(target, "sqlite:")) return false;
  return startsWith(target, "postgresql://") || startsWith(target, "postgres://") ||
         target.find('=') != std::string::npos;
}

std::string Connection::sqlitePath(const std::string& target) {
  return startsWith(target, "sqlite:") ? target.substr(7) : target;
}

namespace {

// A connection is used by one thread at a time (a pool lends it out whole),
// so the library's per-call locks and its memory statistics are dropped.
// This must come before the library's first use, and is refused after it.
void configureSqlite() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  });
}

// Several processes opening a new file at once all switch it to WAL
// together: each holds the read lock the others need released, so SQLite
// answers all but one "locked" at once, without waiting. Those try again,
// for as long as the busy timeout would have waited.
void useWriteAheadLog(Connection& c) {
  for (int waitedMs = 0;; waitedMs += 10) {
    try {
      c.query("PRAGMA journal_mode=WAL");
      return;
    } catch (const DbError& e) {
      if (e.kind() != DbError::Kind::Busy || waitedMs >= 30000) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

std::unique_ptr<Connection> Connection::open(const std::string& target) {
  configureSqlite();
  auto impl = std::make_unique<Impl>();
  try {
    if (isPostgresTarget(target)) {
      impl->session.open(soci::postgresql, target);
      impl->postgres = std::make_unique<PostgresReader>(
          static_cast<soci::postgresql_session_backend*>(impl->session.get_backend())->conn_);
      std::unique_ptr<Connection> c(new Connection(std::move(impl), Dialect::PostgreSQL));
      c->execute("SET client_min_messages TO WARNING");
      return c;
    }
    const std::string path = sqlitePath(target);
    if (path.find('"') != std::string::npos) throw DbError("invalid database path", DbError::Kind::Other);
    impl->session.open(soci::sqlite3, "db=\"" + path + "\" timeout=30");
    auto* backend = static_cast<soci::sqlite3_session_backend*>(impl->session.get_backend());
    registerSqliteFunctions(backend->conn_);
    impl->sqlite = backend->conn_;
    std::unique_ptr<Connection> c(new Connection(std::move(impl), Dialect::SQLite));
    useWriteAheadLog(*c);
    c->execute("PRAGMA foreign_keys=ON");
    c->execute("PRAGMA synchronous=NORMAL");
    c->query("PRAGMA busy_timeout=30000");
    // Room for the pages a large list's lookups touch (50,000 products'
    // index): the default 2 MB made every such read fetch a thousand pages
    // from the file again. Pages are taken only as they are read.
    c->execute("PRAGMA cache_size=-8000");
    return c;
  } catch (const soci::soci_error& e) {
    throw translate(e);
  }
}

Connection::Connection(std::unique_ptr<Impl> impl, Dialect d) : impl_(std::move(impl)), dialect_(d) {}
Connection::~Connection() = default;

bool Connection::isAlive() const { return impl_->session.is_connected(); }

bool Connection::isOpen() const {
  if (dialect_ != Dialect::PostgreSQL) return true;
  return PQstatus(static_cast<soci::postgresql_session_backend*>(impl_->session.get_backend())->conn_) == CONNECTION_OK;
}

// A statement ready to take this call's values: a kept one (its previous
// values released), or one prepared for this call only.
class Connection::Run {
 public:
  Run(Connection::Impl& impl, const std::string& sql) : impl_(impl) {
    if (!worthKeeping(sql)) {
      once_ = std::make_unique<Prepared>(impl.session, parseNamedParams(sql));
      once_->st.alloc();
      once_->st.prepare(once_->sql.text, soci::details::st_one_time_query);
      p_ = once_.get();
      return;
    }
    auto found = impl.prepared.find(sql);
    if (found == impl.prepared.end()) {
      if (impl.prepared.size() >= kMaxPrepared) impl.prepared.clear();
      auto fresh = std::make_unique<Prepared>(impl.session, parseNamedParams(sql));
      fresh->st.alloc();
      fresh->st.prepare(fresh->sql.text, soci::details::st_repeatable_query);
      found = impl.prepared.emplace(sql, std::move(fresh)).first;
    }
    key_ = &found->first;
    p_ = found->second.get();
  }
  // Releases this call's values while they still exist; the statement stays.
  ~Run() {
    if (!p_ || once_) return;
    try {
      p_->st.bind_clean_up();
    } catch (...) {
      failed();
    }
  }
  // A statement that failed may be left half-way; it is prepared afresh.
  void failed() {
    if (key_) impl_.prepared.erase(std::string(*key_));
    key_ = nullptr;
    p_ = nullptr;
  }
  soci::statement& st() { return p_->st; }
  const ParsedSql& sql() const { return p_->sql; }

 private:
  Connection::Impl& impl_;
  std::unique_ptr<Prepared> once_;
  const std::string* key_ = nullptr;
  Prepared* p_ = nullptr;
};

ResultSet Connection::Impl::querySqlite(const std::string& text, const Params& params) {
  std::unique_ptr<SqliteKept> once;
  SqliteKept* k = nullptr;
  if (!worthKeeping(text)) {
    once = prepareSqlite(sqlite, text);
    k = once.get();
  } else if (const auto found = sqliteKept.find(text); found != sqliteKept.end()) {
    k = found->second.get();
  } else {
    if (sqliteKept.size() >= kMaxPrepared) sqliteKept.clear();
    k = sqliteKept.emplace(text, prepareSqlite(sqlite, text)).first->second.get();
  }
  SqliteRun run{k->st};
  std::vector<std::string> texts;  // bound dates, alive until the run ends
  bindSqlite(sqlite, k->st, k->sql, params, texts);
  ResultSet rs;
  rs.rows.reserve(k->lastRows);
  const int n = static_cast<int>(k->columns.size());
  int rc;
  while ((rc = sqlite3_step(k->st)) == SQLITE_ROW) {
    Row row;
    row.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) appendSqliteCell(row, k->st, i, k->columns[static_cast<std::size_t>(i)]);
    rs.rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) throw sqliteError(sqlite);
  k->lastRows = rs.rows.size();
  // Columns only with rows, as SOCI's reads answer them.
  if (rs.rows.empty()) return rs;
  for (int i = 0; i < n; ++i) {
    rs.columns.push_back(upper(sqlite3_column_name(k->st, i)));
    rs.types.push_back(columnType(k->columns[static_cast<std::size_t>(i)]));
  }
  return rs;
}

ResultSet Connection::query(const std::string& sql, const Params& params) {
  if (observer_) observer_(sql, params);
  if (impl_->sqlite) return impl_->querySqlite(sql, params);
  return impl_->postgres->query(sql, params, worthKeeping(sql));
}

long long Connection::execute(const std::string& sql, const Params& params) {
  if (observer_) observer_(sql, params);
  std::vector<Bound> bound;
  std::optional<Run> run;
  try {
    run.emplace(*impl_, sql);
    soci::statement& st = run->st();
    bindAll(st, run->sql(), params, bound);
    st.define_and_bind();
    st.execute(true);
    return st.get_affected_rows();
  } catch (const soci::soci_error& e) {
    if (run) run->failed();
    throw translate(e);
  } catch (...) {
    if (run) run->failed();
    throw;
  }
}

void Connection::forgetPreparedStatements() {
  impl_->prepared.clear();
  impl_->sqliteKept.clear();
  if (impl_->postgres) impl_->postgres->forget();
}

void Connection::gatherStatistics() {
  // Every row of every index: a sample makes SQLite guess the sizes of two
  // indexes of one table apart and take the one that needs the table too.
  // A fifth of a second on the largest demo company, once per migration.
  if (dialect_ == Dialect::SQLite) {
    execute("ANALYZE");
    return;
  }
  // PostgreSQL: the tables of the schema in use only. The database may
  // hold other schemas, whose analysis can take far longer than ours.
  std::string tables;
  for (const Row& r : query("SELECT quote_ident(schemaname) || '.' || quote_ident(tablename) AS T FROM pg_tables "
                            "WHERE schemaname = current_schema() ORDER BY tablename")
                          .rows)
    tables += (tables.empty() ? "" : ", ") + r[0].toString();
  if (!tables.empty()) execute("ANALYZE " + tables);
}

Connection::Transaction::Transaction(Connection& c) : c_(c) {
  if (c_.inTransaction_) throw DbError("a transaction is already open on this connection", DbError::Kind::Other);
  c_.execute(c_.dialect_ == Dialect::SQLite ? "BEGIN IMMEDIATE" : "BEGIN");
  c_.inTransaction_ = true;
}

Connection::Transaction::~Transaction() {
  if (!open_) return;
  try {
    c_.execute("ROLLBACK");
  } catch (...) {
    // The connection is already unusable; nothing more can be undone here.
  }
  c_.inTransaction_ = false;
}

void Connection::Transaction::commit() {
  c_.execute("COMMIT");
  open_ = false;
  c_.inTransaction_ = false;
}

}  // namespace pp::db
