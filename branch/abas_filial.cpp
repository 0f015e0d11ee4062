/*
 * Fills the form in one pass: the shared branch record is stored first, then one object per tab is
 * built on the same form and handed over to it. Ownership of each tab moves to the form through
 * unique_ptr, while the record is held by shared_ptr.
 */
#include "branch/abas_filial.h"

#include <memory>

#include "branch/calc_cons_plan.h"
#include "branch/config_prato.h"
#include "branch/dados_transp.h"
#include "branch/el_cardapio.h"
#include "branch/impo_efet.h"
#include "branch/mensagem.h"
#include "branch/planejamento.h"
#include "branch/producao_distribuicao.h"
#include "branch/registro_filial.h"
#include "branch/req_prat.h"
#include "branch/requisicao.h"
#include "branch/risl.h"
#include "branch/safra_cardapio.h"
#include "forms/db/db_controls.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void registraAbasFilial(TfrmParamPla& form) {
  // Set before the first tab is built, so registroFilial is already there while the tab
  // constructors run.
  form.registroFilial = std::make_shared<RegistroFilial>(form);
  form.registraAba(std::make_unique<TabPlanejamento>(form));
  form.registraAba(std::make_unique<TabSafra>(form));
  form.registraAba(std::make_unique<TabRISL>(form));
  // One class serves three tabs; the instances differ only in the sheet, the menu item and the dbm
  // control they are given.
  form.registraAba(std::make_unique<TabMensagem>(form, *form.tshDia, form.mnuMsgDiario, *form.dbmCardaDia));
  form.registraAba(std::make_unique<TabMensagem>(form, *form.tshSemana, form.mnuMsgSemanal, *form.dbmCardaSem));
  form.registraAba(std::make_unique<TabMensagem>(form, *form.tshMes, form.mnuMsgMensal, *form.dbmCardaMes));
  form.registraAba(std::make_unique<TabImpoEfet>(form));
  form.registraAba(std::make_unique<TabRequisicao>(form));
  form.registraAba(std::make_unique<TabReqPrat>(form));
  form.registraAba(std::make_unique<TabConfigPrato>(form));
  form.registraAba(std::make_unique<TabDadosTransp>(form));
  form.registraAba(std::make_unique<TabElCardapio>(form));
  form.registraAba(std::make_unique<TabCalcConsPlan>(form));
  form.registraAba(std::make_unique<TabProducaoDistribucao>(form));
}

}  // namespace pp
