// The lists the screen fills from the application server, against the real
// server objects over a demo database: every packet loads into the fields
// the resources declare, and the buttons that search them write their pick.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "db/connection.h"
#include "export/Cli_pla01901.h"
#include "forms/application.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/btn_pesquisa.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "host/search_service.h"
#include "module/tela_param_pla.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "shell/Cli_pla01900.h"
#include "test_database.h"

namespace pp {
namespace {

// Each test gets its own seeded server and a screen made directly with createForm, not through
// CriaParamPla. The tests fetch packets with call(), load them into the datasets themselves and
// then compare fields or press the form's buttons.
class ServerLists : public ::testing::Test {
 protected:
  void SetUp() override {
    PP_OPEN_TEST_DATABASE(target, test::kSqlite);
    static int n = 0;
    server_ = std::make_unique<server::EmbeddedServer>(target, "screen-lists-" + std::to_string(++n));
    {
      // The block gives the pooled connection back as soon as the seeding ends, before the screen
      // starts to use the server.
      auto lease = server_->pool().acquire();
      server::seedDemo(*lease, server::DemoScale::small());
    }
    host::HostContext ctx;
    ctx.webUrl = server_->host();                 // where the connections' BeforeConnect points them
    ctx.database = db::Connection::open(target);  // the suite's tables, for the local lookups
    ctx.webUrl = server_->host();
    // The context must be installed before the form is created, since the form's connections take
    // the server address from it when they connect.
    host::setContext(std::move(ctx));
    search_ = std::make_shared<host::ScriptedSearch>();
    host::setSearchService(search_);
    form_ = &app_.createForm<TfrmParamPla>(registraAbas);
    form_->netParamPla->setHost(server_->host());
    form_->showForm();
  }
  // The search service is global, so it is cleared to keep this test's scripted picks from
  // reaching the next one.
  void TearDown() override { host::setSearchService(nullptr); }

  Variant call(TNetConnection& net, const std::string& method, VariantArray args) {
    return net.appServer().call(method, args);
  }

