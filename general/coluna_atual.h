#pragma once
// The field a grid's selected column shows, as the grid rules of the
// tabs of page "Geral" test it.
#include <string>

#include "data/field.h"
#include "forms/grid/dbgrid.h"

namespace pp {

// The field name of the selected column ("" when none).
inline std::string campoAtual(const DBGrid& grid) {
  const Field* campo = grid.selectedField();
  return campo ? campo->fieldName() : std::string();
}

}  // namespace pp
