#pragma once
// Cost types of the company (unit Lib00500), read from the cost server
// object "Cus.rdmCustProd" (method ListaTipoCusto: a packet of CDTIPOCUSTO,
// NMTIPOCUSTO, IDMOEDCUSTO in code order). The last list read is kept, so
// that an item's position in a box filled from it gives its cost type.
#include <string>
#include <vector>

namespace pp {
class ComboBox;
class TNetConnection;
}  // namespace pp

namespace pp::Lib00500 {

// The names of the cost types, in code order, for the items of a box. The
// connection is connected for the call when it is not, and left as found.
// `dataModule` is the cost data module of callers that have one; none here.
std::vector<std::string> ListaTipoCusto(TNetConnection& connection, const void* dataModule = nullptr);

// The cost-type number of the item at `position` of the last list; 0 for a
// position outside it (nothing chosen).
int NumeroTipoCusto(int position);

// Selects in `box` the item of cost type `code` (a number as text, "03" or
// "3"); when the code is blank or unknown, the item whose text equals
// `text`; otherwise no item.
void PreencheCombo(ComboBox& box, const std::string& code, const std::string& text);

}  // namespace pp::Lib00500
