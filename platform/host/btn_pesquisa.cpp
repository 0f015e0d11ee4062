/*
 * Carries a click either to the button's own handler or through the search, where each step may
 * end the run early: a refused start, an empty list or a cancelled window.
 */
#include "host/btn_pesquisa.h"

#include "data/client_dataset.h"
#include "host/context.h"
#include "host/pesquisa.h"

namespace pp {

TBtnPesquisa::TBtnPesquisa(Component* owner) : SpeedButton(owner) { setFlat(true); }

void TBtnPesquisa::click() {
  if (onClick) {
    onClick(*this);
    return;
  }
  search();
}

void TBtnPesquisa::search() {
  bool proceed = true;
  if (onBeforePesq) onBeforePesq(*this, proceed);
  if (!proceed) return;
  ClientDataSet& dataSet = host::openForSearch(dataSource_, true);
  if (dataSet.isEmpty()) {
    host::showEmptyList(emptyError_);
    return;
  }
  host::SearchRequest request = host::searchRequest(dataSet, title_, false);
  // Every kind other than ptNenhum and ptPrato takes the product picture; with ptNenhum the
  // request keeps the picture it came with.
  if (pictType_ != PictType::ptNenhum)
    request.keyPicture =
        Vindmar::DBPictObj(pictType_ == PictType::ptPrato ? Vindmar::pkPrato : Vindmar::pkProduto).picture();
  request.completeLevels = pesqNivCompleto_;
  if (!host::pickRow(dataSet, std::move(request))) return;
  if (onAfterPesq) onAfterPesq(*this);
}

TButtonFlat::TButtonFlat(Component* owner) : SpeedButton(owner) { setFlat(true); }

}  // namespace pp
