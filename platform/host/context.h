#pragma once
// What the host application tells a module about the session it runs in: the
// server, the operator, the branch being processed, the interface language,
// the active host module and the code pictures of products and dishes. The
// host application (or a test) fills one context; the unit functions below are
// the only way module code reads these values.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/picture.h"

namespace pp::db {
class Connection;
}

namespace pp::host {

struct HostContext {
  std::string webUrl = "127.0.0.1";  // application server host
  int webPort = 8211;                // application server port
  std::string token;                 // application server access token
  std::string operador;              // operator login (OPERADOR.CDOPERADOR)
  std::string filiProc;              // branch being processed; empty: none
  bool moduFili = false;             // the host locks the branch choice
  int moduloAtiv = 0;                // number of the active host module
  std::string idioma = "PT";         // interface language code

  CodePicture productPicture = CodePicture::standardProduct();
  CodePicture dishPicture = CodePicture::standardDish();

  // The suite's database, on which the host's dialect queries run.
  std::shared_ptr<db::Connection> database;

  // Refreshes the host's local copy of the named tables. Every request is
  // also recorded in `cacheRefreshes`, oldest first.
  std::function<void(const std::vector<std::string>&)> refreshLocalCache;
  std::vector<std::vector<std::string>> cacheRefreshes;
};

// The context of the running host. Tests replace it with `setContext`.
HostContext& context();
void setContext(HostContext ctx);

}  // namespace pp::host

namespace pp::Geral {
int ModuloAtiv();
}

namespace pp::Trad_utl {
std::string RetornaIdioma();
}

namespace pp::Vindmar {

std::string WebURL();
int WebPort();
std::string Operador();
std::string FiliProc();
bool ModuFili();

// Picture kinds: 0 products, 1 dishes.
constexpr int pkProduto = 0;
constexpr int pkPrato = 1;

// Edit mask of the code picture of `kind` ("99.99.999;0;_").
std::string DBPict(int kind);
// The picture itself: levels, widths, mask.
const host::CodePicture& DBPictObj(int kind);

// Asks the host to refresh its local copy of the named tables.
void AtualizaLocalCache(const std::vector<std::string>& tables);

}  // namespace pp::Vindmar
