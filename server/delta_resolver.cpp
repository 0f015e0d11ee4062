#include "delta_resolver.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/errors.h"
#include "history/batch.h"
#include "records_rules.h"
#include "schema.h"

namespace pp::server {
namespace {

bool same(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// "TABLE.COLUMN" or "DATABASE.TABLE.COLUMN" -> table and column.
std::pair<std::string, std::string> splitOrigin(const std::string& origin) {
  const std::size_t last = origin.rfind('.');
  if (last == std::string::npos) return {"", origin};
  const std::size_t prev = origin.rfind('.', last - 1);
  const std::size_t start = prev == std::string::npos ? 0 : prev + 1;
  return {origin.substr(start, last - start), origin.substr(last + 1)};
}

struct Mapping {
  std::size_t field;
  const ColumnDef* column;
  bool compared;  // false when the client holds the text narrower than the column
};

bool isFixed(const SaveTarget& target, const ColumnDef& col) {
  for (const auto& [name, v] : target.fixed)
    if (same(name, col.name)) return true;
  return false;
}

const FieldDef* declaredField(const SaveScope& scope, const std::string& name) {
  for (const FieldDef& f : *scope.declared)
    if (same(f.name, name)) return &f;
  return nullptr;
}

// The column a field stands for in `table`, by its declared origin (the
// read's declaration when the save has a scope, never the client's word
// then); null when it belongs to another table or to none.
const ColumnDef* columnOf(const FieldDef& f, const TableDef& table) {
  std::string column = f.name;
  if (!f.origin.empty()) {
    const auto [t, c] = splitOrigin(f.origin);
    if (!t.empty() && !same(t, table.name)) return nullptr;
    column = c;
  }
  return table.column(column);
}

struct Fields {
  std::vector<Mapping> written;     // declared fields over columns of the table
  std::vector<Mapping> undeclared;  // fields the read does not declare, over columns of the table
};

Fields mapFields(const DataPacket& delta, const TableDef& table, const SaveTarget& target) {
  Fields out;
  for (std::size_t i = 0; i < delta.fields.size(); ++i) {
    const FieldDef& sent = delta.fields[i];
    const FieldDef* f = &sent;
    if (target.scope.declared) {
      f = declaredField(target.scope, sent.name);
      if (!f) {
        if (const ColumnDef* col = columnOf(sent, table); col && !isFixed(target, *col))
          out.undeclared.push_back({i, col, false});
        continue;
      }
    }
    const ColumnDef* col = columnOf(*f, table);
    if (!col || isFixed(target, *col)) continue;
    bool taken = false;
    for (const Mapping& m : out.written) taken = taken || m.column == col;
    const bool narrower = col->type == ColType::Text && f->size > 0 && f->size < col->size;
    if (!taken) out.written.push_back({i, col, !narrower});
  }
  return out;
}

const Variant& at(const Row& row, std::size_t i) {
  static const Variant null;
  return i < row.size() ? row[i] : null;
}

bool storableDate(const DateTime& d) { return d.year() >= 1 && d.year() <= 9999; }

// A number written as text the way a number field reads it: an optional
// sign, digits with one decimal point or comma, an optional exponent. Hex,
// "inf", "nan" and blanks are not numbers.
bool decimalText(std::string text, double& out) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t count = digits();
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    text[i++] = '.';
    count += digits();
  }
  if (count == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  if (i != text.size()) return false;
  out = std::strtod(text.c_str(), nullptr);
  return true;
}

// The value as the column stores it; refuses what the column cannot hold.
Variant coerce(const ColumnDef& col, const Variant& v) {
  if (v.isNull()) return v;
  const std::string bad = "O valor informado para o campo " + col.name + " não é válido.";
  switch (col.type) {
    case ColType::Text: {
      if (v.isArray() || v.isPacket()) throw Error(bad);
      std::string s = v.kind() == Variant::Kind::Bool ? (v.asBool() ? "S" : "N") : v.toString();
      // A NUL would cut the text short on one backend and be refused by the other.
      if (!utf8Valid(s) || s.find('\0') != std::string::npos) throw Error(bad);
      if (utf8Length(s) > static_cast<std::size_t>(col.size))
        throw Error("O campo " + col.name + " aceita no máximo " + std::to_string(col.size) + " caracteres.");
      return Variant(std::move(s));
    }
    case ColType::Float:
    case ColType::Integer: {
      double d;
      if (v.kind() == Variant::Kind::Int || v.kind() == Variant::Kind::Float) {
        d = v.asFloat();
      } else if (v.isText()) {
        if (v.asText().empty()) return Variant();
        if (!decimalText(v.asText(), d)) throw Error(bad);
      } else {
        throw Error(bad);
      }
      if (!std::isfinite(d)) throw Error(bad);
      if (col.type == ColType::Integer) return Variant(static_cast<std::int64_t>(std::llround(d)));
      return Variant(d);
    }
    case ColType::Timestamp: {
      DateTime d;
      if (v.kind() == Variant::Kind::DateTime)
        d = v.asDateTime();
      else if (!v.isText() || !DateTime::parseIso(v.asText(), d))
        throw Error(bad);
      // Both backends read back years 1 to 9999 only (PostgreSQL has no year 0).
      if (!storableDate(d))
        throw Error("A data informada para o campo " + col.name + " deve estar entre os anos 1 e 9999.");
      return Variant(d);
    }
  }
  return v;
}

std::string conflictText(const std::string& table) {
  return "O registro de " + table +
         " foi alterado ou excluído por outro usuário depois de lido. Atualize os dados e repita a operação.";
}

class RowWriter {
 public:
  RowWriter(db::Connection& c, const TableDef& t, const SaveTarget& target, std::vector<Mapping> map)
      : c_(c), t_(t), target_(target), map_(std::move(map)) {
    for (const std::string& k : t_.key) {
      bool found = false;
      for (const Mapping& m : map_) found = found || same(m.column->name, k);
      for (const auto& [name, v] : target_.fixed) found = found || same(name, k);
      if (!found) throw Error("Os dados enviados para " + t_.name + " não trazem o campo " + k + ".");
    }
  }

