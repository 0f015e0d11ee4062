// The branch filter panFiltro on page "Filial": entering it drops what was
// loaded for the previous branch; leaving it validates the code and gets
// the branch's layout and services ready.
#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/menu.h"
#include "forms/panels.h"
#include "forms/spinedit.h"
#include "host/adoibquery.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/valida_filial.h"
#include "shell/Cli_pla01900.h"

namespace pp {

// Carries a change of branch through the focus events of the filter. Entering detaches and closes
// the old branch's data, each change of the code clears the name and blocks export, leaving the
// code checks it, and leaving the panel attaches dtsParamPlaneja again and reopens qryFilial. The
// planning record itself is not loaded here: cdsParamPlaneja stays closed until carregaFilial
// runs.
void TfrmParamPla::panFiltroEnter(Control&) {
  // Entering the panel through another control skips this block, but the clearing after it still
  // runs.
  if (medCdFilial->focused() && dataSetPadrao()) {
    dataSetPadrao()->close();
    for (ComboBox* c : {cbbComensais, cbbTipoCustReal, cbbTipoCustoCard}) c->setItemIndex(-1);
    cdsDiretorio->close();
    medDiretorio->setText("");
    cbbTpRetiPadr->setItemIndex(-1);
    cbbTipoCust->setItemIndex(-1);
    // set by the program: their click handlers do not run
    auto custoClick = std::move(chkCusto->onClick);
    auto referClick = std::move(rbtRefer->onClick);
    // A moved-from handler is not guaranteed to be empty, so it is set to null explicitly.
    chkCusto->onClick = nullptr;
    rbtRefer->onClick = nullptr;
    chkCusto->setChecked(false);
    rbtRefer->setChecked(true);
    // chkCusto was just cleared, so both reference buttons end up disabled.
    rbtRefer->setEnabled(chkCusto->checked());
    rbtReferCard->setEnabled(chkCusto->checked());
    chkCusto->onClick = std::move(custoClick);
    rbtRefer->onClick = std::move(referClick);
  }
  Habilita(kNenhumComando);
  // With ModuFili the branch code is locked, so the consumption data still belongs to the same
  // branch.
  if (!Vindmar::ModuFili()) cdsConsumo->close();
  edtServReti->setText("");
  dtsParamPlaneja->setDataSet(nullptr);
  cdsUnidMedidaFili->close();
  cdsParamPlaneja->close();
  for (Edit* e :
       {edtNmNutriente1, edtNmNutriente2, edtNmNutriente3, edtNmNutriente4, edtNmSaiTipoOper, edtNmEntTipoOper})
    e->setText("");
  for (SpinEdit* s : {speDias, speDiasCong, speDiasResf}) s->setValue(0);
  for (ClientDataSet* ds : {cdsLibCard, cdsCustMaxMinCard, cdsGrTipoPrRI, cdsGrTipoPrSL, cdsPesoMetaRISL,
                            cdsUtilRetiMere, cdsProdNAlt, cdsPercAcres})
    ds->close();
}

void TfrmParamPla::medCdFilialEnter(Control&) {
  // Habilita also refuses export while the code has the focus, so the command returns only with a
  // later Habilita.
  mnuExpParam->setEnabled(false);
  sbtExpParam->setEnabled(false);
  dckCopiaServ->setEnabled(false);
}

void TfrmParamPla::medCdFilialChange(Control&) {
  edtNmFilial->setText("");
  mnuExpParam->setEnabled(false);
  sbtExpParam->setEnabled(mnuExpParam->enabled());
  dckCopiaServ->setEnabled(false);
}

void TfrmParamPla::medCdFilialExit(Control&) {
  try {
    const std::string code = Consiste::Ajusta(medCdFilial->text(), 4);
    // The code is written before the name, because medCdFilialChange clears the name.
    if (code != medCdFilial->text()) medCdFilial->setText(code);
    const std::string name = Consiste::ValidaFilial(code, Vindmar::Operador(), false);
    if (edtNmFilial->text() != name) edtNmFilial->setText(name);
    qryCentral->close();
    qryCentral->paramByName("P_CDCENTRAL").setAsString(code);
    qryCentral->open();
    // Outside modules 56 and 76 a row found here leaves dckCopiaServ as it was, which is disabled
    // since the code was entered.
    if (qryCentral->isEmpty())
      dckCopiaServ->setEnabled(false);
    else if (Geral::ModuloAtiv() == 56 || Geral::ModuloAtiv() == 76)
      dckCopiaServ->setEnabled(true);
  } catch (...) {
    // The focus goes back to the code, and the error is passed on.
    if (medCdFilial->canFocus() && !medCdFilial->focused()) medCdFilial->setFocus();
    throw;
  }
}

void TfrmParamPla::panFiltroExit(Control&) {
  dtsParamPlaneja->setDataSet(cdsParamPlaneja);
  qryFilial->close();
  qryFilial->paramByName("P_CDFILIAL").setAsString(branchCode());
  qryFilial->paramByName("P_TCDFILIAL").setAsString("");
  // Has to be open before layoutConsumoPadrao, which reads IDFILCENTPME from it.
  qryFilial->open();
  layoutConsumoPadrao();
  carregaServicos();
}

// The menu type of the consumption defaults is shown only for a central
// kitchen of the school-meal modules.
void TfrmParamPla::layoutConsumoPadrao() {
  const bool central = (Geral::ModuloAtiv() == 56 || Geral::ModuloAtiv() == 76) && !qryFilial->isEmpty() &&
                       qryFilial->fieldByName("IDFILCENTPME").asString() == "S";
  panTpCardFix->setVisible(central);
  panTpCardPer->setVisible(central);
  // The taller boxes push down what lies below, with a gap of 10 kept: 148 + 111 = 259 with the
  // next group at 269, or 120 + 80 = 200 with it at 210.
  grbConsFixo->setHeight(central ? 111 : 80);
  grbConsPerc->setHeight(central ? 111 : 80);
  grbConsPerc->setTop(central ? 148 : 120);
  rgpRateioRetGer->setTop(central ? 269 : 210);
  dckSaldoEstRG->setTop(central ? 336 : 282);
}

}  // namespace pp
