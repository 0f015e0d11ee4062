/*
 * Seeds a test database, runs an embedded server on it, and lets tests call its methods, build
 * change packets and see what was written. SetUp creates server_, through which the other
 * non-static methods reach the database or the service. A call goes from pla through plaRef to
 * call, which encodes the request and decodes the answer, so arguments and results cross the real
 * message format. Effects are observed by comparing two snapshots, or by counting row writes once
 * countWritesOf has installed its triggers.
 */
#include "rules_fixture.h"

#include "server/schema.h"

namespace pp::server::test {
namespace {

// The statements run in this order, so a branch exists before another names it: 0001 first, then
// 0002, then 0004, which points to 0002. Apart from CDPARPLANEJA, the PARAMPLANEJA values of 0001
// differ from those of 0002, 0003 and 0005 (VRPEMINCONT is 80 against 50, 30 and 10), so a copied
// value shows up as a change. 0004 and 0006 have no PARAMPLANEJA row although FILIPARAMPADR lists
// them for it. Service 00009 exists only in 0001, and dish 0101001002 exists under both 0001 and
// 0002 with different names.
const char* kFixture[] = {
    "INSERT INTO FILIAL (CDFILIAL, NMFILIAL, IDCNTRRESC, CDFILCENTPME, IDFILCENTPME, CDFILIPADR) VALUES "
    "('0001', 'Cozinha Central Campinas', 'N', NULL, 'S', NULL)",
    "INSERT INTO FILIAL (CDFILIAL, NMFILIAL, IDCNTRRESC, CDFILCENTPME, IDFILCENTPME, CDFILIPADR) VALUES "
    "('0002', 'Hospital Santa Luzia', 'N', '0001', 'S', '0001'), ('0003', 'Escola Monte Alegre', 'N', '0001', 'N', "
    "'0001'), "
    "('0005', 'Metalúrgica Paulista', 'N', '0001', 'N', NULL), ('0006', 'Clínica Bela Vista', 'S', '0001', 'N', "
    "'0001'), "
    "('0007', 'Colégio São Bento', 'N', '0001', 'N', '0001')",
    "INSERT INTO FILIAL (CDFILIAL, NMFILIAL, IDCNTRRESC, CDFILCENTPME, IDFILCENTPME, CDFILIPADR) VALUES "
    "('0004', 'Creche Pequeno Príncipe', 'N', '0002', 'N', '0002')",
    "INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0002', 'PARAMPLANEJA'), ('0002', 'PARAMFILIAL'), "
    "('0003', 'PARAMPLANEJA'), ('0004', 'PARAMPLANEJA'), ('0006', 'PARAMPLANEJA')",
    "INSERT INTO GRUPSERV (CDGRUPSERV, NMGRUPSERV) VALUES ('001', 'Refeições')",
    "INSERT INTO SERVICO (CDFILIAL, CDSERVFILI, NMSERVICO, IDTIPOSERV, CDGRUPSERV, IDCONSSERVCA, IDCARDDESCENTR, "
    "IDUTPRATRELAC, IDUTREQUPRAT) VALUES "
    "('0001', '00001', 'Desjejum', 'N', '001', 'S', 'S', 'S', 'N'), ('0001', '00002', 'Almoço', 'N', '001', 'S', 'S', "
    "'S', 'N'), "
    "('0001', '00009', 'Ceia', 'N', '001', 'S', 'S', 'S', 'N'), "
    "('0002', '00001', 'Desjejum', 'N', '001', 'N', 'N', 'N', 'N'), ('0002', '00002', 'Almoço', 'N', '001', 'N', 'N', "
    "'N', 'N'), "
    "('0003', '00001', 'Desjejum', 'N', '001', 'N', 'N', 'N', 'N'), ('0003', '00007', 'Lanche', 'N', '001', 'N', 'N', "
    "'N', 'N'), "
    "('0005', '00001', 'Desjejum', 'N', '001', 'N', 'N', 'N', 'N'), ('0005', '00002', 'Almoço', 'N', '001', 'N', 'N', "
    "'N', 'N')",
    "INSERT INTO TIPOPRAT (CDTIPOPRAT, NMTIPOPRAT) VALUES ('01', 'Prato Principal'), ('02', 'Guarnição')",
    "INSERT INTO PRATO (CDPRATO, CDFILAUXPRAT, CDNVPRATO, NMPRATO, CDTIPOPRAT) VALUES "
    "('0101001001', 'P', '4', 'Arroz Branco', '01'), ('0101001002', '0001', '4', 'Feijoada da Casa', '01'), "
    "('0101001002', '0002', '4', 'Feijoada Light', '01'), ('0101001003', '0001', '4', 'Baião de Dois', '02'), "
    "('0101001004', '0003', '4', 'Sopa da Escola', '02')",
    "INSERT INTO TIPOCARD (CDFILCENTPME, CDTIPOCARD, NMTIPOCARD) VALUES ('0001', '0000000001', 'Cardápio Padrão'), "
    "('0002', '0000000001', 'Cardápio Hospitalar')",
    "INSERT INTO GRUPPROD (CDGRUPPROD, NMGRUPPROD) VALUES ('HORTI', 'Hortifrúti')",
    "INSERT INTO PRODUTO (CDPRODUTO, CDARVPROD, CDNVPRODUTO, NMPRODUTO, CDGRUPPROD) VALUES "
    "('0000000011', '0101001', '3', 'Tomate', 'HORTI'), ('0000000012', '0101002', '3', 'Cebola', 'HORTI'), "
    "('0000000013', '0101003', '3', 'Alface', 'HORTI')",
    "INSERT INTO NDPCAL (CDPRODUTO, VRFATCALNDPC) VALUES ('0000000012', 1.5)",
    "INSERT INTO SINASAFRA (VRLIMINFSAFR, VRLIMSUPSAFR, NMSINASAFRA, NRCORSINSAFR) VALUES (10, 20, 'Safra', 4227072), "
    "(40, 60, 'Entressafra', 255)",
    "INSERT INTO UNIDADE (SGUNIDADE, DSUNIDADE) VALUES ('KG', 'Quilograma'), ('UN', 'Unidade'), ('L', 'Litro')",
    "INSERT INTO GRTIPOPR (CDGRTIPOPR, NMGRTIPOPR) VALUES ('01', 'Proteínas'), ('02', 'Saladas'), ('03', 'Sobremesas')",
    "INSERT INTO PARAMPLANEJA (CDFILIAL, CDPARPLANEJA, NRCORSAFRA, TXMENSCARDIA, TXMENSCARSEM, IDUTREQUPRAT, "
    "CDSERVRETPME, CDPRACONSFIX, CDFILCONSFIX, CDPRACONSPER, CDFILCONSPER, CDTCACONSFIX, VRPEMINCONT, "
    "IDAPRERECE, CDNUTRRELAT1, CDTPDISTRSAID, IDPERCCOME, TXLAYOUTCATR, VRPEMAXDIFPLAPA) VALUES "
    "('0001', '1', 4227072, 'Bom apetite!', 'Semana da fruta', 'S', '00009', '0101001002', '0001', '0101001001', 'P', "
    "'0000000001', 80, 'S', '001', '10', 'C', 'layout central', 10)",
    "INSERT INTO PARAMPLANEJA (CDFILIAL, CDPARPLANEJA, NRCORSAFRA, TXMENSCARDIA, TXMENSCARSEM, IDUTREQUPRAT, "
    "CDSERVRETPME, CDPRACONSFIX, CDFILCONSFIX, CDPRACONSPER, CDFILCONSPER, CDTCACONSFIX, VRPEMINCONT, "
    "IDAPRERECE, CDNUTRRELAT1, CDTPDISTRSAID, IDPERCCOME, TXLAYOUTCATR, VRPEMAXDIFPLAPA) VALUES "
    "('0002', '1', 255, 'Mensagem 2', 'Semana 2', 'N', '00002', '0101001004', '0003', NULL, NULL, NULL, 50, 'N', "
    "'002', '20', 'P', 'layout 2', 20), "
    "('0003', '1', 255, 'Mensagem 3', 'Semana 3', 'N', '00007', NULL, NULL, NULL, NULL, NULL, 30, 'N', '003', '30', "
    "'P', 'layout 3', 30), "
    "('0005', '1', 255, 'Mensagem 5', 'Semana 5', 'N', '00001', NULL, NULL, NULL, NULL, NULL, 10, 'N', '005', '50', "
    "'P', 'layout 5', 50)",
    "INSERT INTO PARAMFILIAL (CDFILIAL, IDCOMCUSPERC, VRPERCENTACRES, IDUTRETBASEINVE) VALUES ('0001', 'T', 12.5, "
    "'S'), "
    "('0002', 'C', 1, 'N'), ('0005', 'C', 2, 'N')",
    "INSERT INTO METARISL (CDFILIAL, DTREFMETRISL, VRPEMETAREIN, VRPEMETASOLI) VALUES "
    "('0001', '2026-01-01 00:00:00', 8, 4), ('0001', '2026-02-01 00:00:00', 7, 3), ('0005', '2025-12-01 00:00:00', 9, "
    "9)",
    "INSERT INTO GRTIPOPRMETA (CDFILIAL, IDTIPOMETA, CDGRTIPOPR, IDCUSTOREINSOLI) VALUES ('0001', 'R', '01', 'R'), "
    "('0001', 'S', '03', 'S'), ('0005', 'R', '02', 'R')",
    "INSERT INTO PESOMETARISL (CDFILIAL, VRPESOPORCREIN, VRMETAPESOREIN, VRPESOPORCSOLI, VRMETAPESOSOLI) VALUES "
    "('0001', 0.35, 120, 0.3, 80), ('0005', 0.5, 50, 0.5, 50)",
    "INSERT INTO UNIDMEDFILI (CDFILIAL, SGUNIDADE, QTAMOSTRAUN) VALUES ('0001', 'KG', 2), ('0001', 'UN', 3), "
    "('0005', 'L', 9)",
    "INSERT INTO PRODNALT (CDFILIAL, CDPRODUTO, IDPRODNAREQPREV) VALUES ('0001', '0000000011', 'S'), "
    "('0001', '0000000012', 'N'), ('0005', '0000000013', 'S')",
};

}  // namespace

void RulesTest::SetUp() {
  PP_OPEN_TEST_DATABASE(target, GetParam());
  target_ = target;
  // The counter is static because googletest builds a new fixture object for each test. The
  // servers of one process are thus named rules-test-1, rules-test-2 and so on, with no name
  // repeated.
  static int n = 0;
  server_ = std::make_unique<EmbeddedServer>(target_, "rules-test-" + std::to_string(++n));
  // The lease is held for the whole load so that each insert runs on the connection that owns the
  // transaction. It is declared before tx, so it is also released after it.
  auto lease = db();
  db::Connection::Transaction tx(*lease);
  for (const char* sql : kFixture) lease->execute(sql);
  // Later calls may lease another connection, which sees these rows only once they are committed.
  tx.commit();
}

// The request id can stay 1 because handle answers before the next request is made. A refused call
// is returned with ok false and does not fail the test, so use this method, not pla, to check an
// expected refusal.
net::RpcResponse RulesTest::call(const std::string& method, const VariantArray& args) {
  return net::decodeResponse(server_->service().handle(net::encodeRequest(1, method, args)));
}

// args is a copy, so whatever plaRef writes back into it is lost to the caller.
Variant RulesTest::pla(const std::string& method, VariantArray args) { return plaRef(method, args); }

Variant RulesTest::plaRef(const std::string& method, VariantArray& args) {
  const net::RpcResponse r = call("PLA01900.rdmParamPla." + method, args);
  // EXPECT is used because ASSERT cannot return from a function that has a result. After a failure
  // the test therefore goes on with whatever value the response carries.
  EXPECT_TRUE(r.ok) << method << ": " << r.message;
  // Each entry pairs an argument's position with its new value. Positions that are not listed keep
  // what the caller passed.
  for (const auto& [i, v] : r.byRef) args.at(i) = v;
  return r.value;
}

std::string RulesTest::scalar(const std::string& sql, const db::Params& params) {
  const db::ResultSet rs = db()->query(sql, params);
  return rs.empty() ? std::string() : rs.rows[0][0].toString();
}

void RulesTest::exec(const std::string& sql, const db::Params& params) { db()->execute(sql, params); }

// Only the tables in schemaTables are read, and each value is kept as text. A row whose key values
// are 0001 and 02 in table T gives one entry per column, such as T(0001,02).C.
RulesTest::Snapshot RulesTest::snapshot() {
  Snapshot out;
  auto c = db();
  for (const TableDef& t : schemaTables()) {
    const db::ResultSet rs = c->query("SELECT * FROM " + t.name);
    for (const Row& r : rs.rows) {
      std::string key;
      for (const std::string& k : t.key)
        key += (key.empty() ? "" : ",") + r.at(static_cast<std::size_t>(rs.columnIndex(k))).toString();
      for (std::size_t i = 0; i < rs.columns.size(); ++i)
        out[t.name + "(" + key + ")." + rs.columns[i]] = r[i].toString();
    }
  }
  return out;
}

// Inserting or deleting a row reports all its columns, and changing a key value reports the cells
// of both the old and the new key. A cell rewritten with the same value is not reported;
// countWritesOf is the way to notice such a write.
std::set<std::string> RulesTest::changedCells(const Snapshot& before, const Snapshot& after) {
  std::set<std::string> cells;
  for (const auto& [k, v] : after)
    if (!before.count(k) || before.at(k) != v) cells.insert(k);
  // The first pass walks only the later snapshot, so cells of deleted rows have to be found from
  // the earlier one.
  for (const auto& [k, v] : before)
    if (!after.count(k)) cells.insert(k);
  return cells;
}

// The result is null when the answer is not an array, so check it before passing it to modified,
// which dereferences it.
PacketPtr RulesTest::record(const std::string& branch) {
  const Variant v = pla("GetParamPlaneja", {branch, std::string("POR")});
  return v.isArray() ? v.asArray().at(0).asPacket() : nullptr;
}

PacketPtr RulesTest::modified(const PacketPtr& packet, const std::vector<std::pair<std::string, Variant>>& values,
                              std::size_t row) {
  auto delta = std::make_shared<DataPacket>();
  delta->fields = packet->fields;
  delta->isDelta = true;
  // Both row images start as copies of the same row and only the current one is edited, so columns
  // not named stay equal in the two. Changing VRPEMINCONT of 0001 to 60 leaves 80 in the old image
  // and 60 in the current one. The source packet is not altered.
  Change ch{ChangeKind::Modified, packet->rows.at(row), packet->rows.at(row)};
  for (const auto& [name, v] : values) ch.current.at(static_cast<std::size_t>(packet->fieldIndex(name))) = v;
  delta->changes.push_back(std::move(ch));
  return delta;
}

PacketPtr RulesTest::inserted(const std::vector<FieldDef>& fields, const std::vector<Row>& rows) {
  auto delta = std::make_shared<DataPacket>();
  delta->fields = fields;
  delta->isDelta = true;
  // A new row has no earlier state, so its old image is empty. The values of each row must follow
  // the order of `fields`.
  for (const Row& r : rows) delta->changes.push_back({ChangeKind::Inserted, {}, r});
  return delta;
}

// Call this once per database, since the function and trigger names are fixed and a second CREATE
// would fail. Deletes are not intercepted.
void RulesTest::failWritesOf(const std::string& table, const std::string& branch) {
  auto c = db();
  if (c->dialect() == db::Dialect::PostgreSQL) {
    // A BEFORE trigger must return NEW for the row to be written, which lets the other branches
    // through. PostgreSQL triggers call a function, so the function is created first.
    c->execute("CREATE FUNCTION fail_write() RETURNS trigger AS $$ BEGIN IF NEW.CDFILIAL = '" + branch +
               "' THEN RAISE EXCEPTION 'escrita recusada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
    c->execute("CREATE TRIGGER fail_write BEFORE INSERT OR UPDATE ON " + table +
               " FOR EACH ROW EXECUTE FUNCTION fail_write()");
  } else {
    // An SQLite trigger handles a single event, hence one for each. ABORT undoes the failing
    // statement but leaves the transaction open, so earlier writes remain until the code under
    // test rolls back.
    for (const char* when : {"INSERT", "UPDATE"})
      c->execute(std::string("CREATE TRIGGER fail_") + when + " BEFORE " + when + " ON " + table +
                 " WHEN NEW.CDFILIAL = '" + branch + "' BEGIN SELECT RAISE(ABORT, 'escrita recusada'); END");
  }
}

// The log table is created without a check for an existing one, so pass all the tables in one
// call. Rows are logged one by one: an UPDATE touching three rows adds three entries, even if it
// stores the values already there.
void RulesTest::countWritesOf(const std::vector<std::string>& tables) {
  auto c = db();
  c->execute("CREATE TABLE WRITELOG (TB VARCHAR(30))");
  const bool pg = c->dialect() == db::Dialect::PostgreSQL;
  if (pg)
    c->execute(
        "CREATE FUNCTION log_write() RETURNS trigger AS $$ BEGIN INSERT INTO WRITELOG VALUES (TG_TABLE_NAME); "
        "RETURN NULL; END $$ LANGUAGE plpgsql");
  for (const std::string& t : tables) {
    if (pg) {
      c->execute("CREATE TRIGGER log_" + t + " AFTER INSERT OR UPDATE OR DELETE ON " + t +
                 " FOR EACH ROW EXECUTE FUNCTION log_write()");
    } else {
      for (const char* when : {"INSERT", "UPDATE", "DELETE"})
        c->execute("CREATE TRIGGER log_" + t + "_" + when + " AFTER " + when + " ON " + t +
                   " BEGIN INSERT INTO WRITELOG VALUES ('" + t + "'); END");
    }
  }
}

// Needs countWritesOf first. Log entries belong to the transaction that caused them, so writes
// that were rolled back are not counted.
int RulesTest::writes() { return std::stoi(scalar("SELECT COUNT(*) FROM WRITELOG")); }

std::string text(const DataPacket& p, std::size_t row, const std::string& field) {
  return p.rows.at(row).at(static_cast<std::size_t>(p.fieldIndex(field))).toString();
}

}  // namespace pp::server::test
