// The comparison of branches driven as a user drives it, through the input
// API, against the real server objects over the small demo company, on
// SQLite and PostgreSQL: opened from the planning screen, the cells that
// differ read as highlighted, sort, filter, the branch opened on the
// planning screen, the CSV file, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "comparacao/Cli_pla01903.h"
#include "data/client_dataset.h"
#include "db/connection.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/btn_pesquisa.h"
#include "host/context.h"
#include "host/search_service.h"
#include "module/tela_param_pla.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "shell/Cli_pla01900.h"
#include "test_database.h"

namespace pp {
namespace {

// Compares parameters of branches in the comparison window, with a fresh database and an embedded
// server for each test. SetUp seeds the demo company, levels the values that the tests compare,
// then publishes the session and the scripted search before creating the planning screen, from
// whose menu the window is opened. A test changes one or two values by SQL, runs the comparison
// through compara and reads the grid as shown, so sorting and filtering count. TearDown destroys
// the forms before it clears the shared session.
class ComparaFiliais : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    target_ = test::freshDatabase(GetParam());
    // An empty target means there is no database for this parameter, so the test ends before a
    // server is started on it.
    if (target_.empty()) PP_WITHOUT_POSTGRES();
    // The counter outlives the single test, so each server in the process gets its own name:
    // compara-1, compara-2 and so on.
    static int n = 0;
    server_ = std::make_unique<server::EmbeddedServer>(target_, "compara-" + std::to_string(++n));
    database_ = std::shared_ptr<db::Connection>(db::Connection::open(target_));
    server::seedDemo(*database_, server::DemoScale::small());
    // Alike everywhere but where a test says otherwise.
    sql("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Bom dia', TXMENSCARSEM = 'Boa semana'");
    sql("UPDATE PARAMFILIAL SET VRPERCENTACRES = 2.5");
    // Branches 0002 and 0003 get 0001 as their default, which is the reference they are compared
    // with unless a test chooses another.
    sql("UPDATE FILIAL SET CDFILIPADR = '0001' WHERE CDFILIAL IN ('0002', '0003')");
    // Branch 0006 is made the one with a terminated contract, for the refusal that names it.
    sql("UPDATE FILIAL SET NMFILIAL = 'Clínica Bela Vista', IDCNTRRESC = 'S' WHERE CDFILIAL = '0006'");
    session_.webUrl = server_->host();
    session_.operador = "ADMIN";
    session_.filiProc = "0004";
    session_.moduloAtiv = 43;
    session_.database = database_;
    host::setSearchService(search_);
    host::setContext(session_);
    CriaParamPla();
  }
  void TearDown() override {
    // Releasing only marks the forms; processReleases then disposes of them while the application
    // and the database still exist.
    for (Form* f : app_.forms()) f->release();
    app_.processReleases();
    // Search service and context are shared by the whole process, so they are emptied to keep the
    // next test from reaching this one's objects.
    host::setSearchService(nullptr);
    host::setContext({});
  }
  void sql(const std::string& statement) { database_->execute(statement); }

  TfrmComparaFiliais& abre() {
    EXPECT_TRUE(Input::clickMenu(*frmParamPla->mnuComparaFiliais)) << lastError();
    // Throwing ends the test with a clear message, where going on would dereference a null form.
    if (!frmComparaFiliais) throw std::logic_error("a comparação não abriu");
    return *frmComparaFiliais;
  }
  // Branches listed, one group ticked, the reference each one's default.
  TfrmComparaFiliais& compara(const std::string& lista, DBCheckBox* ComparaFiliaisComponents::*grupo) {
    TfrmComparaFiliais& w = abre();
    EXPECT_TRUE(Input::replaceText(*w.edtListaFili, lista));
    // The member pointer lets each test name the group it wants. The click ticks the box only
    // because a newly opened window has it unticked.
    EXPECT_TRUE(Input::click(*(w.*grupo)));
    EXPECT_TRUE(Input::click(*w.sbtConfirma)) << lastError();
    return w;
  }
  std::string lastError() {
    // Errors are not cleared between steps, so an earlier message is still answered after a later
    // success.
    const auto& e = services_.errors().errors;
    return e.empty() ? std::string() : e.back();
  }
  // The codes come from the first column of the grid, not from the dataset, and so follow the sort
  // and filter on screen.
  static std::vector<std::string> codigos(TfrmComparaFiliais& w) {
    std::vector<std::string> out;
    for (int r = 0; r < w.dbgComparacao->rowCount(); ++r) out.push_back(w.dbgComparacao->cellText(r, 0));
    return out;
  }

