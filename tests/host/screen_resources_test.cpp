// The screens' own resources extend the host's base forms: every
// `inherited` block finds its base component and every host class loads.
#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/label.h"
#include "forms/resource/loader.h"
#include "forms/resource/typed_access.h"
#include "host/btn_pesquisa.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/padrao_grid.h"
#include "host/roti_geral.h"

namespace pp {
namespace {

// The base constructor runs first, so the components that the screen's `inherited` blocks refer to
// already exist when this resource is loaded over them.
struct ParamPlaOnBase : TfrmPadraoGrid {
  explicit ParamPlaOnBase(Component* owner) : TfrmPadraoGrid(owner) {
    resource::loadResource(*this, "frmParamPla.dfm");
  }
};

// The same layering on the routine base form: base components first, then the dialog's resource.
struct ExpParamOnBase : TfrmRotiGeral {
  explicit ExpParamOnBase(Component* owner) : TfrmRotiGeral(owner) { resource::loadResource(*this, "frmExpParam.dfm"); }
};

TEST(ScreenResources, ThePlanningScreenLoadsOverTheBaseGridForm) {
  Application app;
  auto& form = app.createForm<ParamPlaOnBase>();
  // The label and message tables are members of the base form, but the caption and the msgPadrao
  // table come from the screen's resource.
  EXPECT_EQ(form.lblCodTela->caption(), "PLA01900");
  EXPECT_EQ(form.msgPadrao->messages(), "msgPadrao_pla01900.msg");
  EXPECT_FALSE(form.msgMensagensPadroes->msg("Excl").empty());
  // Components that the base does not declare as members are fetched by name and type through
  // bind.
  auto& sbtFilial = resource::bind<TBtnPesquisa>(form, "sbtFilial");
  EXPECT_EQ(sbtFilial.title(), "Filial");
  // These links name other components in the resource, so a non-null value shows that the
  // references were resolved after loading.
  EXPECT_NE(sbtFilial.dataSource(), nullptr);
  EXPECT_NE(sbtFilial.associate(), nullptr);
  EXPECT_EQ(resource::bind<TNetConnection>(form, "netEstoque").serverName(), "Est00000.rdmEstoque");
}

TEST(ScreenResources, TheExportDialogLoadsOverTheBaseRoutineForm) {
  Application app;
  auto& dialog = app.createForm<ExpParamOnBase>();
  EXPECT_EQ(dialog.lblCodTela->caption(), "PLA01901");
  EXPECT_FALSE(dialog.msgPadrao->msg("SUCESSO").empty());
  EXPECT_EQ(resource::bind<TNetConnection>(dialog, "netExpParam").serverName(), "PLA01900.rdmParamPla");
}

}  // namespace
}  // namespace pp
