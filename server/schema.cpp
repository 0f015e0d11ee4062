/*
 * Describes the server's tables in memory and turns a description into SQL text; it runs no
 * statement itself. build() lists the tables with small helpers for columns and foreign keys, then
 * a last pass marks the key columns as not null. schemaTables() keeps that single list for the
 * life of the process, so the pointers that findTable() and column() return into it stay valid.
 * The list's order counts: a table refers only to itself or to tables above it, so creating them
 * from first to last satisfies the foreign keys.
 */
#include "schema.h"

#include <strings.h>

#include "records.h"

namespace pp::server {
namespace {

// The size becomes the n of VARCHAR(n). Columns start out nullable here; build() raises notNull
// for those in a key.
ColumnDef T(const char* name, int size) { return {name, ColType::Text, size, false}; }
// Size stays 0 because typeSql() reads it for text columns only.
ColumnDef F(const char* name) { return {name, ColType::Float, 0, false}; }
ColumnDef D(const char* name) { return {name, ColType::Timestamp, 0, false}; }

// Without ref the parent's columns have the same names: fk({"CDGRUPOPER"}, "GRUPOPER") refers to
// GRUPOPER (CDGRUPOPER). Where the names differ, ref is required and pairs with cols by position,
// as CDFILCENTPME does with FILIAL's CDFILIAL.
ForeignKey fk(std::vector<std::string> cols, const char* table, std::vector<std::string> ref = {}) {
  return {cols, table, ref.empty() ? cols : ref};
}
ForeignKey branchFk() { return fk({"CDFILIAL"}, "FILIAL"); }

// A parameter record's table holds every field of the record except the
// names joined in from coded rows.
std::vector<ColumnDef> recordColumns(const std::vector<FieldDef>& fields) {
  // Columns follow the order of the record's fields, so the record definition decides the table's
  // layout.
  std::vector<ColumnDef> cols;
  for (const FieldDef& f : fields) {
    if (isJoinedRecordField(f.name)) continue;
    // Any type other than Float becomes text of the field's size. A new kind of field in the
    // records needs its own case here, or it would be stored as VARCHAR.
    cols.push_back(f.type == FieldType::Float ? F(f.name.c_str()) : T(f.name.c_str(), f.size));
  }
  return cols;
}

// Each entry gives name, columns, primary key, foreign keys, indexes and unique sets, in that
// order. The last two have the same type, so swapping them still compiles but turns an index into
// a constraint. Foreign keys, indexes and unique sets are numbered by position in the generated
// names, so a new one belongs at the end of its list; put in the middle, it would rename those
// after it.
std::vector<TableDef> build() {
  std::vector<TableDef> t;
  // Both foreign keys point back at FILIAL itself. Their columns are outside the key and stay
  // nullable, so a branch can be stored with no reference to another one.
  t.push_back({"FILIAL",
               {T("CDFILIAL", 4), T("NMFILIAL", 30), T("IDCNTRRESC", 1), T("CDFILCENTPME", 4), T("IDFILCENTPME", 1),
                T("CDFILIPADR", 4)},
               {"CDFILIAL"},
               {fk({"CDFILCENTPME"}, "FILIAL", {"CDFILIAL"}), fk({"CDFILIPADR"}, "FILIAL", {"CDFILIAL"})},
               {{"CDFILCENTPME"}, {"CDFILIPADR"}},
               {}});
  // The primary key starts with CDFILIAL, so a search by NMTABPARAMFILI alone needs the extra
  // index. The same pattern recurs below: a column that is not first in the key gets an index of
  // its own.
  t.push_back({"FILIPARAMPADR",
               {T("CDFILIAL", 4), T("NMTABPARAMFILI", 30)},
               {"CDFILIAL", "NMTABPARAMFILI"},
               {branchFk()},
               {{"NMTABPARAMFILI"}},
               {}});
  // Copies of a default branch's table to its dependents that a save has
  // promised and not yet completed (a crash between the two transactions,
  // a failed copy), with the number of the latest save that owes it.
  t.push_back({"FILIPADRPEND",
               {T("CDFILIAL", 4), T("NMTABPARAMFILI", 30), {"NRSEQPEND", ColType::Integer, 0, false}},
               {"CDFILIAL", "NMTABPARAMFILI"},
               {branchFk()},
               {},
               {}});
  t.push_back({"NUTRIENTE", {T("CDNUTRIENTE", 3), T("NMNUTRIENTE", 40)}, {"CDNUTRIENTE"}, {}, {}, {}});
  // IDCONFCOPIPADR: 'S' when the group's operators confirm, before a default
  // branch's save, the fields copied to its dependents (off when null).
  t.push_back(
      {"GRUPOPER", {T("CDGRUPOPER", 2), T("DSGRUPOPER", 30), T("IDCONFCOPIPADR", 1)}, {"CDGRUPOPER"}, {}, {}, {}});
  // Export profiles of an operator group: a name, the groups exported (their
  // flags, separated by commas) and the destinations ("T" or a list of codes).
  t.push_back({"EXPPERFIL",
               {T("CDGRUPOPER", 2), T("NMPERFIL", 40), T("DSGRUPOS", 400), T("DSDESTINO", 30000)},
               {"CDGRUPOPER", "NMPERFIL"},
               {fk({"CDGRUPOPER"}, "GRUPOPER")},
               {},
               {}});
  t.push_back({"OPERADOR",
               {T("CDOPERADOR", 10), T("NMOPERADOR", 40), T("CDGRUPOPER", 2), T("IDTODASFILI", 1)},
               {"CDOPERADOR"},
               {fk({"CDGRUPOPER"}, "GRUPOPER")},
               {{"CDGRUPOPER"}},
               {}});
  t.push_back({"OPERFILI",
               {T("CDOPERADOR", 10), T("CDFILIAL", 4)},
               {"CDOPERADOR", "CDFILIAL"},
               {fk({"CDOPERADOR"}, "OPERADOR"), branchFk()},
               {{"CDFILIAL"}},
               {}});
  t.push_back({"GRUPPROD", {T("CDGRUPPROD", 10), T("NMGRUPPROD", 40)}, {"CDGRUPPROD"}, {}, {}, {}});
  // CDPRODUTO is the key, yet CDARVPROD is unique as well, so no two products can share either
  // code.
  t.push_back({"PRODUTO",
               {T("CDPRODUTO", 10), T("CDARVPROD", 20), T("CDNVPRODUTO", 1), T("NMPRODUTO", 50), T("CDGRUPPROD", 10)},
               {"CDPRODUTO"},
               {fk({"CDGRUPPROD"}, "GRUPPROD")},
               // The second answers the reads that join a product by its code
               // (factors, substitutions) from the index alone.
               {{"CDGRUPPROD"}, {"CDPRODUTO", "CDARVPROD", "NMPRODUTO"}},
               {{"CDARVPROD"}}});
  t.push_back(
      {"NDPCAL", {T("CDPRODUTO", 10), F("VRFATCALNDPC")}, {"CDPRODUTO"}, {fk({"CDPRODUTO"}, "PRODUTO")}, {}, {}});
  t.push_back({"TIPOPRAT", {T("CDTIPOPRAT", 2), T("NMTIPOPRAT", 15)}, {"CDTIPOPRAT"}, {}, {}, {}});
  // The key has two parts, so one CDPRATO can exist once for each CDFILAUXPRAT, and a reference to
  // a dish has to carry both. CDFILAUXPRAT has no foreign key, so the database accepts values
  // there that are not in FILIAL.
  t.push_back({"PRATO",
               {T("CDPRATO", 10), T("CDFILAUXPRAT", 4), T("CDNVPRATO", 1), T("NMPRATO", 40), T("CDTIPOPRAT", 2)},
               {"CDPRATO", "CDFILAUXPRAT"},
               {fk({"CDTIPOPRAT"}, "TIPOPRAT")},
               {{"CDNVPRATO", "CDFILAUXPRAT"}, {"CDTIPOPRAT"}},
               {}});
  // The parent's column has another name here, so branchFk() does not fit and the reference is
  // spelled out.
  t.push_back({"TIPOCARD",
               {T("CDFILCENTPME", 4), T("CDTIPOCARD", 10), T("NMTIPOCARD", 100)},
               {"CDFILCENTPME", "CDTIPOCARD"},
               {fk({"CDFILCENTPME"}, "FILIAL", {"CDFILIAL"})},
               {},
               {}});
  // The lower limit is the key, so two rows cannot start at the same value. It is a floating-point
  // key: finding a row by it needs exactly the stored number.
  t.push_back({"SINASAFRA",
               {F("VRLIMINFSAFR"), F("VRLIMSUPSAFR"), T("NMSINASAFRA", 20), F("NRCORSINSAFR")},
               {"VRLIMINFSAFR"},
               {},
               {{"VRLIMSUPSAFR"}},
               {}});
  // CDGRUPOPER is part of the key, so several groups can hold the same IDAUTGRUPOP and NRAUTGRUPOP
  // pair, each in a row of its own.
  t.push_back({"AUTGRUPOP",
               {T("IDAUTGRUPOP", 4), T("NRAUTGRUPOP", 3), T("CDGRUPOPER", 2), T("CDSETOR", 4), T("IDPERMCARD", 30)},
               {"IDAUTGRUPOP", "NRAUTGRUPOP", "CDGRUPOPER"},
               {fk({"CDGRUPOPER"}, "GRUPOPER")},
               {{"CDGRUPOPER"}},
               {}});
  t.push_back({"MENSAPROVCARD", {F("QTDIAMENS"), T("DSMENSAPROVCARD", 1000)}, {"QTDIAMENS"}, {}, {}, {}});
  t.push_back({"GRUPSERV", {T("CDGRUPSERV", 3), T("NMGRUPSERV", 30)}, {"CDGRUPSERV"}, {}, {}, {}});
  t.push_back({"AVALIACAOVET",
               {T("CDGRUPSERV", 3), T("DSCAL", 100), F("VRPERCENTCHO"), F("VRPERCENTPTN"), F("VRPERCENTLIP")},
               {"CDGRUPSERV"},
               {fk({"CDGRUPSERV"}, "GRUPSERV")},
               {},
               {}});
  // The service code is unique only within its branch: two branches may both have a service with
  // the same CDSERVFILI.
  t.push_back({"SERVICO",
               {T("CDFILIAL", 4), T("CDSERVFILI", 5), T("NMSERVICO", 40), T("IDTIPOSERV", 1), T("CDGRUPSERV", 3),
                T("IDCONSSERVCA", 1), T("IDCARDDESCENTR", 1), T("IDUTPRATRELAC", 1), T("IDUTREQUPRAT", 1)},
               {"CDFILIAL", "CDSERVFILI"},
               {branchFk(), fk({"CDGRUPSERV"}, "GRUPSERV")},
               {{"CDGRUPSERV"}},
               {}});
  t.push_back({"PARAMFILIAL",
               {T("CDFILIAL", 4), T("IDCOMCUSPERC", 1), F("VRPERCENTACRES"), T("IDUTRETBASEINVE", 1)},
               {"CDFILIAL"},
               {branchFk()},
               {},
               {}});
  {
    // The columns come from the record definition, so a field added there appears in newly created
    // tables without a change here. A database that already has the table needs the column through
    // addColumnSql(). CDFILIAL alone is the key, which allows one record per branch.
    TableDef p{"PARAMPLANEJA", recordColumns(paramPlanejaFields()), {"CDFILIAL"}, {branchFk()}, {}, {}};
    // Appended by hand on top of the record's fields. If the record came to declare this field
    // too, CREATE TABLE would name the column twice and fail.
    p.columns.push_back(T("IDBLQFECHCARD", 1));  // closing block of the cost-limit data set
    t.push_back(p);
  }
  // CDPARGERAL has to remain a plain field of the record: recordColumns() leaves out joined names,
  // and the key needs a real column.
  t.push_back({"PARAMGERAL", recordColumns(paramGeralFields()), {"CDPARGERAL"}, {}, {}, {}});
  t.push_back({"GRTIPOPR", {T("CDGRTIPOPR", 2), T("NMGRTIPOPR", 20)}, {"CDGRTIPOPR"}, {}, {}, {}});
  t.push_back({"METARISL",
               {T("CDFILIAL", 4), D("DTREFMETRISL"), F("VRPEMETAREIN"), F("VRPEMETASOLI")},
               {"CDFILIAL", "DTREFMETRISL"},
               {branchFk()},
               {},
               {}});
  t.push_back({"GRTIPOPRMETA",
               {T("CDFILIAL", 4), T("IDTIPOMETA", 1), T("CDGRTIPOPR", 2), T("IDCUSTOREINSOLI", 1)},
               {"CDFILIAL", "IDTIPOMETA", "CDGRTIPOPR"},
               {branchFk(), fk({"CDGRTIPOPR"}, "GRTIPOPR")},
               {{"CDGRTIPOPR"}},
               {}});
  t.push_back({"PESOMETARISL",
               {T("CDFILIAL", 4), F("VRPESOPORCREIN"), F("VRMETAPESOREIN"), F("VRPESOPORCSOLI"), F("VRMETAPESOSOLI")},
               {"CDFILIAL"},
               {branchFk()},
               {},
               {}});
  t.push_back({"DIRETORIOS", {T("CDPROGRAMA", 8), T("DSDIRETORIO", 100)}, {"CDPROGRAMA"}, {}, {}, {}});
  t.push_back({"UNIDADE", {T("SGUNIDADE", 10), T("DSUNIDADE", 30)}, {"SGUNIDADE"}, {}, {}, {}});
  t.push_back({"UNIDMEDFILI",
               {T("CDFILIAL", 4), T("SGUNIDADE", 10), F("QTAMOSTRAUN")},
               {"CDFILIAL", "SGUNIDADE"},
               {branchFk(), fk({"SGUNIDADE"}, "UNIDADE")},
               {{"SGUNIDADE"}},
               {}});
  t.push_back({"PRODNALT",
               {T("CDFILIAL", 4), T("CDPRODUTO", 10), T("IDPRODNAREQPREV", 1)},
               {"CDFILIAL", "CDPRODUTO"},
               {branchFk(), fk({"CDPRODUTO"}, "PRODUTO")},
               {{"CDPRODUTO"}},
               {}});
  t.push_back({"TIPOOPER",
               {T("CDTIPOOPER", 2), T("NMTIPOOPER", 30), T("IDENTRSAIDOP", 1)},
               {"CDTIPOOPER"},
               {},
               {{"IDENTRSAIDOP"}},
               {}});
  t.push_back({"TIPORETI", {T("CDTIPORETI", 2), T("NMTIPORETI", 40)}, {"CDTIPORETI"}, {}, {}, {}});
  t.push_back(
      {"TIPOCUSTO", {T("CDTIPOCUSTO", 2), T("NMTIPOCUSTO", 50), T("IDMOEDCUSTO", 1)}, {"CDTIPOCUSTO"}, {}, {}, {}});
  t.push_back({"TIPOCUSTOINDICE",
               {T("CDTIPOCUSTO", 2), T("IDTIPOCUSTO", 1), T("CDIDIOMA", 3), T("NMINDICE", 30)},
               {"CDTIPOCUSTO", "IDTIPOCUSTO", "CDIDIOMA"},
               {fk({"CDTIPOCUSTO"}, "TIPOCUSTO")},
               {},
               {}});
  // The key leaves out CDTIPOCUSTO, so each pair of CDUSOCUSTO and CDIDIOMA has at most one cost
  // type.
  t.push_back({"TIPOCUSTOPADR",
               {T("CDUSOCUSTO", 2), T("CDIDIOMA", 3), T("CDTIPOCUSTO", 2)},
               {"CDUSOCUSTO", "CDIDIOMA"},
               {fk({"CDTIPOCUSTO"}, "TIPOCUSTO")},
               {{"CDTIPOCUSTO"}},
               {}});

  // Runs once the list is complete, so that no entry has to state notNull for its key. In OPERFILI
  // both columns become NOT NULL; in FILIAL only CDFILIAL does. A key name that matches no column
  // raises no error here and would surface only when the database reads the PRIMARY KEY clause.
  for (TableDef& table : t)
    for (ColumnDef& c : table.columns)
      for (const std::string& k : table.key)
        if (strcasecmp(k.c_str(), c.name.c_str()) == 0) c.notNull = true;
  return t;
}

// The separator goes in front of every name but the first: CDFILIAL and SGUNIDADE give "CDFILIAL,
// SGUNIDADE". An empty list gives an empty string.
std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
  return s;
}

std::string typeSql(const ColumnDef& c) {
  switch (c.type) {
    case ColType::Text:
      return "VARCHAR(" + std::to_string(c.size) + ")";
    case ColType::Float:
      return "DOUBLE PRECISION";
    case ColType::Integer:
      return "INTEGER";
    case ColType::Timestamp:
      return "TIMESTAMP";
  }
  // Reached only by a value outside the enum. With no default case in the switch, a compiler can
  // warn when a new ColType is not handled.
  return "VARCHAR(1)";
}

}  // namespace

