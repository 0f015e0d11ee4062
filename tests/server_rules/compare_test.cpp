// The comparison of branches: the branches chosen (a list, all in force, a
// default branch and its chain), the reference of each, lists compared as
// sets, "only differences", and the refusals.
#include <map>
#include <sstream>

#include "rules_fixture.h"

namespace pp::server::test {
namespace {

// The answer is a pair of packets, one describing the compared columns and one with a row for each
// branch. The helpers turn both into plain strings, so that a whole comparison can be written as
// one expected list.
class CompareTest : public RulesTest {
 protected:
  // With the reference left empty, each branch is compared with its own default branch instead of
  // one common branch.
  net::RpcResponse compare(const std::string& mode, const std::string& branches, const std::string& groups,
                           const std::string& reference = "", int onlyDifferences = 0) {
    return call("PLA01900.rdmParamPla.GetComparaFiliais",
                {mode, branches, groups, reference, static_cast<std::int64_t>(onlyDifferences)});
  }
  // The answer's rows as "branch>reference KEY KEY+more-fewer ...", the
  // marks named by the columns they point at.
  static std::vector<std::string> rendered(const DataPacket& columns, const DataPacket& rows) {
    // DIFERENCAS is a comma-separated list of row indexes into the columns packet, and a list
    // column adds how many entries the branch has more and fewer. With the columns VRPEMINCONT and
    // UNIDMEDFILI, the marks "0,1+1-2" become " VRPEMINCONT UNIDMEDFILI+1-2".
    std::vector<std::string> out;
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
      std::string line = text(rows, r, "CDFILIAL") + ">" + text(rows, r, "CDFILIREF");
      std::stringstream marks(text(rows, r, "DIFERENCAS"));
      // Empty marks give no turn of the loop, so a branch without differences ends right after its
      // reference, as in "0005>0005".
      for (std::string mark; std::getline(marks, mark, ',');) {
        const std::size_t end = mark.find('+');
        // Without a '+' the search gives npos, and substr then takes the whole mark as the index.
        line += " " + text(columns, std::stoul(mark.substr(0, end)), "CAMPO") +
                (end == std::string::npos ? "" : mark.substr(end));
      }
      out.push_back(line);
    }
    return out;
  }
  static std::vector<std::string> keys(const DataPacket& columns) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < columns.rows.size(); ++r) out.push_back(text(columns, r, "CAMPO"));
    return out;
  }
};

