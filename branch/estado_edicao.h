#pragma once
// The state changes of a tab's own data set that come from the user's
// editing, told apart from a load or a close (which pass through Inactive):
// a reload must not unlock a screen held in its edit state, nor lock one
// that is browsing.
#include "data/client_dataset.h"

namespace pp {

class EstadoEdicao {
 public:
  // Records `atual`; true when the change is neither an open nor a close.
  bool mudou(DataSetState atual) {
    const DataSetState anterior = ultimo_;
    ultimo_ = atual;
    return anterior != DataSetState::Inactive && atual != DataSetState::Inactive;
  }

 private:
  DataSetState ultimo_ = DataSetState::Inactive;
};

}  // namespace pp
