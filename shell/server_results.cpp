/*
 * Unpacks server answers in a fixed order: error check, shape check, then a move into the data set
 * or list.
 */
#include "shell/server_results.h"

#include <utility>

#include "core/errors.h"
#include "core/packet.h"
#include "data/client_dataset.h"
#include "host/consiste.h"

namespace pp {

void carregaPacote(ClientDataSet& ds, Variant result) {
  // Comes before the shape test, so a server error is raised as itself, not as an unexpected
  // answer.
  Consiste::CheckResultServ(result, true, 0);
  if (!result.isPacket()) throw Error("Resposta inesperada do servidor de aplicação para " + ds.name() + ".");
  ds.setData(takePacket(std::move(result)));
}

VariantArray resultadoLista(Variant result, std::size_t elements) {
  Consiste::CheckResultServ(result, true, 0);
  if (!result.isArray() || result.asArray().size() < elements)
    throw Error("Resposta inesperada do servidor de aplicação.");
  return std::move(result.asArray());
}

// Moves the element out, so load an index once.
void carregaElemento(ClientDataSet& ds, VariantArray& list, std::size_t index) {
  carregaPacote(ds, std::move(list.at(index)));
}

}  // namespace pp