TEST_P(CompareTest, MarksWhatDiffersFromEachReference) {
  // Lists are compared by content, not by length. In "0001>0005 ... PRODNALT+2-1" branch 0001 has
  // two entries that 0005 lacks and lacks one that 0005 has; 0002 with "+0-1" only lacks that one.
  // The list "0005;'0002'" shows that semicolons and quotes are accepted and that the rows come
  // back in order of code, not as typed.
  const struct {
    const char* name;
    std::vector<std::string> setup;
    const char *mode, *branches, *groups, *reference;
    int only;
    std::vector<std::string> columns, rows;
  } cases[] = {
      {"a default branch and its chain, each beside its own default branch",
       {},
       "PADRAO",
       "1",
       "MSGCARDADIA",
       "",
       0,
       {"TXMENSCARDIA"},
       {"0001>", "0002>0001 TXMENSCARDIA", "0003>0001 TXMENSCARDIA", "0004>0002 TXMENSCARDIA",
        "0007>0001 TXMENSCARDIA"}},
      {"a list as a set of rows",
       {},
       "LISTA",
       "0005",
       "DADOSTRANS",
       "0001",
       0,
       {"VRPEMINCONT", "UNIDMEDFILI"},
       {"0005>0001 VRPEMINCONT UNIDMEDFILI+1-2"}},
      {"service flags as the set of services flagged; a branch without default branch has no marks",
       {},
       "LISTA",
       "0005;'0002'",
       "ELCARDAPIO",
       "",
       0,
       {"IDPERCCOME", "CDTIPOCUSTOPLA", "CDTIPOCUSTOREA", "IDEXIBECUSTO", "IDUTPRATRELAC"},
       {"0002>0001 IDPERCCOME IDUTPRATRELAC+0-3", "0005>"}},
      {"all branches in force beside a chosen branch",
       {},
       "TODAS",
       "",
       "CALCCONSPLAN",
       "0005",
       0,
       {"VRPERCENTACRES", "PRODNALT"},
       {"0001>0005 VRPERCENTACRES PRODNALT+2-1", "0002>0005 VRPERCENTACRES PRODNALT+0-1",
        "0003>0005 VRPERCENTACRES PRODNALT+0-1", "0004>0005 VRPERCENTACRES PRODNALT+0-1", "0005>0005",
        "0007>0005 VRPERCENTACRES PRODNALT+0-1"}},
      {"only differences leaves out equal fields and branches",
       {"UPDATE PARAMPLANEJA SET TXMENSCARSEM = 'Semana da fruta' WHERE CDFILIAL IN ('0002', '0003')",
        "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Bom apetite!' WHERE CDFILIAL = '0003'"},
       "LISTA",
       "0001,0002,0003",
       "MSGCARDADIA,MSGCARDASEM",
       "0001",
       1,
       {"TXMENSCARDIA"},
       {"0002>0001 TXMENSCARDIA"}},
  };
  for (const auto& c : cases) {
    // The changes stay in the database for the cases that follow, so the one case with a setup
    // stands last. A case added after it would see the altered messages of 0002 and 0003.
    for (const std::string& sql : c.setup) exec(sql);
    const net::RpcResponse r = compare(c.mode, c.branches, c.groups, c.reference, c.only);
    // These are assertions that stop the test, because the lines below index into the array and
    // would fail badly on a refusal or a short answer.
    ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
    ASSERT_TRUE(r.value.isArray()) << c.name;
    const VariantArray& answer = r.value.asArray();
    ASSERT_EQ(answer.size(), 2u) << c.name;
    // With "only differences" the column list shrinks too: in the last case TXMENSCARSEM is equal
    // in all three branches and disappears, and so do the rows of 0001 and 0003.
    EXPECT_EQ(keys(*answer[0].asPacket()), c.columns) << c.name;
    EXPECT_EQ(rendered(*answer[0].asPacket(), *answer[1].asPacket()), c.rows) << c.name;
  }
}

TEST_P(CompareTest, DescribesEachColumnAndAnswersValuesInTheirTypes) {
  // No reference is given, so 0002 stands beside its default branch 0001, and 0001 has nothing to
  // differ from.
  const net::RpcResponse r = compare("LISTA", "0001,0002", "CALCCONSPLAN");
  ASSERT_TRUE(r.ok) << r.message;
  const DataPacket& columns = *r.value.asArray()[0].asPacket();
  const DataPacket& rows = *r.value.asArray()[1].asPacket();
  ASSERT_EQ(columns.rows.size(), 2u);
  EXPECT_EQ(text(columns, 0, "TITULO"), "Porcentagem de Acréscimo");
  EXPECT_EQ(text(columns, 0, "GRUPO"), "Cálculo do Consumo Planejado");
  EXPECT_EQ(text(columns, 0, "TIPO"), fieldTypeName(FieldType::Float));
  EXPECT_EQ(text(columns, 0, "FORMATO"), "#,##0.00");
  // QTDIFERENCAS exists in both packets. Here it counts the branches that differ in this column,
  // which is 0002 alone; in the rows packet it counts the columns in which a branch differs, two
  // for 0002.
  EXPECT_EQ(text(columns, 0, "QTDIFERENCAS"), "1");
  EXPECT_EQ(text(columns, 1, "TIPO"), "Lista");

  const int value = rows.fieldIndex("VRPERCENTACRES");
  // A negative index means the field is absent. It must stop the test here, since the cast to
  // size_t below would turn it into a huge subscript.
  ASSERT_GE(value, 0);
  // The cell keeps its numeric type and FORMATO travels apart in the columns packet, so formatting
  // is left to the reader of the answer.
  EXPECT_EQ(rows.fields[static_cast<std::size_t>(value)].type, FieldType::Float);
  EXPECT_DOUBLE_EQ(rows.rows[0][static_cast<std::size_t>(value)].asFloat(), 12.5);
  EXPECT_EQ(text(rows, 0, "PRODNALT"), "2");  // the rows of the list
  EXPECT_EQ(text(rows, 0, "NMFILIAL"), "Cozinha Central Campinas");
  EXPECT_EQ(text(rows, 1, "QTDIFERENCAS"), "2");
}

