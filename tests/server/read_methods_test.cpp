/*
 * Calls the server's read methods and checks that their answers have the shape a client declares:
 * field names in order, row counts, text widths, origins and some values of the demo data. Most
 * calls go through read, which passes each answer to expectDeclared before the test looks at its
 * content; call is used where the by-reference arguments matter, and pla where the general check
 * is not wanted. Other tests check that codes holding SQL match nothing, that the NDPCAL list
 * keeps the database's own order, and that text widths equal those of the schema's tables. The
 * suite runs on both SQLite and PostgreSQL, so an expectation must hold on both.
 */
#include "server/schema.h"
#include "server_fixture.h"

namespace pp::server::test {
namespace {

using Names = std::vector<std::string>;

// One call and the shape expected of its answer. The fields are compared in order; minRows is a
// lower bound, so the demo data may grow without breaking a case.
struct ReadCase {
  const char* method;
  VariantArray args;
  Names fields;
  std::size_t minRows;
};

// Text columns carry their width and origins name a table and a column, so
// that the client's declared fields match and grids size their columns.
void expectDeclared(const Variant& answer, const std::string& method) {
  // An answer is either one packet or an array that mixes packets with plain values, as
  // GetParamPlaneja does with its two cost names; the plain values are passed over.
  std::vector<PacketPtr> packets;
  if (answer.isPacket()) packets.push_back(answer.asPacket());
  if (answer.isArray())
    for (const Variant& v : answer.asArray())
      if (v.isPacket()) packets.push_back(v.asPacket());
  // Without this, an answer holding no packet would pass, as the loops below would have nothing to
  // check.
  EXPECT_FALSE(packets.empty()) << method;
  for (const PacketPtr& p : packets)
    for (const FieldDef& f : p->fields) {
      // Only text needs a width; other types may leave the size at zero.
      if (f.type == FieldType::Text || f.type == FieldType::FixedText) {
        EXPECT_GT(f.size, 0) << method << "." << f.name;
      }
      // A field computed by the read may have no origin. Where there is one, the part after its
      // last dot must be the field's own name: ROZUDAROZ.PARAMPLANEJA.IDCONSGRPRAT must belong to
      // the field IDCONSGRPRAT.
      if (!f.origin.empty()) {
        EXPECT_NE(f.origin.find('.'), std::string::npos) << method << "." << f.name;
        EXPECT_EQ(f.origin.substr(f.origin.rfind('.') + 1), f.name) << method << "." << f.name;
      }
    }
}

class ReadMethodsTest : public ServerTest {
 protected:
  // Use this rather than pla in a new test, so that widths and origins are checked along with
  // whatever the test looks at.
  Variant read(const std::string& method, VariantArray args = {}) {
    Variant v = pla(method, std::move(args));
    expectDeclared(v, method);
    return v;
  }
};

TEST_P(ReadMethodsTest, AnswerThePacketShapeTheScreenDeclares) {
  const ReadCase cases[] = {
      {"GetNDPCAL", {}, {"CDARVPROD", "CDPRODUTO", "NMPRODUTO", "VRFATCALNDPC"}, 1},
      {"GetSinaSafra", {}, {"VRLIMINFSAFR", "VRLIMSUPSAFR", "NMSINASAFRA", "NRCORSINSAFR"}, 3},
      {"GetMensAprovCard", {}, {"QTDIAMENS", "DSMENSAPROVCARD"}, 3},
      {"GetMsgCardBloq", {}, {"QTDIAMENS", "DSMENSAPROVCARD"}, 1},
      {"GetAvaliacaoVet", {}, {"CDGRUPSERV", "NMGRUPSERV", "DSCAL", "VRPERCENTCHO", "VRPERCENTPTN", "VRPERCENTLIP"}, 2},
      {"GetParametros",
       {},
       {"PLANEJAMENTO", "SAFRACARD", "METARISL", "EFETIVOS", "MSGCARDADIA", "MSGCARDASEM", "MSGCARDAMES", "REQRETPRAT",
        "CONFPRATO", "DADOSTRANS", "CALCCONSPLAN", "PRODUCAODISTRIBUICAO", "ELCARDAPIO"},
       1},
      {"GetcardDesc", {"0004"}, {"CDFILIAL", "IDCARDDESCENTR", "CDSERVFILI", "NMSERVICO"}, 4},
      {"GetConsumo", {"0004"}, {"IDCONSSERVCA", "NMSERVICO", "CDFILIAL", "CDSERVFILI"}, 4},
      {"GetDiretorio", {"PLA05100"}, {"CDPROGRAMA", "DSDIRETORIO"}, 1},
      {"getAgrupProd", {"T"}, {"CDGRUPPROD", "NMGRUPPROD"}, 4},
      {"getAgrupProd", {"HORTI"}, {"CDGRUPPROD", "NMGRUPPROD"}, 1},
      {"GetGrupServ", {"T"}, {"CDGRUPSERV", "NMGRUPSERV", "EXISTE_AVAL"}, 5},
      {"GetPesqFilial", {"0001"}, {"IDMARCADO", "CDFILIAL", "NMFILIAL"}, 10},
      {"GetServPratEquiv", {"0004"}, {"IDUTPRATRELAC", "NMSERVICO", "CDFILIAL", "CDSERVFILI"}, 4},
      {"GetUnidMedFili", {"0004"}, {"SGUNIDADE", "DSUNIDADE", "QTAMOSTRAUN"}, 8},
      {"GetServico", {"0004", "M"}, {"CDSERVFILI", "NMSERVICO", "CDFILIAL"}, 5},
      {"GetTipoOper", {"S", "T"}, {"IDENTRSAIDOP", "CDTIPOOPER", "NMTIPOOPER"}, 3},
      {"GetTipoOper", {"E", "20"}, {"IDENTRSAIDOP", "CDTIPOOPER", "NMTIPOOPER"}, 1},
      {"getTipoReti", {0}, {"CDTIPORETI", "NMTIPORETI"}, 3},
      {"GetCustoDefault", {"06", "PT"}, {"CDTIPOCUSTO", "NMTIPOCUSTO"}, 1},
  };
  for (const ReadCase& c : cases) {
    const Variant v = read(c.method, c.args);
    // Stops the test here if the answer is not a packet, since the next lines read it as one.
    ASSERT_TRUE(v.isPacket()) << c.method;
    // The names are compared as a list, so a field that is added, missing or moved fails, not only
    // a renamed one.
    EXPECT_EQ(fieldNames(*v.asPacket()), c.fields) << c.method;
    EXPECT_GE(v.asPacket()->rows.size(), c.minRows) << c.method;
  }
}

TEST_P(ReadMethodsTest, AnswerTheRecordsWithEveryFieldAndTheirOrigins) {
  const auto general = read("GetParamGeral").asPacket();
  ASSERT_EQ(general->fields.size(), 38u);
  ASSERT_EQ(general->rows.size(), 1u);
  // The column is found by name, so the check does not depend on its place among the 38 fields.
  EXPECT_EQ(general->rows[0][static_cast<std::size_t>(general->fieldIndex("NMGRUPPROD"))],
            Variant("Hortifrutigranjeiros Frescos"));

  VariantArray args{"0004", "PT"};
  // Goes through call because the by-reference arguments, checked at the end, are in the response
  // and not in its value; expectDeclared is therefore called by hand below.
  const net::RpcResponse r = call("PLA01900.rdmParamPla.GetParamPlaneja", args);
  ASSERT_TRUE(r.ok) << r.message;
  const VariantArray& parts = r.value.asArray();
  // The parts are known by position: the record, two cost names as plain texts, then two more
  // packets. A client reads them by index, so their order is part of the contract.
  ASSERT_EQ(parts.size(), 5u);
  expectDeclared(r.value, "GetParamPlaneja");
  const auto record = parts[0].asPacket();
  ASSERT_EQ(record->fields.size(), 82u);
  ASSERT_EQ(record->rows.size(), 1u);
  EXPECT_EQ(record->field("IDCONSGRPRAT")->origin, "ROZUDAROZ.PARAMPLANEJA.IDCONSGRPRAT");
  EXPECT_EQ(record->field("TXMENSCARDIA")->size, 1000);
  EXPECT_EQ(record->rows[0][static_cast<std::size_t>(record->fieldIndex("NMSERVICO"))], Variant("Almoço"));
  EXPECT_EQ(parts[1], Variant("Custo Padrão"));
  EXPECT_EQ(parts[2], Variant("Custo Médio"));
  EXPECT_EQ(fieldNames(*parts[3].asPacket()), (Names{"CDFILIAL", "VRPEMAXDIFPLAPA", "VRPEMINDIFPLAPA", "NMTIPOCUSTO",
                                                     "CDTIPOCUSTODESC", "IDBLQFECHCARD"}));
  EXPECT_EQ(fieldNames(*parts[4].asPacket()), (Names{"CDFILIAL", "IDCOMCUSPERC"}));
  // byRef is indexed like the arguments: 1 is the second one, which comes back as it was sent.
  EXPECT_EQ(r.byRef.at(1), Variant("PT"));
}

TEST_P(ReadMethodsTest, AnswerTheArraysInTheirOrder) {
  const VariantArray risl = read("GetMetaRISL", {"0004"}).asArray();
  // The size is asserted before the parts are indexed, here and for the other arrays, so a short
  // answer ends the test instead of reading past its end.
  ASSERT_EQ(risl.size(), 4u);
  EXPECT_EQ(fieldNames(*risl[0].asPacket()), (Names{"CDFILIAL", "DTREFMETRISL", "VRPEMETAREIN", "VRPEMETASOLI"}));
  EXPECT_EQ(risl[0].asPacket()->rows.size(), 3u);
  // Column 1 is DTREFMETRISL, so this also fixes which of the three rows comes first.
  EXPECT_EQ(risl[0].asPacket()->rows[0][1], Variant(DateTime::fromDate(2026, 1, 1)));
  EXPECT_EQ(fieldNames(*risl[1].asPacket()), (Names{"CDFILIAL", "IDCUSTOREINSOLI", "CDGRTIPOPR", "NMGRTIPOPR"}));
  EXPECT_EQ(risl[1].asPacket()->rows.size(), 4u);  // every dish-type group
  // The second and third packets have the same fields, so only the value of IDCUSTOREINSOLI tells
  // them apart: R in this one, Y in the next. Swapping them would pass the check of names but fail
  // here.
  EXPECT_EQ(risl[1].asPacket()->rows[0][1], Variant("R"));
  EXPECT_EQ(fieldNames(*risl[2].asPacket()), fieldNames(*risl[1].asPacket()));
  EXPECT_EQ(risl[2].asPacket()->rows[0][1], Variant("Y"));
  EXPECT_EQ(fieldNames(*risl[3].asPacket()),
            (Names{"CDFILIAL", "VRPESOPORCREIN", "VRMETAPESOREIN", "VRPESOPORCSOLI", "VRMETAPESOSOLI"}));
  EXPECT_EQ(risl[3].asPacket()->rows.size(), 1u);

  const VariantArray util = read("GetUtilRetiMere", {"0004"}).asArray();
  ASSERT_EQ(util.size(), 2u);
  EXPECT_EQ(fieldNames(*util[0].asPacket()), (Names{"CDFILIAL", "CDFILCENTPME", "IDFILCENTPME", "IDUTRETBASEINVE"}));
  EXPECT_EQ(fieldNames(*util[1].asPacket()), (Names{"IDUTRETBASEINVE"}));
  EXPECT_EQ(util[1].asPacket()->rows[0][0], Variant("S"));  // its central's setting

  const VariantArray prod = read("getProdNAlt", {"0004"}).asArray();
  ASSERT_EQ(prod.size(), 2u);
  EXPECT_EQ(fieldNames(*prod[0].asPacket()),
            (Names{"CDFILIAL", "IDPRODNAREQPREV", "CDPRODUTO", "CDARVPROD", "NMPRODUTO"}));
  EXPECT_EQ(prod[0].asPacket()->rows.size(), 5u);
  EXPECT_EQ(fieldNames(*prod[1].asPacket()), (Names{"CDFILIAL", "VRPERCENTACRES"}));

  const VariantArray cost = read("GetCustoIndice", {"03", "PT"}).asArray();
  ASSERT_EQ(cost.size(), 2u);
  EXPECT_EQ(fieldNames(*cost[0].asPacket()), (Names{"CDTIPOCUSTO", "NMTIPOCUSTO", "IDMOEDCUSTO"}));
  EXPECT_EQ(fieldNames(*cost[1].asPacket()), (Names{"NMINDICE", "IDTIPOCUSTO"}));
  EXPECT_EQ(cost[1].asPacket()->rows.size(), 2u);

  // The list of kinds is a single argument, an array within the arguments. The answer has one
  // packet per kind in the order asked, so groups[1] belongs to GRUP, the one with a shape of its
  // own.
  const VariantArray kinds{"ARRV", "GRUP", "CARD", "RCUS"};
  const VariantArray groups = read("getGrupoOper", {kinds, "000"}).asArray();
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(fieldNames(*groups[0].asPacket()), (Names{"CDGRUPOPER", "IDAUTGRUPOP", "NRAUTGRUPOP", "CDSETOR"}));
  EXPECT_EQ(groups[0].asPacket()->rows[0][1], Variant("ARRV"));
  EXPECT_EQ(fieldNames(*groups[1].asPacket()), (Names{"CDGRUPOPER", "DSGRUPOPER", "IDPERMCARD"}));
  EXPECT_EQ(groups[1].asPacket()->rows.size(), 2u);
  EXPECT_EQ(fieldNames(*groups[2].asPacket()), fieldNames(*groups[0].asPacket()));
  EXPECT_EQ(fieldNames(*groups[3].asPacket()), fieldNames(*groups[0].asPacket()));
  // A kind without rows still gives its packet, fields included; leaving it out would shift RCUS
  // from index 3 to 2.
  EXPECT_TRUE(groups[2].asPacket()->rows.empty());
  EXPECT_EQ(groups[3].asPacket()->rows[0][1], Variant("RCUS"));
}

TEST_P(ReadMethodsTest, TreatAServiceKindAndSqlInACodeAsData) {
  const net::RpcResponse all = call("PLA01900.rdmParamPla.GetServico", {"0004", "M"});
  ASSERT_TRUE(all.ok);
  // M lists five services and N, below, four for the same branch, so the second argument does
  // change what is read.
  EXPECT_EQ(all.value.asPacket()->rows.size(), 5u);
  EXPECT_EQ(all.byRef.at(1), Variant("M"));
  EXPECT_EQ(pla("GetServico", {"0004", "N"}).asPacket()->rows.size(), 4u);
  // Were the code pasted into the SQL text, OR '1'='1' would be true for every row and the methods
  // would list them. An empty packet shows that the whole text was compared as one code.
  for (const char* method : {"GetConsumo", "GetUnidMedFili", "GetDiretorio", "GetcardDesc", "GetServPratEquiv"})
    EXPECT_TRUE(pla(method, {"0001' OR '1'='1"}).asPacket()->rows.empty()) << method;
  // T by itself lists four or more groups in the shape test; here it is only part of a longer
  // code, which matches none.
  EXPECT_TRUE(pla("getAgrupProd", {"X' OR 'T'='T"}).asPacket()->rows.empty());
  EXPECT_TRUE(pla("GetServico", {"0001' OR '1'='1", "M"}).asPacket()->rows.empty());
  const Variant risl = pla("GetMetaRISL", {"0001' OR '1'='1"});
  for (const Variant& part : risl.asArray())
    if (part.asPacket()->field("IDCUSTOREINSOLI") == nullptr) {
      // The packets that have IDCUSTOREINSOLI are left out, because they list the dish-type groups
      // and may have rows whatever the branch is.
      EXPECT_TRUE(part.asPacket()->rows.empty());
    }
}

// The NDPCAL list comes in its products' tree codes order, as the database
// itself orders them: prefixes (some longer than eight bytes), digits and
// letters, accents, no tree code.
TEST_P(ReadMethodsTest, ListTheNdpcalProductsInTheDatabasesOrderOfTreeCodes) {
  {
    // The inner block gives the connection back to the pool before the method under test asks for
    // one.
    auto lease = server_->pool().acquire();
    // X0909000A and X09090001 share their first eight bytes, X0909000, which is itself in the
    // list: a comparison that stopped there would find all three equal. The codes are all
    // different, so no tie leaves their order open. The bytes c3 81 are an accented capital A in
    // UTF-8.
    const char* trees[] = {"X0909000A", "X0909",        "X09090001", "X0909000", "X09",  "X09A",
                           "X9",        "X\xc3\x81gua", "Xa",        "XZ",       "X090", "\xc3\x81"};
    int n = 0;
    for (const char* tree : trees) {
      const std::string code = "ORD" + std::to_string(++n);
      lease->execute("INSERT INTO PRODUTO (CDPRODUTO, CDARVPROD, NMPRODUTO) VALUES (:C, :T, :N)",
                     {{"C", Variant(code)}, {"T", Variant(tree)}, {"N", Variant("Produto " + code)}});
      // The list is read from NDPCAL, so a product needs a row here too in order to appear in it.
      lease->execute("INSERT INTO NDPCAL (CDPRODUTO, VRFATCALNDPC) VALUES (:C, 1.5)", {{"C", Variant(code)}});
    }
    // SQLite sorts NULL first and PostgreSQL last, so this row's place differs between the two
    // backends.
    lease->execute("INSERT INTO PRODUTO (CDPRODUTO, NMPRODUTO) VALUES ('ORDNULL', 'Sem árvore')");
    lease->execute("INSERT INTO NDPCAL (CDPRODUTO, VRFATCALNDPC) VALUES ('ORDNULL', 2)");
  }
  // The expected order is asked of the database instead of being written down, because it depends
  // on the backend: SQLite compares bytes by default, while PostgreSQL follows the database's
  // collation for case and accents.
  Names expected;
  {
    auto lease = server_->pool().acquire();
    for (const Row& r : lease
                            ->query("SELECT N.CDPRODUTO FROM NDPCAL N JOIN PRODUTO P ON P.CDPRODUTO = N.CDPRODUTO "
                                    "ORDER BY P.CDARVPROD")
                            .rows)
      expected.push_back(r[0].toString());
  }
  Names listed;
  const PacketPtr ndpcal = read("GetNDPCAL").asPacket();
  // Column 1 is CDPRODUTO, after CDARVPROD, as the shape test above fixes.
  for (const Row& r : ndpcal->rows) listed.push_back(r[1].toString());
  // Both lists also hold the demo products, so the new rows must fall in the right places among
  // them.
  EXPECT_EQ(listed, expected);
}

// A text field declared narrower than its column would hold a cut value and
// could not be compared in a save, so every read declares each text at the
// width of the column it comes from: the origin's table, or else the first
// listed table that has a column of that name.
TEST_P(ReadMethodsTest, DeclareEveryTextAtTheWidthOfItsColumn) {
  // The order of the tables matters: a field without an origin takes its width from the first one
  // that has a column of its name. A name listed here must exist in the schema, as the lookup
  // below uses the table without checking it.
  const struct {
    const char* method;
    VariantArray args;
    std::vector<const char*> tables;
    bool defaultWidth = false;  // the screen declares the default width: at least the column's
  } cases[] = {
      {"GetParamGeral", {}, {"PARAMGERAL", "GRUPPROD"}},
      {"GetNDPCAL", {}, {"NDPCAL", "PRODUTO"}},
      {"GetSinaSafra", {}, {"SINASAFRA"}},
      {"GetMensAprovCard", {}, {"MENSAPROVCARD"}},
      {"GetMsgCardBloq", {}, {"MENSAPROVCARD"}},
      {"GetAvaliacaoVet", {}, {"AVALIACAOVET", "GRUPSERV"}},
      {"GetcardDesc", {"0004"}, {"SERVICO"}},
      {"GetConsumo", {"0004"}, {"SERVICO"}},
      {"GetServPratEquiv", {"0004"}, {"SERVICO"}},
      {"GetDiretorio", {"PLA05100"}, {"DIRETORIOS"}},
      {"getAgrupProd", {"T"}, {"GRUPPROD"}},
      {"GetGrupServ", {"T"}, {"GRUPSERV"}},
      {"GetPesqFilial", {"0001"}, {"FILIAL"}},
      {"GetUnidMedFili", {"0004"}, {"UNIDMEDFILI", "UNIDADE"}},
      {"GetServico", {"0004", "M"}, {"SERVICO"}},
      {"GetTipoOper", {"S", "T"}, {"TIPOOPER"}},
      {"getTipoReti", {0}, {"TIPORETI"}},
      {"GetCustoDefault", {"06", "PT"}, {"TIPOCUSTO"}},
      {"GetParamPlaneja", {"0004", "PT"}, {"PARAMPLANEJA", "PARAMFILIAL", "TIPOCUSTO", "SERVICO"}},
      {"GetUtilRetiMere", {"0004"}, {"PARAMFILIAL", "FILIAL"}},
      {"getGrupoOper", {VariantArray{"ARRV", "GRUP"}, "000"}, {"AUTGRUPOP", "GRUPOPER"}},
      {"getGrupoOper", {VariantArray{"SBTP"}, "000"}, {"AUTGRUPOP"}, true},
      {"GetCustoIndice", {"01", "PT"}, {"TIPOCUSTO", "TIPOCUSTOINDICE"}},
      {"GetMetaRISL", {"0004"}, {"METARISL", "GRTIPOPRMETA", "GRTIPOPR", "PESOMETARISL"}},
      {"getProdNAlt", {"0004"}, {"PRODNALT", "PRODUTO", "PARAMFILIAL"}},
  };
  for (const auto& c : cases) {
    // Uses pla, not read: the comparison below is stricter than a width above zero.
    const Variant answer = pla(c.method, c.args);
    std::vector<PacketPtr> packets;
    if (answer.isPacket()) packets.push_back(answer.asPacket());
    if (answer.isArray())
      for (const Variant& v : answer.asArray())
        if (v.isPacket()) packets.push_back(v.asPacket());
    ASSERT_FALSE(packets.empty()) << c.method;
    for (const PacketPtr& p : packets)
      for (const FieldDef& f : p->fields) {
        if (f.type != FieldType::Text && f.type != FieldType::FixedText) continue;
        // Stays null until a column is found, first through the origin and then through the listed
        // tables.
        const ColumnDef* column = nullptr;
        // Splits the origin at its last two dots. In ROZUDAROZ.PARAMPLANEJA.IDCONSGRPRAT they are
        // at 9 and 22, so start is 10 and the 12 characters from there are PARAMPLANEJA. With only
        // a table and a column there is no earlier dot, and start is 0.
        if (const std::size_t dot = f.origin.rfind('.'); dot != std::string::npos) {
          const std::size_t prev = f.origin.rfind('.', dot - 1);
          const std::size_t start = prev == std::string::npos ? 0 : prev + 1;
          const TableDef* t = findTable(f.origin.substr(start, dot - start));
          // An origin that names a table unknown to the schema ends the test, instead of falling
          // back to the listed tables.
          ASSERT_TRUE(t) << c.method << "." << f.name << ": " << f.origin;
          column = t->column(f.origin.substr(dot + 1));
        }
        // Tried only while no column is known, so the origin's table wins over a listed one with a
        // column of the same name.
        for (const char* table : c.tables)
          if (!column) column = findTable(table)->column(f.name);
        if (!column) continue;  // computed by the read (a mark, a flag of existence)
        if (c.defaultWidth) {
          EXPECT_GE(f.size, column->size) << c.method << "." << f.name;
        } else {
          // Equality is asked for, not just enough room: a field wider than its column would let a
          // client enter text that the column cannot hold.
          EXPECT_EQ(f.size, column->size) << c.method << "." << f.name;
        }
      }
  }
}

// Runs each test once per backend, with the backend's name as the suffix of the test's name. Both
// are needed, as types, widths and sort order can differ between them.
INSTANTIATE_TEST_SUITE_P(Backends, ReadMethodsTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace pp::server::test
