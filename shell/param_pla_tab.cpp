#include "shell/param_pla_tab.h"

#include "forms/buttons.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

AbaParamPla::AbaParamPla(TfrmParamPla& form, TabSheet& sheet, MenuItem* menu) : f(form), sheet_(sheet), menu_(menu) {}

AbaParamPla::~AbaParamPla() = default;

bool AbaParamPla::geral() const { return sheet_.parent() == f.pgcPlanejGeral; }

bool AbaParamPla::ativa() const { return f.abaAtiva() == this; }

void AbaParamPla::excluir() { f.TfrmPadraoGrid::sbtExcluirClick(*f.sbtExcluir); }

}  // namespace pp
