// The export dialog driven as a user drives it, through the input API,
// against the real server objects over the small demo company (the screen
// tests' fixture) with one marker value per group at the source: what it sends,
// what it refuses with which message, and what reaches the database.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/client_dataset.h"
#include "db/connection.h"
#include "export/Cli_pla01901.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "host/btn_pesquisa.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "host/search_service.h"
#include "host/showavi.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

constexpr const char* kSource = "0004";

// One column per group whose value the source holds apart from every other
// branch, so an export shows where each group arrived.
struct Marker {
  const char* group;  // the check box's caption
  const char* cell;   // TABLE.COLUMN
  const char* sourceValue;
};
const Marker kMarkers[] = {
    {"Planejamento", "PARAMPLANEJA.IDBLPRCUSZER", "'N'"},
    {"Planejamento", "PARAMFILIAL.IDUTRETBASEINVE", "'S'"},
    {"Safra e Cardápio", "PARAMPLANEJA.NRCORSAFRA", "255"},
    {"Efetivos", "PARAMPLANEJA.TXLAYOUTCATR", "'  999999 334455 66 77 22 '"},
    {"Mens. Cardápio Diário", "PARAMPLANEJA.TXMENSCARDIA", "'Cardápio do dia'"},
    {"Elaboração do Cardápio", "PARAMPLANEJA.CDTIPOCUSTOPLA", "'01'"},
    {"Cálculo do Consumo Planejado", "PARAMFILIAL.VRPERCENTACRES", "7.5"},
    {"Produção e Distribuição", "PARAMPLANEJA.QTDIAVALPRODA", "9"},
};

class ExportDialog : public test::ScreenTest {
 protected:
  // The demo company with the source's markers, the session installed.
  ExportDialog() {
    // The settings that vary between demo branches are made alike, then the
    // source gets its own value in each marker column.
    sql("UPDATE PARAMFILIAL SET IDCOMCUSPERC = 'T', IDUTRETBASEINVE = 'N'");
    for (const Marker& m : kMarkers) {
      const std::string cell = m.cell;
      const auto dot = cell.find('.');
      sql("UPDATE " + cell.substr(0, dot) + " SET " + cell.substr(dot + 1) + " = " + m.sourceValue +
          " WHERE CDFILIAL = '" + kSource + "'");
    }
    host::setContext(session());
  }

  Application& app() { return *Application::current(); }

  // Opens the dialog for the source as the host does and runs `steps` while
  // it is open; a dialog still open afterwards is closed.
  bool withDialog(const std::function<void(TfrmExpParam&)>& steps) {
    app().setModalLoop([&](Form& form) {
      auto& dialog = dynamic_cast<TfrmExpParam&>(form);
      steps(dialog);
      calls_ = dialog.netExpParam->callLog();
      if (!form.modalEnded()) Input::closeForm(form);
    });
    return app().runAction([] { CriaExpParam(kSource, "Escola Municipal"); });
  }

  bool called(const std::string& method) const {
    return std::find(calls_.begin(), calls_.end(), method) != calls_.end();
  }

  // Every cell of the two parameter tables: "BRANCH TABLE.COLUMN" -> value.
  std::map<std::string, std::string> cells() {
    std::map<std::string, std::string> out;
    for (const char* table : {"PARAMPLANEJA", "PARAMFILIAL"}) {
      const db::ResultSet rs = database()->query(std::string("SELECT * FROM ") + table);
      const int key = rs.columnIndex("CDFILIAL");
      for (const Row& row : rs.rows)
        for (std::size_t c = 0; c < rs.columns.size(); ++c)
          out[row[key].toString() + " " + table + "." + rs.columns[c]] = row[c].toString();
    }
    return out;
  }
  static std::set<std::string> changed(const std::map<std::string, std::string>& before,
                                       const std::map<std::string, std::string>& after) {
    std::set<std::string> out;
    for (const auto& [cell, value] : after)
      if (auto it = before.find(cell); it == before.end() || it->second != value) out.insert(cell);
    for (const auto& [cell, value] : before)
      if (!after.count(cell)) out.insert(cell);
    return out;
  }
  // The marker cells of `groups` at each of `branches`.
  static std::set<std::string> markerCells(const std::vector<std::string>& branches,
                                           const std::vector<std::string>& groups) {
    std::set<std::string> out;
    for (const std::string& b : branches)
      for (const Marker& m : kMarkers)
        if (std::find(groups.begin(), groups.end(), m.group) != groups.end()) out.insert(b + " " + m.cell);
    return out;
  }
  std::vector<std::string> branchesOtherThanSource() {
    std::vector<std::string> out;
    for (const Row& r : database()
                            ->query("SELECT CDFILIAL FROM FILIAL WHERE CDFILIAL <> :S AND IDCNTRRESC = 'N' "
                                    "ORDER BY CDFILIAL",
                                    {{"S", Variant(kSource)}})
                            .rows)
      out.push_back(r[0].toString());
    return out;
  }

