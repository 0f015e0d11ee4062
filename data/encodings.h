#pragma once
// How plain (not data-bound) controls of the branch tabs read and write
// their fields of the branch record. The tab code calls these when a record
// is shown and before it is posted.
#include <cstdint>
#include <string>

namespace pp::data {

// IDCOMCUSPERC and the combo box "Cálculo de Custo Per Capita": item 0
// "Total de Comensais" is "T", item 1 "Comensais do Cliente" anything else.
int comCusPercItem(const std::string& idComCusPerc);
std::string comCusPercCode(int itemIndex);  // "T" for item 0, "C" otherwise (no selection too)

// IDCONSPROD, three positions: "C" raw material, "F" fixed consumption,
// "P" per-capita consumption; "X" marks a position not considered.
struct ConsProd {
  bool materiaPrima = false;
  bool consumoFixo = false;
  bool consumoPerCapita = false;
  friend bool operator==(const ConsProd&, const ConsProd&) = default;
};
ConsProd leConsProd(const std::string& idConsProd);  // a missing position is not checked
std::string escreveConsProd(const ConsProd& boxes);

// QTDIAVALPRODA, QTVALIDPRODCONG, QTVALIDPRODRESF: days kept as text. The
// spin edit shows the field's number, 0 when the field is empty or not a
// number; its text goes back into the field unchanged.
int diasDoCampo(const std::string& fieldText);

// IDEXIBECUSTO with "Exibir custos com base na:", "Data de Referência" and
// "Data do Cardápio": "" hides the costs, "R" the reference date, any other
// value the menu date.
struct ExibeCusto {
  bool exibir = false;
  bool dataReferencia = false;
  bool dataCardapio = false;
  friend bool operator==(const ExibeCusto&, const ExibeCusto&) = default;
};
ExibeCusto leExibeCusto(const std::string& idExibeCusto);
// "" when the box is unchecked; otherwise "R" or "C" from the checked (and
// enabled) radio button; `current` when neither applies.
std::string escreveExibeCusto(const ExibeCusto& controls, const std::string& current);

// Colour fields hold a colour value 0x00BBGGRR in a float field; an empty
// field gives `fallback` (the panel's own colour).
std::int64_t corDoCampo(double fieldValue, bool isNull, std::int64_t fallback);

}  // namespace pp::data