  // Members are destroyed in reverse order, so the application and the session go before the
  // connection and the server they use.
  std::string target_;
  std::unique_ptr<server::EmbeddedServer> server_;
  std::shared_ptr<db::Connection> database_;
  host::HostContext session_;
  Application app_;
  ScriptedServices services_;
  std::shared_ptr<host::ScriptedSearch> search_ = std::make_shared<host::ScriptedSearch>();
};

TEST_P(ComparaFiliais, HighlightsTheCellsThatDifferAndCountsThemInTheTitle) {
  // Only 0003 now departs from the "Bom dia" of reference 0001, so one cell is highlighted and the
  // title counts (1).
  sql("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Outro dia' WHERE CDFILIAL = '0003'");
  TfrmComparaFiliais& w = compara("0002,0003", &ComparaFiliaisComponents::chbMsgCardaDia);
  DBGrid& g = *w.dbgComparacao;
  ASSERT_EQ(codigos(w), (std::vector<std::string>{"0002", "0003"}));
  const int col = g.columnOf("TXMENSCARDIA");
  ASSERT_GE(col, 0);
  EXPECT_EQ(g.column(col).titleCaption(), "Mens. Cardápio Diário (1)");
  EXPECT_EQ(g.frozenColumns(), 2);
  EXPECT_FALSE(g.cellHighlighted(0, col));
  EXPECT_TRUE(g.cellHighlighted(1, col));
  EXPECT_FALSE(g.cellHighlighted(1, 0));  // the branch's own columns never are
  EXPECT_EQ(g.cellText(1, col), "Outro dia");
  EXPECT_EQ(g.cellText(1, g.columnOf("CDFILIREF")), "0001");
  EXPECT_EQ(w.lblResumo->caption(), "2 filiais, 1 com diferenças");

  // "Somente diferenças" asks again and keeps the branch that differs.
  EXPECT_TRUE(Input::click(*w.chkSomenteDif));
  EXPECT_EQ(codigos(w), (std::vector<std::string>{"0003"}));
}

TEST_P(ComparaFiliais, SortsByTheColumnClickedAndFiltersByBranchCode) {
  TfrmComparaFiliais& w = compara("0001,0002,0003,0010", &ComparaFiliaisComponents::chbMsgCardaDia);
  DBGrid& g = *w.dbgComparacao;
  ASSERT_TRUE(Input::clickTitle(g, g.columnOf("NMFILIAL")));
  std::vector<std::string> names;
  for (int r = 0; r < g.rowCount(); ++r) names.push_back(g.cellText(r, 1));
  // The comparison is by bytes, so it holds as long as the names' order does not depend on
  // accents.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

  // The code 0001 also contains 001, but only 0010 begins with it: the filter matches from the
  // start of the code.
  ASSERT_TRUE(Input::replaceText(*w.edtFiltro, "001"));
  EXPECT_EQ(codigos(w).size(), 1u);
  EXPECT_EQ(codigos(w), (std::vector<std::string>{"0010"}));
  ASSERT_TRUE(Input::replaceText(*w.edtFiltro, ""));
  EXPECT_EQ(codigos(w).size(), 4u);
  // The order chosen stays through the filter.
  EXPECT_EQ(g.cellText(0, 1), names.front());
}

TEST_P(ComparaFiliais, DoubleClickOpensTheBranchOnTheTabOfTheField) {
  TfrmComparaFiliais& w = compara("0002,0003", &ComparaFiliaisComponents::chbMsgCardaDia);
  // The selected cell decides both things opened by the double click: row 1 gives branch 0003 and
  // the column gives the tab.
  ASSERT_TRUE(Input::moveToCell(*w.dbgComparacao, 1, "TXMENSCARDIA"));
  ASSERT_TRUE(Input::doubleClick(*w.dbgComparacao)) << lastError();
  TfrmParamPla& f = *frmParamPla;
  EXPECT_EQ(f.medCdFilial->text(), "0003");
  EXPECT_EQ(f.pgcPadrao->activePage(), f.tshFilial);
  EXPECT_EQ(f.pgcPlanejFili->activePage(), f.tshDia);
  EXPECT_EQ(f.cdsParamPlaneja->fieldByName("TXMENSCARDIA").asString(), "Bom dia");
}