  void insert(const Row& current) {
    std::string cols, vals;
    db::Params p;
    auto add = [&](const ColumnDef& col, const Variant& v) {
      const std::string ph = "C" + std::to_string(p.size());
      cols += (cols.empty() ? "" : ", ") + col.name;
      vals += (vals.empty() ? ":" : ", :") + ph;
      p.emplace_back(ph, checkedKey(col, v));
    };
    for (const Mapping& m : map_) add(*m.column, checked(*m.column, at(current, m.field)));
    for (const auto& [name, v] : target_.fixed) add(*t_.column(name), coerce(*t_.column(name), v));
    c_.execute("INSERT INTO " + t_.name + " (" + cols + ") VALUES (" + vals + ")", p);
    written_.push_back(keyOf(current));
  }

  // Writes the columns that changed; the row must still hold, in those
  // columns and in its key, what was read ("where changed"). Columns the
  // client did not change are neither compared nor written, so two data
  // sets over one row, or two users changing different columns, do not
  // refuse each other.
  void update(const Row& original, const Row& current) {
    std::string set;
    db::Params p;
    std::vector<bool> changed(map_.size(), false);
    for (std::size_t i = 0; i < map_.size(); ++i) {
      const Mapping& m = map_[i];
      const Variant now = coerce(*m.column, at(current, m.field));
      if (now == coerce(*m.column, at(original, m.field))) continue;
      refuseValue(*m.column, now);
      changed[i] = true;
      const std::string ph = "S" + std::to_string(p.size());
      set += (set.empty() ? "" : ", ") + m.column->name + " = :" + ph;
      p.emplace_back(ph, checkedKey(*m.column, now));
    }
    if (set.empty()) return;
    if (c_.execute("UPDATE " + t_.name + " SET " + set + " WHERE " + asRead(original, p, &changed), p) == 0)
      throw Error(conflictText(t_.name));
    written_.push_back(keyOf(current));
  }

