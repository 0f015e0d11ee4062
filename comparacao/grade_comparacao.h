#pragma once
// What a comparison of branches answered and how the window shows it: the
// columns (caption, tab, branches that differ), the rows of the branches,
// the marks of each row, and the data set behind the grid, filtered by
// branch code.
#include <map>
#include <string>
#include <vector>

#include "core/packet.h"

namespace pp {

class ClientDataSet;
class DBGrid;
class Field;

class GradeComparacao {
 public:
  // The answer of GetComparaFiliais: [0] the columns, [1] the branches.
  void carrega(const DataPacket& colunas, DataPacket filiais);
  bool vazia() const { return campos_.empty() && filiais_.rows.empty(); }

  // Fills `dados` with the branches whose code starts with `filtro` (all
  // when empty), keeping its order, and lays out the grid: code and name
  // frozen, the reference, the count of differences, then a column per
  // field titled with its caption and how many branches differ in it.
  void mostra(ClientDataSet& dados, DBGrid& grade, const std::string& filtro) const;

  // Whether the field differs from the reference on the current record of
  // the data set shown.
  bool difere(const ClientDataSet& dados, const std::string& campo) const;
  // The tab of page "Filial" that shows the field ("" for the branch's
  // own columns).
  std::string abaDe(const std::string& campo) const;
  int filiais() const { return static_cast<int>(filiais_.rows.size()); }
  int filiaisComDiferencas() const;

 private:
  struct Campo {
    std::string chave, titulo, aba, formato;
    bool conjunto = false;
    int diferentes = 0;
  };
  // The set's text: its items, and how it differs on the current record.
  std::string textoConjunto(const Field& field, const Campo& campo) const;

  std::vector<Campo> campos_;
  std::map<std::string, int> posicao_;  // field -> its place among campos_
  DataPacket filiais_;
};

}  // namespace pp