// Every column is titled as the planning screen's form captions its field:
// the control's own caption, the label naming it, or the frame around it;
// two fields captioned alike carry their frame's caption too.
TEST_P(CompareTest, TitlesEveryColumnFromTheScreensForm) {
  const net::RpcResponse r = compare("LISTA", "0001", "T");
  ASSERT_TRUE(r.ok) << r.message;
  const DataPacket& columns = *r.value.asArray()[0].asPacket();
  // The exact count makes a column added to or dropped from the comparison fail here, so this
  // number has to change together with the set of columns.
  ASSERT_EQ(columns.rows.size(), 89u);
  std::map<std::string, std::string> title;
  for (std::size_t c = 0; c < columns.rows.size(); ++c) {
    title[text(columns, c, "CAMPO")] = text(columns, c, "TITULO");
    // A title equal to the field name would mean that no caption was found for the column.
    EXPECT_NE(text(columns, c, "TITULO"), text(columns, c, "CAMPO"));
  }
  EXPECT_EQ(title["IDBLPRCUSZER"], "Consiste Produto com Preço Zero na Receita");  // its own caption
  EXPECT_EQ(title["VRINDCALCMP"], "Índice do Custo Padrão");                       // the label naming it
  EXPECT_EQ(title["TXMENSCARDIA"], "Mens. Cardápio Diário");                       // its tab
  EXPECT_EQ(title["NRCORSAFRA"], "Safra");                                         // an unbound colour panel
  EXPECT_EQ(title["CDTPRCONSFIX"], "Tipo de Prato (Default de Consumo Fixo)");
  EXPECT_EQ(title["CDTPRCONSPER"], "Tipo de Prato (Default de Consumo Per Capita)");
}

TEST_P(CompareTest, RefusesBadChoicesWithClearMessages) {
  std::string many;
  // Builds 10,001 distinct codes, 10000 to 20000, one more than the limit named in the expected
  // message.
  for (int i = 0; i < 10001; ++i) many += std::to_string(10000 + i) + ",";
  // The messages name the one choice at fault: XYZ and not the valid group before it, 0099 and not
  // 0001. The reference "6" comes back as 0006, so a short code is padded before it is looked up.
  const struct {
    const char *mode, *branches, *groups, *reference, *message;
    std::string list = {};
  } cases[] = {
      {"LISTA", "", "T", "", "Filial deve ser informada."},
      {"PADRAO", " ", "T", "", "Filial deve ser informada."},
      {"LISTA", "0001", "", "", "Parâmetros devem ser informados."},
      {"LISTA", "0001", "EFETIVOS,XYZ", "", "Grupo de parâmetros desconhecido: XYZ."},
      {"LISTA", "0001,0099", "T", "", "A filial 0099 não está cadastrada."},
      {"PADRAO", "0099", "T", "", "A filial 0099 não está cadastrada."},
      {"LISTA", "0001", "T", "0099", "A filial de referência 0099 não está cadastrada."},
      {"TODAS", "", "T", "6",
       "A filial de referência 0006 - Clínica Bela Vista tem contrato rescindido e não pode ser usada na comparação."},
      {"OUTRAS", "0001", "T", "", "Seleção de filiais desconhecida: OUTRAS. Use LISTA, TODAS ou PADRAO."},
      {"LISTA", nullptr, "T", "", "A comparação aceita no máximo 10.000 filiais de uma vez.", many},
  };
  for (const auto& c : cases) {
    // The generated list stands in where branches is null, because a std::string must not be built
    // from a null pointer.
    const net::RpcResponse r = compare(c.mode, c.branches ? c.branches : c.list, c.groups, c.reference);
    EXPECT_FALSE(r.ok) << c.message;
    // The whole text is compared, so a change of wording or punctuation in a refusal has to be
    // made here as well.
    EXPECT_EQ(r.message, c.message);
  }
}

}  // namespace

// One set of expectations serves both databases, so row order, number text and messages must not
// depend on the backend.
INSTANTIATE_TEST_SUITE_P(Backends, CompareTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace pp::server::test