  static DBCheckBox& groupBox(TfrmExpParam& d, const std::string& caption) {
    for (DBCheckBox* c : d.caixasDosGrupos())
      if (c->caption() == caption) return *c;
    throw std::logic_error("no group " + caption);
  }

  std::vector<std::string> calls_;
};

// The dialog opens for the source with "Todos" chosen, the list button off
// and every group unticked; the radio buttons switch the list button.
TEST_F(ExportDialog, OpensForTheSourceAndTheRadioButtonsSwitchTheListButton) {
  ASSERT_TRUE(withDialog([&](TfrmExpParam& d) {
    EXPECT_EQ(frmExpParam, &d);
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(Screen::cursor(), Cursor::Default);  // the hourglass covers the opening only
    EXPECT_EQ(d.medCdFilial->text(), kSource);
    EXPECT_EQ(d.edtNmFilial->text(), "Escola Municipal");
    EXPECT_EQ(d.lblFilialOrigem->caption(), "Filial");
    EXPECT_TRUE(d.rbtTodosFili->checked());
    EXPECT_FALSE(d.btnFiliDest->enabled());
    EXPECT_EQ(d.cdsParametros->recordCount(), 1);
    for (DBCheckBox* c : d.caixasDosGrupos()) EXPECT_FALSE(c->checked()) << c->name();

    EXPECT_TRUE(Input::click(*d.rbtListaFili));
    EXPECT_TRUE(d.btnFiliDest->enabled());
    EXPECT_TRUE(Input::click(*d.rbtTodosFili));
    EXPECT_FALSE(d.btnFiliDest->enabled());
    EXPECT_FALSE(Input::click(*d.btnFiliDest));  // refused while disabled

    // Another window in front and back again: the groups are not reloaded,
    // so the ticks stay.
    EXPECT_TRUE(Input::click(*d.chbPlanejamento));
    Form& other = app().createForm<Form>();
    app().activate(&other);
    app().activate(&d);
    other.release();
    EXPECT_TRUE(d.chbPlanejamento->checked());
  }));
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "GetParametros"), 1);
  EXPECT_TRUE(services().errors().errors.empty());
}

// The list button offers every other branch in force and returns the codes
// marked, in list order, joined by commas; the next opening starts with
// them marked, a cancelled window keeps them.
TEST_F(ExportDialog, TheDestinationListReturnsTheMarkedCodesJoinedByCommas) {
  database()->execute("UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0007'");
  ASSERT_TRUE(withDialog([&](TfrmExpParam& d) {
    ASSERT_TRUE(Input::click(*d.rbtListaFili));
    search().markKeys({"0009", "0006"});
    ASSERT_TRUE(Input::click(*d.btnFiliDest));
    const host::SearchRequest& list = search().last();
    EXPECT_TRUE(list.multiSelect);
    EXPECT_EQ(list.title, "Filial");
    EXPECT_EQ(list.columns[static_cast<std::size_t>(list.keyColumn)].fieldName, "CDFILIAL");
    std::vector<std::string> codes;
    for (const auto& row : list.rows) codes.push_back(row[static_cast<std::size_t>(list.keyColumn)]);
    EXPECT_EQ(std::find(codes.begin(), codes.end(), kSource), codes.end()) << "the source is offered";
    EXPECT_EQ(std::find(codes.begin(), codes.end(), "0007"), codes.end()) << "a rescinded branch is offered";
    EXPECT_EQ(d.stFiliDest, "0006,0009");
    EXPECT_TRUE(d.cdsPesqFilial->locate("CDFILIAL", Variant("0006")));
    EXPECT_EQ(d.cdsPesqFilial->fieldByName("IDMARCADO").asString(), "S");

    search().cancel();
    ASSERT_TRUE(Input::click(*d.btnFiliDest));
    const host::SearchRequest& again = search().last();
    int marked = 0;
    for (bool m : again.marked) marked += m;
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(d.stFiliDest, "0006,0009");

    // With no other branch in force the list says so.
    database()->execute("UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL <> :S", {{"S", Variant(kSource)}});
    const std::size_t windows = search().shown().size();
    Input::click(*d.btnFiliDest);
    EXPECT_EQ(search().shown().size(), windows);
    ASSERT_FALSE(services().messages().asked.empty());
    EXPECT_EQ(services().messages().asked.back().text, "Não há filial cadastrada.");
    EXPECT_EQ(d.stFiliDest, "0006,0009");
  }));
}