  // The keys of the rows inserted or changed, as now stored.
  const std::vector<RowKey>& written() const { return written_; }

  void remove(const Row& original) {
    db::Params p;
    if (c_.execute("DELETE FROM " + t_.name + " WHERE " + asRead(original, p), p) == 0)
      throw Error(conflictText(t_.name));
  }

 private:
  static Variant checkedKey(const ColumnDef& col, Variant v) {
    if (col.notNull && v.isNull()) throw Error("O campo " + col.name + " deve ser informado.");
    return v;
  }

  // What the screen refuses for the column, in the screen's words.
  void refuseValue(const ColumnDef& col, const Variant& v) const {
    if (std::string refused = valueRefusal(t_.name, col.name, v); !refused.empty()) throw Error(refused);
  }

  Variant checked(const ColumnDef& col, const Variant& sent) const {
    Variant v = coerce(col, sent);
    refuseValue(col, v);
    return v;
  }

  RowKey keyOf(const Row& current) const {
    RowKey key;
    for (const std::string& k : t_.key) {
      for (const Mapping& m : map_)
        if (same(m.column->name, k)) key.emplace_back(k, coerce(*m.column, at(current, m.field)));
      for (const auto& [name, v] : target_.fixed)
        if (same(name, k)) key.emplace_back(k, coerce(*t_.column(name), v));
    }
    return key;
  }

  // The row as it was read: its key, the fixed columns and every column the
  // client holds (a delete), or only those in `compare` (an update).
  std::string asRead(const Row& original, db::Params& p, const std::vector<bool>* compare = nullptr) const {
    std::string where;
    // A plain comparison, so that the row is found by its key's index (a
    // null-safe one would read the whole table).
    auto add = [&](const ColumnDef& col, const Variant& v) {
      where += where.empty() ? "" : " AND ";
      if (v.isNull()) {
        where += col.name + " IS NULL";
        return;
      }
      const std::string ph = "W" + std::to_string(p.size());
      where += col.name + " = :" + ph;
      p.emplace_back(ph, v);
    };
    for (std::size_t i = 0; i < map_.size(); ++i) {
      const Mapping& m = map_[i];
      const bool isKey = std::find(t_.key.begin(), t_.key.end(), m.column->name) != t_.key.end();
      const bool wanted = compare ? (*compare)[i] : m.compared;
      if (wanted || isKey) add(*m.column, coerce(*m.column, at(original, m.field)));
    }
    for (const auto& [name, v] : target_.fixed) add(*t_.column(name), coerce(*t_.column(name), v));
    return where;
  }