TEST_P(ComparaFiliais, WritesTheGridAsShownToCsv) {
  // The reference keeps 2.5, so 0002 is the one branch that differs, which gives the (1) in the
  // header.
  sql("UPDATE PARAMFILIAL SET VRPERCENTACRES = 12.5 WHERE CDFILIAL = '0002'");
  // A separator and quotes inside the name force the field to be quoted in the file.
  sql("UPDATE FILIAL SET NMFILIAL = 'Cozinha; \"Norte\"' WHERE CDFILIAL = '0003'");
  TfrmComparaFiliais& w = compara("0002,0003", &ComparaFiliaisComponents::chbCalcConsPla);
  // The end of the database target keeps files of different runs apart. The target must have at
  // least six characters, or substr throws.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("compara-" + target_.substr(target_.size() - 6) + ".csv")).string();
  Input::answerNextFile(file);
  ASSERT_TRUE(Input::click(*w.sbtExportaCSV)) << lastError();
  // Binary mode keeps the byte order mark and the line ends exactly as written.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(file);
  const std::string csv = text.str();
  ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF")) << csv;
  std::vector<std::string> lines;
  std::stringstream rest(csv.substr(3));
  // The three bytes of the mark are skipped, and a carriage return left by getline is cut so that
  // both kinds of line end compare alike.
  for (std::string l; std::getline(rest, l);) lines.push_back(l.substr(0, l.size() - (l.ends_with('\r') ? 1 : 0)));
  ASSERT_EQ(lines.size(), 3u) << csv;
  EXPECT_EQ(lines[0],
            "Filial;Nome;Referência;Diferenças;Porcentagem de Acréscimo (1);Produtos Que Não Sofrerão Alteração (0)");
  EXPECT_TRUE(lines[1].starts_with("0002;")) << lines[1];
  // Numbers are written as the grid shows them, with a decimal comma and two places: 12.5 becomes
  // 12,50.
  EXPECT_NE(lines[1].find(";12,50;"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(";\"Cozinha; \"\"Norte\"\"\";"), std::string::npos) << lines[2];
}

// The branches compared come from the multi-selection list, the default
// branch and the reference from the search window, as in the export dialog.
TEST_P(ComparaFiliais, TheLookupsFillTheBranchCodes) {
  TfrmComparaFiliais& w = abre();
  // The multi-selection list takes its answer from markKeys and the single search from pickKey;
  // each is queued before its button is clicked.
  search_->markKeys({"0002", "0003"});
  ASSERT_TRUE(Input::click(*w.btnFiliais)) << lastError();
  EXPECT_EQ(w.edtListaFili->text(), "0002,0003");
  EXPECT_FALSE(Input::click(*w.btnFiliRef));  // off until "Filial" is the reference
  ASSERT_TRUE(Input::click(*w.rbtRefFilial));
  search_->pickKey("0001");
  ASSERT_TRUE(Input::click(*w.btnFiliRef)) << lastError();
  EXPECT_EQ(w.medCdReferencia->text(), "0001");
  ASSERT_TRUE(Input::click(*w.rbtPadraoFili));
  EXPECT_FALSE(w.btnFiliais->enabled());
  search_->pickKey("0001");
  ASSERT_TRUE(Input::click(*w.btnFiliPadrao)) << lastError();
  EXPECT_EQ(w.medCdPadrao->text(), "0001");
}

TEST_P(ComparaFiliais, RefusesBadChoicesWithClearMessages) {
  TfrmComparaFiliais& w = abre();
  // The last error survives from step to step, so each expected message differs from the one
  // before it. Every step mends only the fault just reported, which lets the next check show
  // itself.
  const auto refused = [&](const std::string& message) {
    EXPECT_FALSE(Input::click(*w.sbtConfirma));
    EXPECT_EQ(lastError(), message);
  };
  refused("Filial deve ser informada.");
  ASSERT_TRUE(Input::replaceText(*w.edtListaFili, "0002"));
  refused("Parâmetros devem ser informados.");
  ASSERT_TRUE(Input::click(*w.chbEfetivos));
  ASSERT_TRUE(Input::replaceText(*w.edtListaFili, "0002,0099"));
  refused("A filial 0099 não está cadastrada.");
  ASSERT_TRUE(Input::replaceText(*w.edtListaFili, "0002"));
  ASSERT_TRUE(Input::click(*w.rbtRefFilial));
  refused("Filial de referência deve ser informada.");
  ASSERT_TRUE(Input::replaceText(*w.medCdReferencia, "0006"));
  // The list and the parameters are valid by now, so the terminated contract of 0006 is what stops
  // the comparison.
  refused(
      "A filial de referência 0006 - Clínica Bela Vista tem contrato rescindido e não pode ser usada na comparação.");
  ASSERT_TRUE(Input::click(*w.rbtPadraoFili));
  refused("Filial padrão deve ser informada.");
  EXPECT_FALSE(Input::click(*w.sbtExportaCSV));  // nothing compared yet: disabled
}

INSTANTIATE_TEST_SUITE_P(Backends, ComparaFiliais, ::testing::Values(test::kSqlite, test::kPostgres));

}  // namespace
}  // namespace pp
