/*
 * Turns counts and single changes into Portuguese text for the preview, using the screen's
 * captions and falling back to the field or table name in the change when there is none.
 */
#include "visualizacao/resumo.h"

#include "visualizacao/legendas.h"

namespace pp {

std::string formataNumero(std::int64_t n) {
  const std::string digitos = std::to_string(n < 0 ? -n : n);
  std::string saida;
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    // A dot goes in when the digits still to come are a multiple of three: in 4998, i = 1 leaves
    // three, giving 4.998. The test i > 0 keeps 120 from starting with a dot.
    if (i > 0 && (digitos.size() - i) % 3 == 0) saida += '.';
    saida += digitos[i];
  }
  return n < 0 ? "-" + saida : saida;
}

namespace {

std::string conta(std::int64_t n, const char* um, const char* varios) {
  return formataNumero(n) + " " + (n == 1 ? um : varios);
}

// The first column of a row text ("CDFILIAL=0002; CDTIPOPRAT=01") that
// belongs to a list of the screen names the list.
std::string listaDaLinha(const Legendas& legendas, const std::string& linha) {
  std::size_t at = 0;
  while (at < linha.size()) {
    const std::size_t eq = linha.find('=', at);
    if (eq == std::string::npos) break;
    const std::string lista = legendas.lista(linha.substr(at, eq - at));
    if (!lista.empty()) return lista;
    const std::size_t next = linha.find("; ", eq);
    if (next == std::string::npos) break;
    // Skips the two-character separator: after CDFILIAL=0002 it is found at 13, so the next name
    // starts at 15.
    at = next + 2;
  }
  return {};
}

}  // namespace

std::string resumoAlteracoes(std::int64_t filiais, std::int64_t campos, std::int64_t linhas) {
  return conta(filiais, "filial", "filiais") + ", " + conta(campos, "campo", "campos") + ", " +
         conta(linhas, "linha de listas", "linhas de listas");
}

std::string legendaAlteracao(const Legendas& legendas, const Alteracao& a) {
  if (a.tipo == 'A') {
    std::string campo = legendas.campo(a.campo);
    if (campo.empty()) campo = a.campo;
    return a.chave.empty() ? campo : campo + " (" + a.chave + ")";
  }
  // A removed row has its text in the old value, an added one in the new.
  std::string lista = listaDaLinha(legendas, a.tipo == 'I' ? a.novo : a.anterior);
  if (lista.empty()) lista = a.tabela;
  return lista + (a.tipo == 'I' ? ": linha incluída" : ": linha excluída");
}

}  // namespace pp
