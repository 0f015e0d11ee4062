// plaparam-read-answers --db TARGET: the answer of every read the screen
// makes, for a central kitchen, a branch and the general tabs, one after the
// other on standard output. Run by two builds on the same database (the
// large demo, SQLite or PostgreSQL), its outputs must be byte for byte the
// same: a change of the read paths that changes an answer shows in a diff.
#include <iostream>
#include <string>
#include <vector>

#include "net/rpc_message.h"
#include "server/embedded.h"
#include "server/rules/rules.h"

int main(int argc, char** argv) {
  using namespace pp;
  if (argc != 3 || std::string(argv[1]) != "--db") {
    std::cerr << "uso: plaparam-read-answers --db ARQUIVO|CONEXAO\n";
    return 2;
  }
  server::rules::install();
  server::EmbeddedServer server(argv[2], "read-answers", 1);
  struct Read {
    const char* method;  // of the screen's object, or named in full
    VariantArray args;
  };
  std::vector<Read> reads = {
      {"GetParamGeral", {}},
      {"GetNDPCAL", {}},
      {"GetSinaSafra", {}},
      {"GetMensAprovCard", {}},
      {"GetMsgCardBloq", {}},
      {"GetAvaliacaoVet", {}},
      {"GetParametros", {}},
      {"getAgrupProd", {"T"}},
      {"GetGrupServ", {"T"}},
      {"GetDiretorio", {"PLA05100"}},
      {"getGrupoOper", {VariantArray{"GRUP", "SBTP", "ARRV"}, "000"}},
      {"getTipoReti", {0}},
      {"getTipoReti", {2}},
      {"GetCustoDefault", {"06", "pt"}},
      {"GetCustoIndice", {"03", "PT"}},
      {"Cus.rdmCustProd.ListaTipoCusto", {}},
  };
  for (const char* branch : {"0001", "0002", "2500", "5000"}) {
    const std::string b = branch;
    for (const char* method : {"GetPesqFilial", "GetcardDesc", "GetConsumo", "GetServPratEquiv", "GetUnidMedFili",
                               "GetUtilRetiMere", "GetMetaRISL", "getProdNAlt", "getParamFiliPdr", "GetExpPerfis"})
      reads.push_back({method, {b}});
    reads.push_back({"GetParamPlaneja", {b, "POR"}});
    reads.push_back({"GetServico", {b, "N"}});
    reads.push_back({"GetServico", {b, "T"}});
    reads.push_back({"GetTipoOper", {"S", "T"}});
  }
  for (const Read& r : reads)
    std::cout << "== " << r.method << "\n"
              << server.service().handle(net::encodeRequest(1,
                                                            std::string(r.method).find('.') == std::string::npos
                                                                ? std::string("PLA01900.rdmParamPla.") + r.method
                                                                : r.method,
                                                            r.args))
              << "\n";
  return 0;
}