// Confirm: each check with its message and focus, the export itself, and
// what the database holds afterwards. One case per fresh company.
enum class Dest { Todos, Lista };
struct ConfirmCase {
  const char* name;
  Dest dest;
  std::vector<std::string> marks;  // branches marked in the list (none: the list is not opened)
  std::vector<std::string> groups;
  std::function<void(db::Connection&)> prepare;    // data arranged before the dialog opens
  std::function<void(db::Connection&)> meanwhile;  // what changes between the choice and the confirm
  std::string error;                               // empty: the export succeeds; "{0009}" stands for that branch's name
  const char* focused;                             // the control holding the focus after a refusal
  bool sent;
};

const std::vector<std::string> kAllGroups = {"Planejamento",
                                             "Safra e Cardápio",
                                             "Metas Resto Ingesta e Sobra Limpa",
                                             "Efetivos",
                                             "Mens. Cardápio Diário",
                                             "Mesn. Cardápio Semanal",
                                             "Mens. Cardápio Mensal",
                                             "Requisição/Retirada por Prato",
                                             "Configuração do Prato",
                                             "Dados para Transporte",
                                             "Cálculo do Consumo Planejado",
                                             "Elaboração do Cardápio",
                                             "Produção e Distribuição"};

const ConfirmCase kConfirmCases[] = {
    {"NoGroup", Dest::Todos, {}, {}, nullptr, nullptr, "Parâmetros devem ser informados.", "chbPlanejamento", false},
    // the destination is checked before the groups
    {"ListaWithoutAList",
     Dest::Lista,
     {},
     {},
     nullptr,
     nullptr,
     "Filial de destino deve ser informada.",
     "rbtListaFili",
     false},
    {"ListaWithoutAListGroupsTicked",
     Dest::Lista,
     {},
     {"Planejamento"},
     nullptr,
     nullptr,
     "Filial de destino deve ser informada.",
     "rbtListaFili",
     false},
    {"OnlyTheLastGroup", Dest::Lista, {"0006"}, {"Produção e Distribuição"}, nullptr, nullptr, "", nullptr, true},
    {"TwoGroupsToTwoBranches",
     Dest::Lista,
     {"0006", "0009"},
     {"Planejamento", "Produção e Distribuição"},
     nullptr,
     nullptr,
     "",
     nullptr,
     true},
    {"AllGroupsToEveryBranch", Dest::Todos, {}, kAllGroups, nullptr, nullptr, "", nullptr, true},
    {"TodosAfterAListWasChosen", Dest::Todos, {"0006"}, {"Efetivos"}, nullptr, nullptr, "", nullptr, true},
    {"ADestinationRescindedMeanwhile",
     Dest::Lista,
     {"0006", "0009"},
     {"Planejamento"},
     nullptr,
     [](db::Connection& db) { db.execute("UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0009'"); },
     "A filial de destino 0009 - {0009} tem contrato rescindido e não pode receber parâmetros.",
     nullptr,
     true},
    {"ADestinationRemovedMeanwhile",
     Dest::Lista,
     {"0006", "0099"},
     {"Planejamento"},
     [](db::Connection& db) {
       db.execute("INSERT INTO FILIAL (CDFILIAL, NMFILIAL, IDCNTRRESC) VALUES ('0099', 'Filial Nova', 'N')");
     },
     [](db::Connection& db) { db.execute("DELETE FROM FILIAL WHERE CDFILIAL = '0099'"); },
     "A filial de destino 0099 não está cadastrada.",
     nullptr,
     true},
};

