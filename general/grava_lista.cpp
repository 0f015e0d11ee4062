/*
 * Sends the pending delta of a data set to a named server method and raises when the server
 * refuses it, so true means that the changes were sent and accepted.
 */
#include "general/grava_lista.h"

#include <memory>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "host/consiste.h"
#include "host/net_connection.h"

namespace pp {

bool enviaAlteracoes(TNetConnection& net, ClientDataSet& ds, const char* method) {
  if (ds.changeCount() == 0) return false;
  const Variant result = net.appServer().call(method, {Variant(std::make_shared<DataPacket>(ds.delta()))});
  Consiste::CheckResultServ(result, true, 0);
  if (result.isText() && !Consiste::EmptyString(result.asText())) Consiste::MensErro(result.asText());
  return true;
}

}  // namespace pp