  db::Connection& c_;
  const TableDef& t_;
  const SaveTarget& target_;
  std::vector<Mapping> map_;
  std::vector<RowKey> written_;
};

bool changed(const Mapping& m, const Change& ch) {
  return coerce(*m.column, at(ch.current, m.field)) != coerce(*m.column, at(ch.original, m.field));
}

// Refuses, before anything is written, a change outside the save's scope.
void checkScope(const DataPacket& delta, const TableDef& t, const SaveTarget& target, const Fields& fields) {
  const SaveScope& scope = target.scope;
  if (!scope.declared) return;
  const auto writable = [&](const ColumnDef& col) {
    return std::any_of(scope.writable.begin(), scope.writable.end(),
                       [&](const std::string& w) { return same(w, col.name); });
  };
  const auto refuse = [&](const ColumnDef& col) {
    throw Error("O campo " + col.name + " de " + t.name + " não pode ser alterado por esta operação.");
  };
  const int shared = scope.sharedColumn.empty() ? -1 : delta.fieldIndex(scope.sharedColumn);
  const Variant* sharedValue = nullptr;
  const auto share = [&](const Row& row) {
    if (shared < 0) return;
    const Variant& v = at(row, static_cast<std::size_t>(shared));
    if (!sharedValue) sharedValue = &v;
    if (v.toString() != sharedValue->toString())
      throw Error("As alterações de " + t.name + " devem ser de um único " + scope.sharedColumn + ".");
  };
  for (const Change& ch : delta.changes) {
    switch (ch.kind) {
      case ChangeKind::Inserted:
        if (!scope.inserts) throw Error("Esta operação não inclui registros em " + t.name + ".");
        for (const Mapping& m : fields.undeclared)
          if (!at(ch.current, m.field).isNull()) refuse(*m.column);
        share(ch.current);
        break;
      case ChangeKind::Modified:
        for (const Mapping& m : fields.written)
          if (!writable(*m.column) && changed(m, ch)) refuse(*m.column);
        for (const Mapping& m : fields.undeclared)
          if (changed(m, ch)) refuse(*m.column);
        share(ch.original);
        share(ch.current);
        break;
      case ChangeKind::Deleted:
        if (!scope.deletes) throw Error("Esta operação não exclui registros de " + t.name + ".");
        share(ch.original);
        break;
    }
  }
}

// The branch every row of the save takes (SetUnidMedFili's first argument).
std::string fixedBranch(const SaveTarget& target) {
  for (const auto& [name, v] : target.fixed)
    if (same(name, "CDFILIAL")) return v.toString();
  return {};
}

}  // namespace

Variant storedValue(const std::string& table, const std::string& column, const Variant& v) {
  const TableDef* t = findTable(table);
  const ColumnDef* col = t ? t->column(column) : nullptr;
  if (!col) throw Error("Tabela " + table + " não tem o campo " + column + ".");
  return coerce(*col, v);
}

std::string describeDbError(const db::DbError& e, const std::string& table) {
  switch (e.kind()) {
    case db::DbError::Kind::UniqueViolation:
      if (std::string text = duplicateKeyText(table); !text.empty()) return text;
      return "Já existe um registro de " + table + " com esta chave.";
    case db::DbError::Kind::ForeignKeyViolation:
      return "O registro de " + table + " refere-se a um código não cadastrado ou está em uso por outro cadastro.";
    case db::DbError::Kind::Busy:
      return "O banco de dados está ocupado. Tente novamente em instantes.";
    case db::DbError::Kind::Other:
      break;
  }
  return "Não foi possível gravar os dados de " + table + ".";
}

void applyDelta(db::Connection& c, const DataPacket& delta, const SaveTarget& target) {
  const TableDef* table = findTable(target.table);
  if (!table) throw Error("Tabela desconhecida: " + target.table + ".");
  for (const auto& [name, v] : target.fixed)
    if (!table->column(name)) throw Error("Tabela " + table->name + " não tem o campo " + name + ".");
  if (!delta.isDelta && !delta.rows.empty()) throw Error("Os dados enviados não são alterações de um cadastro.");
  Fields fields = mapFields(delta, *table, target);
  checkScope(delta, *table, target, fields);
  RowWriter w(c, *table, target, std::move(fields.written));
  try {
    lockForRules(c, table->name);
    for (const Change& ch : delta.changes) {
      switch (ch.kind) {
        case ChangeKind::Inserted:
          w.insert(ch.current);
          break;
        case ChangeKind::Modified:
          w.update(ch.original, ch.current);
          break;
        case ChangeKind::Deleted:
          w.remove(ch.original);
          break;
      }
    }
    // Over what is stored now, others' saves included.
    if (std::string refused = storedRefusal(c, table->name, w.written()); !refused.empty()) throw Error(refused);
  } catch (const db::DbError& e) {
    throw Error(describeDbError(e, table->name));
  }
}

std::string saveDelta(db::Connection& c, const DataPacket& delta, const SaveTarget& target, const SaveGuard& guard) {
  try {
    db::Connection::Transaction tx(c);
    history::Batch batch(c, fixedBranch(target).empty() ? history::branchOfDelta(delta) : fixedBranch(target));
    applyDelta(c, delta, target);
    if (guard)
      if (std::string refused = guard(c); !refused.empty()) return refused;
    batch.finish();
    tx.commit();
    return {};
  } catch (const Error& e) {
    return e.what();
  } catch (const db::DbError& e) {
    return describeDbError(e, target.table);
  }
}

}  // namespace pp::server
