#pragma once
// A second operator at another workstation: its own connection to the same
// application server, reading a list and saving its changes the way the
// screen does, so a test can change a row under the screen's feet.
#include <functional>
#include <memory>
#include <string>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "host/net_connection.h"
#include "server/embedded.h"

namespace pp::test {

class OutroOperador {
 public:
  explicit OutroOperador(server::EmbeddedServer& server) {
    net_.setServerName("PLA01900.rdmParamPla");
    net_.setHost(server.host());
  }

  // Reads the list with `leitura`, lets `altera` change it (the data set
  // browsing on its first row) and saves the delta with `gravacao`;
  // answers the server's text ("" when stored).
  std::string altera(const std::string& leitura, const std::string& gravacao,
                     const std::function<void(ClientDataSet&)>& altera) {
    ClientDataSet ds("cdsOutroOperador");
    const Variant lido = net_.appServer().call(leitura);
    ds.setData(*lido.asPacket());
    altera(ds);
    const Variant r = net_.appServer().call(gravacao, {Variant(std::make_shared<DataPacket>(ds.delta()))});
    return r.isText() ? r.asText() : r.toString();
  }

 private:
  TNetConnection net_;
};

}  // namespace pp::test
