#include "branch/abas_filial.h"

#include <memory>

#include "branch/planejamento.h"
#include "branch/safra_cardapio.h"
#include "branch/risl.h"
#include "branch/mens_dia.h"
#include "branch/mens_semana.h"
#include "branch/mens_mes.h"
#include "branch/impo_efet.h"
#include "branch/requisicao.h"
#include "branch/req_prat.h"
#include "branch/config_prato.h"
#include "branch/dados_transp.h"
#include "branch/el_cardapio.h"
#include "branch/calc_cons_plan.h"
#include "branch/producao_distribuicao.h"
#include "branch/registro_filial.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void registraAbasFilial(TfrmParamPla& form) {
  form.registroFilial = std::make_shared<RegistroFilial>(form);
  form.registraAba(std::make_unique<TabPlanejamento>(form));
  form.registraAba(std::make_unique<TabSafra>(form));
  form.registraAba(std::make_unique<TabRISL>(form));
  form.registraAba(std::make_unique<TabDia>(form));
  form.registraAba(std::make_unique<TabSemana>(form));
  form.registraAba(std::make_unique<TabMes>(form));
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