  // Members are destroyed in reverse order, so app_ goes before server_ and the server outlives
  // the application that calls it.
  std::unique_ptr<server::EmbeddedServer> server_;
  Application app_;
  ScriptedServices services_;
  std::shared_ptr<host::ScriptedSearch> search_;
  TfrmParamPla* form_ = nullptr;
};

TEST_F(ServerLists, PacketsLoadIntoTheDeclaredFields) {
  TfrmExpParam& exp = app_.createForm<TfrmExpParam>();
  exp.netExpParam->setHost(server_->host());
  struct Case {
    ClientDataSet* dataSet;
    TNetConnection* net;
    const char* method;
    VariantArray args;
  };
  const Case cases[] = {
      {form_->cdsServico, form_->netParamPla, "GetServico", {Variant("0001"), Variant("M")}},
      {form_->cdsTipoOper, form_->netParamPla, "GetTipoOper", {Variant("S"), Variant("T")}},
      {form_->cdsGrupServ, form_->netParamPla, "GetGrupServ", {Variant("T")}},
      {form_->cdsAgrupProd, form_->netParamPla, "getAgrupProd", {Variant("T")}},
      {form_->cdsMensAprovCard, form_->netParamPla, "GetMensAprovCard", {}},
      {exp.cdsParametros, exp.netExpParam, "GetParametros", {}},
      {exp.cdsPesqFilial, exp.netExpParam, "GetPesqFilial", {Variant("0001")}},
  };
  for (const Case& c : cases) {
    const Variant answer = call(*c.net, c.method, c.args);
    ASSERT_TRUE(answer.isPacket()) << c.method << ": " << answer.toString();
    // The packet is only referred to inside answer, so answer must stay alive until the checks of
    // this round are done.
    const DataPacket& packet = *answer.asPacket();
    ASSERT_NO_THROW(c.dataSet->setData(packet)) << c.method;
    EXPECT_FALSE(c.dataSet->isEmpty()) << c.method;
    // Walks the declared fields, not the packet's columns: a column without a field is accepted,
    // but a field without a column fails. Text sizes must be equal, so a field of 40 over a column
    // of 50 fails even when the data would fit.
    for (int i = 0; i < c.dataSet->fieldCount(); ++i) {
      const Field& f = c.dataSet->field(i);
      const FieldDef* column = packet.field(f.fieldName());
      ASSERT_NE(column, nullptr) << c.method << "." << f.fieldName();
      if (f.dataType() == FieldType::Text || f.dataType() == FieldType::FixedText) {
        EXPECT_EQ(f.size(), column->size) << c.method << "." << f.fieldName();
      }
    }
  }
  // the day messages stand in their index order, the most days first
  ClientDataSet& days = *form_->cdsMensAprovCard;
  // Equal neighbours are allowed: 10, 5, 5, 1 passes, while 5 followed by 10 fails.
  days.first();
  double previous = days.fieldByName("QTDIAMENS").asFloat();
  for (days.next(); !days.eof(); days.next()) {
    EXPECT_LE(days.fieldByName("QTDIAMENS").asFloat(), previous);
    previous = days.fieldByName("QTDIAMENS").asFloat();
  }
}

// The operation-type, service and product-grouping searches run over the
// server's lists; a pick edits the current record and fills code and name.
TEST_F(ServerLists, OperationTypeServiceAndGroupingPicksFillCodeAndName) {
  ClientDataSet& branch = *form_->cdsParamPlaneja;
  // This answer is an array whose first element is the branch's packet; GetParamGeral further down
  // answers with a packet directly.
  branch.setData(
      *call(*form_->netParamPla, "GetParamPlaneja", {Variant("0001"), Variant("PT")}).asArray()[0].asPacket());
  ASSERT_FALSE(branch.isEmpty());
  // The record was loaded by hand, so the data source is pointed at it by hand too.
  form_->dtsPadrao->setDataSet(&branch);
  ASSERT_TRUE(Input::selectTab(*form_->pgcPadrao, *form_->tshFilial));
  form_->pgcPlanejFili->setActivePage(form_->tshProducaoDistribucao);  // no branch chosen: no navigation
  form_->medCdFilial->setText("0001");  // an edit of the record asks the host about this branch
  // The pick is queued before the click that runs the search. The list stays on the picked row, so
  // the expected code and name are read from cdsTipoOper instead of being written out here.
  search_->pickRow(0);
  ASSERT_TRUE(Input::click(*form_->btnPesqSaiTipoOper));
  EXPECT_EQ(search_->last().title, "Tipo de Operação");
  ASSERT_EQ(search_->last().columns.size(), 2u);
  EXPECT_EQ(search_->last().columns[0].label, "Código");
  EXPECT_EQ(branch.state(), DataSetState::Edit);
  EXPECT_EQ(branch.fieldByName("CDTPDISTRSAID").asString(), form_->cdsTipoOper->fieldByName("CDTIPOOPER").asString());
  EXPECT_EQ(form_->edtNmSaiTipoOper->text(), form_->cdsTipoOper->fieldByName("NMTIPOOPER").asString());
  EXPECT_EQ(form_->cdsTipoOper->fieldByName("IDENTRSAIDOP").asString(), "S");
  // Leaves the edit, so that the next check of Edit proves that the service button started one of
  // its own.
  branch.cancel();

  // the automatic-withdrawal service among the services of the branch in the filter
  form_->pgcPlanejFili->setActivePage(form_->tshPlanejamento);  // no navigation: no branch chosen
  search_->pickRow(1);
  ASSERT_TRUE(Input::click(*form_->btnServReti));
  EXPECT_EQ(search_->last().title, "Serviço");
  EXPECT_EQ(branch.state(), DataSetState::Edit);
  EXPECT_EQ(form_->cdsServico->fieldByName("CDFILIAL").asString(), "0001");
  EXPECT_EQ(branch.fieldByName("CDSERVRETPME").asString(), form_->cdsServico->fieldByName("CDSERVFILI").asString());
  EXPECT_EQ(form_->edtServReti->text(), form_->cdsServico->fieldByName("NMSERVICO").asString());
  branch.cancel();

  ClientDataSet& geral = *form_->cdsParamGeral;
  geral.setData(*call(*form_->netParamPla, "GetParamGeral", {}).asPacket());
  form_->pgcPadrao->setActivePage(form_->tshPadrao);
  form_->pgcPlanejGeral->setActivePage(form_->tshCardapio);
  search_->pickRow(1);
  ASSERT_TRUE(Input::click(*form_->btnPesqAgrupProd));
  EXPECT_EQ(geral.state(), DataSetState::Edit);
  EXPECT_EQ(geral.fieldByName("CDGRUPPROD").asString(), form_->cdsAgrupProd->fieldByName("CDGRUPPROD").asString());
  // Checked on its own because two empty names would also compare equal in the next line.
  EXPECT_FALSE(form_->edtNmAgrupProd->text().empty());
  EXPECT_EQ(form_->edtNmAgrupProd->text(), form_->cdsAgrupProd->fieldByName("NMGRUPPROD").asString());
}

}  // namespace
}  // namespace pp
