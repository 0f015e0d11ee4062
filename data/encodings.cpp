/*
 * Translates between stored column values and the states of plain controls, in functions that keep
 * no state of their own. Reading gives a default for input it can't interpret.
 */
#include "data/encodings.h"

#include <charconv>
#include <cmath>

namespace pp::data {

int comCusPercItem(const std::string& idComCusPerc) { return idComCusPerc == "T" ? 0 : 1; }

std::string comCusPercCode(int itemIndex) { return itemIndex == 0 ? "T" : "C"; }

ConsProd leConsProd(const std::string& v) {
  // A letter counts only in its own position: "CXP" checks the first and third boxes, "FCP" only
  // the third.
  auto at = [&](std::size_t i, char letter) { return v.size() > i && v[i] == letter; };
  return ConsProd{at(0, 'C'), at(1, 'F'), at(2, 'P')};
}

std::string escreveConsProd(const ConsProd& boxes) {
  std::string v = "XXX";
  if (boxes.materiaPrima) v[0] = 'C';
  if (boxes.consumoFixo) v[1] = 'F';
  if (boxes.consumoPerCapita) v[2] = 'P';
  return v;
}

int diasDoCampo(const std::string& fieldText) {
  std::size_t b = fieldText.find_first_not_of(' ');
  std::size_t e = fieldText.find_last_not_of(' ');
  if (b == std::string::npos) return 0;
  int days = 0;
  const char* first = fieldText.data() + b;
  const char* last = fieldText.data() + e + 1;
  const auto [ptr, ec] = std::from_chars(first, last, days);
  // The whole trimmed text must be one number that fits an int: " 30 " gives 30, while "12a" stops
  // before the end and gives 0.
  return ec == std::errc() && ptr == last ? days : 0;
}

ExibeCusto leExibeCusto(const std::string& v) {
  if (v.empty()) return ExibeCusto{};
  return ExibeCusto{true, v == "R", v != "R"};
}

std::string escreveExibeCusto(const ExibeCusto& c, const std::string& current) {
  if (!c.exibir) return {};
  if (c.dataCardapio) return "C";
  if (c.dataReferencia) return "R";
  return current;
}

std::int64_t corDoCampo(double fieldValue, bool isNull, std::int64_t fallback) {
  return isNull ? fallback : static_cast<std::int64_t>(std::llround(fieldValue));
}

}  // namespace pp::data
