/*
 * Default behaviour shared by the tabs, plus a helper that puts the focus on one column of a grid.
 */
#include "shell/param_pla_tab.h"

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/grid/dbgrid.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

AbaParamPla::AbaParamPla(TfrmParamPla& form, TabSheet& sheet, MenuItem* menu) : f(form), sheet_(sheet), menu_(menu) {}

AbaParamPla::~AbaParamPla() = default;

bool AbaParamPla::geral() const { return sheet_.parent() == f.pgcPlanejGeral; }

bool AbaParamPla::ativa() const { return f.abaAtiva() == this; }

// The qualified call runs the base form's handler directly, without virtual dispatch.
void AbaParamPla::excluir() { f.TfrmPadraoGrid::sbtExcluirClick(*f.sbtExcluir); }

void focaColuna(DBGrid& grid, const char* field) {
  if (grid.canFocus() && !grid.focused()) grid.setFocus();
  DataSource* source = grid.dataSource();
  // A missing source, data set or field leaves the selected column alone.
  ClientDataSet* ds = source ? source->dataSet() : nullptr;
  if (Field* f = ds ? ds->findField(field) : nullptr) grid.setSelectedField(f);
}

}  // namespace pp
