#pragma once
// Reading the application server's answers into the screen's data sets.
#include "core/variant.h"

namespace pp {

class ClientDataSet;

// A packet answer: checked (an error text is raised), then loaded.
void carregaPacote(ClientDataSet& ds, Variant result);
// An array answer of at least `elements` elements (an error text is
// raised); then element `index`, which must be a packet, is loaded (moved
// out of the list, so a large answer is not copied).
VariantArray resultadoLista(Variant result, std::size_t elements);
void carregaElemento(ClientDataSet& ds, VariantArray& list, std::size_t index);

}  // namespace pp