// The pointer leads into this table's own vector and holds while its columns are unchanged. An
// unknown name gives nullptr.
const ColumnDef* TableDef::column(const std::string& n) const {
  for (const ColumnDef& c : columns)
    if (strcasecmp(c.name.c_str(), n.c_str()) == 0) return &c;
  return nullptr;
}

const std::vector<TableDef>& schemaTables() {
  // Built on the first call; the language guarantees a single initialisation even when several
  // threads arrive at once.
  static const std::vector<TableDef> tables = build();
  return tables;
}

// Callers have to handle nullptr, the answer for a name that is not in the list.
const TableDef* findTable(const std::string& name) {
  for (const TableDef& t : schemaTables())
    if (strcasecmp(t.name.c_str(), name.c_str()) == 0) return &t;
  return nullptr;
}

// The column must be one of the table's, since the lookup's result is used directly. NOT NULL is
// never written, so the statement also works on a table that has rows, which then hold null in the
// new column. For IDBLQFECHCARD it gives "ALTER TABLE PARAMPLANEJA ADD COLUMN IDBLQFECHCARD
// VARCHAR(1)".
std::string addColumnSql(const TableDef& t, const std::string& column) {
  const ColumnDef* c = t.column(column);
  return "ALTER TABLE " + t.name + " ADD COLUMN " + c->name + " " + typeSql(*c);
}

