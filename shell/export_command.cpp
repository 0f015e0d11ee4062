// The screen's export command: the button and the menu item open the export
// dialog for the branch in the filter. When the command is enabled is the
// screen's command state (Habilita).
#include "shell/Cli_pla01900.h"

#include "export/Cli_pla01901.h"
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/menu.h"

namespace pp {

void TfrmParamPla::sbtExpParamClick(Component& /*sender*/) { CriaExpParam(medCdFilial->text(), edtNmFilial->text()); }

void TfrmParamPla::ligaExportacao() {
  sbtExpParam->onClick = [this](Control& sender) { sbtExpParamClick(sender); };
  mnuExpParam->onClick = [this](MenuItem& sender) { sbtExpParamClick(sender); };
}

}  // namespace pp
