#include "host/context.h"

#include <stdexcept>

#include "host/net_connection.h"

namespace pp::host {

HostContext& context() {
  static HostContext ctx;
  return ctx;
}

// Every server connection of the session sends its token, unless it has one
// of its own, and declares the session's operator and host module.
void setContext(HostContext ctx) {
  TNetConnection::setDefaultToken(ctx.token);
  TNetConnection::setDefaultSession(ctx.operador, ctx.moduloAtiv ? std::to_string(ctx.moduloAtiv) : std::string());
  context() = std::move(ctx);
}

}  // namespace pp::host

namespace pp::Geral {
int ModuloAtiv() { return host::context().moduloAtiv; }
}  // namespace pp::Geral

namespace pp::Trad_utl {
std::string RetornaIdioma() { return host::context().idioma; }
}  // namespace pp::Trad_utl

namespace pp::Vindmar {

std::string WebURL() { return host::context().webUrl; }
int WebPort() { return host::context().webPort; }
std::string Operador() { return host::context().operador; }
std::string FiliProc() { return host::context().filiProc; }
bool ModuFili() { return host::context().moduFili; }

const host::CodePicture& DBPictObj(int kind) {
  switch (kind) {
    case pkProduto:
      return host::context().productPicture;
    case pkPrato:
      return host::context().dishPicture;
  }
  throw std::invalid_argument("tipo de máscara de código desconhecido: " + std::to_string(kind));
}

std::string DBPict(int kind) { return DBPictObj(kind).mask(); }

void AtualizaLocalCache(const std::vector<std::string>& tables) {
  auto& ctx = host::context();
  ctx.cacheRefreshes.push_back(tables);
  if (ctx.refreshLocalCache) ctx.refreshLocalCache(tables);
}

}  // namespace pp::Vindmar
