#include "branch/calc_cons_plan.h"

#include <array>
#include <memory>

#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/panels.h"
#include "host/consiste.h"
#include "host/consiste_controls.h"
#include "host/lib00200.h"
#include "net/net_connection.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabCalcConsPlan::TabCalcConsPlan(TfrmParamPla& form) : AbaParamPla(form, *form.tshCalcConsPlan, form.mnuCalcConsPlan) {}

// --- the shell's rows for this tab

void TabCalcConsPlan::entrar() { tshCalcConsPlanEnter(); }
Control* TabCalcConsPlan::primeiroCampo() { return f.dbePorcAcres; }

bool TabCalcConsPlan::alterar() {
  if (f.cdsProdNAlt->active() && !f.cdsProdNAlt->isEmpty()) {
    f.Habilita(false, false, false, true, false);
    if (f.dbePorcAcres->canFocus()) f.dbePorcAcres->setFocus();
    f.cdsProdNAlt->edit();
  }
  return true;
}

bool TabCalcConsPlan::mudouEstado(bool) {
  const ClientDataSet* atual = f.dataSetPadrao();
  if (!atual || atual->name() != f.cdsProdNAlt->name() || f.cdsProdNAlt->state() != DataSetState::Edit) return false;
  f.somenteGravacao();
  Consiste::SetChildEnabled(*f.panFiltro, false);
  std::array<bool, 15> abas{};
  abas[13] = true;  // tshCalcConsPlan
  f.Habilita_aba(abas);
  return true;
}

// Both lists go in one call; the branch's default-branch copy of the
// increase percentage follows when it changed. A failed save keeps every
// change pending.
void TabCalcConsPlan::depoisConfirmar() {
  ClientDataSet& produtos = *f.cdsProdNAlt;
  ClientDataSet& percentual = *f.cdsPercAcres;
  auto deltaDe = [](ClientDataSet& ds) {
    return ds.active() && ds.changeCount() > 0 ? Variant(std::make_shared<DataPacket>(ds.delta())) : Variant();
  };
  VariantArray pacote{deltaDe(produtos), Variant()};
  if (f.dtsPercAcres->state() == DataSetState::Edit) percentual.post();
  pacote[1] = deltaDe(percentual);
  if (!pacote[0].isNull() || !pacote[1].isNull()) {
    Aguarde aguarde(&f, 1);
    try {
      VariantArray args{Variant(pacote)};
      const Variant result = f.netParamPla->appServer().call("setProdNAlt", args);
      if (!Consiste::EmptyString(result.toString())) Consiste::MensErro(result.toString());
      produtos.mergeChangeLog();
      percentual.mergeChangeLog();
      const VariantArray& depois = args[0].isArray() ? args[0].asArray() : pacote;
      if (depois.size() > 1 && !depois[1].isNull()) {
        if (!f.netEstoque->connected()) f.netEstoque->setConnected(true);
        try {
          Lib00200::AtualizaFilialPadrao(*f.netEstoque, f.branchCode(), "PARAMFILIAL", "", "");
        } catch (...) {
          f.netEstoque->setConnected(false);
          throw;
        }
        f.netEstoque->setConnected(false);
      }
    } catch (...) {
      // Nothing was saved: the changes stay pending and the tab stays in
      // its edit, so confirm can be tried again or cancel drop them.
      if (produtos.active() && produtos.state() == DataSetState::Browse) produtos.edit();
      throw;
    }
  }
  f.Habilita_Pagina(*f.dtsPadrao);
  Consiste::SetChildEnabled(*f.panFiltro, true);
  habilitaQuarto();
}

bool TabCalcConsPlan::cancelar() {
  if (f.cdsProdNAlt->active() && f.cdsProdNAlt->state() == DataSetState::Browse) f.cdsProdNAlt->edit();
  f.confirmaCancelamento();
  Consiste::SetChildEnabled(*f.panFiltro, true);
  f.Habilita_aba(todasAsAbas());
  for (ClientDataSet* ds : {f.cdsProdNAlt, f.cdsPercAcres}) {
    if (ds->editing()) ds->cancel();
    if (ds->active()) ds->cancelUpdates();
  }
  return true;
}

void TabCalcConsPlan::depoisCancelar() { habilitaQuarto(); }

void TabCalcConsPlan::verificar() {
  tshCalcConsPlanEnter();
  f.Habilita(false, true, false, f.dbgProdNAlter->focused(), true);
}

void TabCalcConsPlan::tshCalcConsPlanEnter() {
  Aguarde aguarde(&f, 6);
  f.dtsPadrao->setDataSet(f.cdsProdNAlt);
  VariantArray list =
      resultadoLista(f.netParamPla->appServer().call("getProdNAlt", {Variant(f.branchCode())}), 2);
  carregaElemento(*f.cdsProdNAlt, list, 0);
  carregaElemento(*f.cdsPercAcres, list, 1);
}

void TabCalcConsPlan::habilitaQuarto() {
  f.habilitaComando(TfrmPadraoGrid::Comando::Localizar, f.cdsProdNAlt->active() && !f.cdsProdNAlt->isEmpty());
}

// --- the tab's own handlers

}  // namespace pp