namespace {

// Shared by the permanent and the temporary table, so both get the same columns. Every column can
// end in a comma because the key clause always follows. The text stops without a comma or closing
// bracket, so that the caller can add more constraints. The key must not be empty, as PRIMARY KEY
// () is not valid SQL.
std::string columnsAndKey(const TableDef& t) {
  std::string sql;
  for (const ColumnDef& c : t.columns) sql += "  " + c.name + " " + typeSql(c) + (c.notNull ? " NOT NULL" : "") + ",\n";
  return sql + "  CONSTRAINT PK_" + t.name + " PRIMARY KEY (" + join(t.key) + ")";
}

}  // namespace

// Closes the statement right after the key; with no foreign keys, rows can be loaded without their
// parents being there.
std::string createTemporaryTableSql(const TableDef& t) {
  return "CREATE TEMPORARY TABLE " + t.name + " (\n" + columnsAndKey(t) + "\n)";
}

// Returns the statements in the order they must run: CREATE TABLE first, then one CREATE INDEX per
// entry. Numbers start at 1 for each table and kind, so SERVICO gets FK_SERVICO_1, FK_SERVICO_2
// and IX_SERVICO_1.
std::vector<std::string> createTableSql(const TableDef& t) {
  std::string sql = "CREATE TABLE " + t.name + " (\n" + columnsAndKey(t);
  int n = 0;
  for (const ForeignKey& f : t.foreignKeys)
    sql += ",\n  CONSTRAINT FK_" + t.name + "_" + std::to_string(++n) + " FOREIGN KEY (" + join(f.columns) +
           ") REFERENCES " + f.table + " (" + join(f.refColumns) + ")";
  // The count can start again because each kind has its own prefix: UQ_PRODUTO_1 and IX_PRODUTO_1
  // do not clash.
  n = 0;
  for (const auto& u : t.uniques)
    sql += ",\n  CONSTRAINT UQ_" + t.name + "_" + std::to_string(++n) + " UNIQUE (" + join(u) + ")";
  sql += "\n)";
  std::vector<std::string> out{sql};
  n = 0;
  for (const auto& idx : t.indexes)
    out.push_back("CREATE INDEX IX_" + t.name + "_" + std::to_string(++n) + " ON " + t.name + " (" + join(idx) + ")");
  return out;
}

}  // namespace pp::server
