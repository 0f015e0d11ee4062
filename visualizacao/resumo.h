#pragma once
// The texts of a preview the user reads: the summary line and the caption
// of one change in the grid.
#include <cstdint>
#include <string>

namespace pp {

class Legendas;

// 4998 reads "4.998".
std::string formataNumero(std::int64_t n);
// "4.998 filiais, 37 campos, 120 linhas de listas" (singular for one).
std::string resumoAlteracoes(std::int64_t filiais, std::int64_t campos, std::int64_t linhas);

// One change as the server lists it.
struct Alteracao {
  std::string tabela, chave, campo;
  char tipo = 'A';   // 'A' a value altered, 'I' a list row added, 'E' removed
  std::string novo;  // an added or removed row: "COLUMN=value; ..."
  std::string anterior;
};
// The caption the grid shows: the field's caption on the screen; for a row
// of a list, the list's caption and what happened to the row.
std::string legendaAlteracao(const Legendas& legendas, const Alteracao& a);

}  // namespace pp