class ExportConfirm : public ExportDialog, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ExportConfirm, ChecksThenExportsExactlyTheChosenGroupsToTheChosenBranches) {
  const ConfirmCase& c = GetParam();
  if (c.prepare) c.prepare(*database());
  std::string error = c.error;
  if (const auto at = error.find("{0009}"); at != std::string::npos)
    error.replace(at, 6,
                  database()->query("SELECT NMFILIAL FROM FILIAL WHERE CDFILIAL = '0009'").rows.at(0)[0].toString());
  const auto before = cells();
  std::string focused;
  bool ended = true;
  ASSERT_TRUE(withDialog([&](TfrmExpParam& d) {
    if (!c.marks.empty()) {
      ASSERT_TRUE(Input::click(*d.rbtListaFili));
      search().markKeys(c.marks);
      ASSERT_TRUE(Input::click(*d.btnFiliDest));
    }
    ASSERT_TRUE(Input::click(c.dest == Dest::Lista ? *d.rbtListaFili : *d.rbtTodosFili));
    for (const std::string& g : c.groups) ASSERT_TRUE(Input::click(groupBox(d, g)));
    if (c.meanwhile) c.meanwhile(*database());
    const bool confirmed = Input::click(*d.sbtConfirma);
    EXPECT_EQ(confirmed, error.empty());
    EXPECT_FALSE(Showavi::IsActive());
    if (error.empty()) {
      ASSERT_EQ(services().messages().asked.size(), 1u);
      EXPECT_EQ(services().messages().asked.back().text, "Exportação realizada com sucesso.");
      EXPECT_EQ(services().messages().asked.back().type, DialogType::Information);
      EXPECT_EQ(services().messages().asked.back().buttons, DialogButtons(DialogButton::Ok));
      EXPECT_EQ(services().busy().log.back(), "hide");
      EXPECT_TRUE(errors().empty());
    } else {
      EXPECT_EQ(errors(), std::vector<std::string>{error});
      EXPECT_TRUE(services().messages().asked.empty());
    }
    if (Control* f = d.activeControl()) focused = f->name();
    EXPECT_EQ(d.stFiliDest, [&] {
      std::string joined;
      for (const std::string& m : std::set<std::string>(c.marks.begin(), c.marks.end()))
        joined += (joined.empty() ? "" : ",") + m;
      return joined;
    }()) << "the list chosen is kept as chosen";
    ended = d.modalEnded();
  }));
  EXPECT_FALSE(ended) << "the dialog stays open after confirm";
  if (c.focused) {
    EXPECT_EQ(focused, c.focused);
  }
  EXPECT_EQ(called("ExpParam"), c.sent);
  const std::vector<std::string> destinations = !error.empty()          ? std::vector<std::string>{}
                                                : c.dest == Dest::Todos ? branchesOtherThanSource()
                                                                        : c.marks;
  EXPECT_EQ(changed(before, cells()), markerCells(destinations, c.groups));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportConfirm, ::testing::ValuesIn(kConfirmCases),
                         [](const ::testing::TestParamInfo<ConfirmCase>& p) { return std::string(p.param.name); });

// Closing without confirming sends nothing, changes nothing and frees the
// dialog with its connection closed; Esc closes too.
TEST_F(ExportDialog, CancelSendsNothing) {
  const auto before = cells();
  for (const bool escape : {false, true}) {
    TNetConnection* net = nullptr;
    ASSERT_TRUE(withDialog([&](TfrmExpParam& d) {
      net = d.netExpParam;
      ASSERT_TRUE(Input::click(*d.chbPlanejamento));
      ASSERT_TRUE(Input::click(*d.rbtListaFili));
      search().markKeys({"0006"});
      ASSERT_TRUE(Input::click(*d.btnFiliDest));
      if (escape)
        EXPECT_TRUE(Input::key(*d.chbPlanejamento, keys::escape));
      else
        EXPECT_TRUE(Input::click(*d.sbtFechar));
      EXPECT_TRUE(d.modalEnded());
      EXPECT_FALSE(d.netExpParam->connected());
    }));
    EXPECT_EQ(frmExpParam, nullptr) << "the dialog is freed";
    EXPECT_FALSE(called("ExpParam"));
  }
  EXPECT_EQ(cells(), before);
}

