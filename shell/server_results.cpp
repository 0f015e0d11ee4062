#include "shell/server_results.h"

#include "core/errors.h"
#include "data/client_dataset.h"
#include "host/consiste.h"

namespace pp {

void carregaPacote(ClientDataSet& ds, const Variant& result) {
  Consiste::CheckResultServ(result, true, 0);
  if (!result.isPacket()) throw Error("Resposta inesperada do servidor de aplicação para " + ds.name() + ".");
  ds.setData(*result.asPacket());
}

VariantArray resultadoLista(const Variant& result, std::size_t elements) {
  Consiste::CheckResultServ(result, true, 0);
  if (!result.isArray() || result.asArray().size() < elements)
    throw Error("Resposta inesperada do servidor de aplicação.");
  return result.asArray();
}

void carregaElemento(ClientDataSet& ds, const VariantArray& list, std::size_t index) {
  carregaPacote(ds, list.at(index));
}

}  // namespace pp
