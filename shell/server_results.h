#pragma once
// Reading the application server's answers into the screen's data sets.
#include "core/variant.h"

namespace pp {

class ClientDataSet;

// A packet answer: checked (an error text is raised), then loaded.
void carregaPacote(ClientDataSet& ds, const Variant& result);
// An array answer: an error text is raised; element `index` must be a
// packet, which is loaded.
VariantArray resultadoLista(const Variant& result, std::size_t elements);
void carregaElemento(ClientDataSet& ds, const VariantArray& list, std::size_t index);

}  // namespace pp