// The keyboard goes through the controls in the resources' order; Space
// ticks a group and F10 confirms.
TEST_F(ExportDialog, TheKeyboardFollowsTheResourcesOrder) {
  ASSERT_TRUE(withDialog([&](TfrmExpParam& d) {
    std::vector<std::string> order;
    Control* start = d.activeControl();
    ASSERT_NE(start, nullptr);
    order.push_back(start->name());
    for (int i = 0; i < 15; ++i) {
      ASSERT_TRUE(Input::press(keys::tab));
      if (d.activeControl() == start) break;
      order.push_back(d.activeControl()->name());
    }
    std::vector<std::string> expected = {"rbtTodosFili", "rbtListaFili"};
    for (DBCheckBox* c : d.caixasDosGrupos()) expected.push_back(c->name());
    expected.push_back("cmbPerfil");
    EXPECT_EQ(order, expected);

    ASSERT_TRUE(Input::key(*d.chbProducaoDistribuicao, keys::space));
    EXPECT_TRUE(d.chbProducaoDistribuicao->checked());
    EXPECT_TRUE(Input::press(keys::f10));
    ASSERT_FALSE(services().messages().asked.empty());
    EXPECT_EQ(services().messages().asked.back().text, "Exportação realizada com sucesso.");
  }));
  EXPECT_TRUE(called("ExpParam"));
  EXPECT_EQ(database()->query("SELECT 1 FROM PARAMPLANEJA WHERE CDFILIAL = '0006' AND QTDIAVALPRODA = 9").rows.size(),
            1u);
}

// A server that cannot be reached: the opening shows why and leaves no
// dialog behind.
TEST_F(ExportDialog, AnUnreachableServerIsReportedAndNoDialogStays) {
  host::context().webUrl = "inproc:nenhum-servidor";
  bool opened = false;
  EXPECT_FALSE(withDialog([&](TfrmExpParam&) { opened = true; }));
  EXPECT_FALSE(opened);
  ASSERT_EQ(services().errors().errors.size(), 1u);
  EXPECT_NE(services().errors().errors[0].find("PLA01900.rdmParamPla"), std::string::npos)
      << services().errors().errors[0];
  app().processReleases();
  EXPECT_EQ(frmExpParam, nullptr);
  EXPECT_EQ(Screen::cursor(), Cursor::Default);
}

// From the screen on page "Filial" of branch 0004, the export button and
// the menu item open the dialog for that branch.
TEST_F(ExportDialog, TheScreensExportCommandOpensTheDialogForTheFilterBranch) {
  TfrmParamPla& screen = open();
  ASSERT_TRUE(Input::selectTab(*screen.pgcPadrao, *screen.tshFilial));
  ASSERT_TRUE(Input::replaceText(*screen.medCdFilial, "4"));
  ASSERT_TRUE(Input::focus(*screen.dbeCdNutriente1));
  ASSERT_TRUE(screen.sbtExpParam->enabled());
  const std::string branchName = screen.edtNmFilial->text();
  for (const bool menu : {false, true}) {
    std::string code, name;
    app().setModalLoop([&](Form& form) {
      auto& d = dynamic_cast<TfrmExpParam&>(form);
      code = d.medCdFilial->text();
      name = d.edtNmFilial->text();
      Input::closeForm(form);
    });
    EXPECT_TRUE(menu ? Input::clickMenu(*screen.mnuExpParam) : Input::click(*screen.sbtExpParam));
    EXPECT_EQ(code, kSource);
    EXPECT_EQ(name, branchName);
    EXPECT_FALSE(name.empty());
  }
  EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace pp
