/*
 * Creates the six tabs of the page and hands their ownership to the screen. The order of the calls
 * is the order of registration, so a new tab is inserted where it should stand.
 */
#include "general/abas_geral.h"

#include <memory>

#include "general/avaliacao_vet.h"
#include "general/cardapio.h"
#include "general/grupo_operador.h"
#include "general/msg_aviso.h"
#include "general/ndpcal.h"
#include "general/sin_safra.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void registraAbasGeral(TfrmParamPla& form) {
  form.registraAba(std::make_unique<TabCardapio>(form));
  form.registraAba(std::make_unique<TabNDPCAL>(form));
  form.registraAba(std::make_unique<TabSinSafra>(form));
  form.registraAba(std::make_unique<TabGrupoOperador>(form));
  form.registraAba(std::make_unique<TabMsgAviso>(form));
  form.registraAba(std::make_unique<TabAvaliacaoVet>(form));
}

}  // namespace pp
