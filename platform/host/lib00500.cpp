/*
 * Fetches the server's cost types and remembers them in one list shared by the whole process.
 * ListaTipoCusto must run first: the other two functions translate positions and codes through the
 * list it stored last, and with no list NumeroTipoCusto gives 0 and PreencheCombo can match by
 * text only.
 */
#include "host/lib00500.h"

#include "core/errors.h"
#include "core/packet.h"
#include "forms/combobox.h"
#include "host/consiste.h"
#include "host/net_connection.h"

namespace pp::Lib00500 {
namespace {

struct CostType {
  std::string code;
  std::string name;
};

std::vector<CostType>& lastList() {
  static std::vector<CostType> list;
  return list;
}

std::string cell(const DataPacket& p, const Row& row, const char* field) {
  const int i = p.fieldIndex(field);
  if (i < 0) throw Error(std::string("A lista de tipos de custo do servidor não tem o campo ") + field + ".");
  return row[static_cast<std::size_t>(i)].toString();
}

// Compares codes by number, so "01" and "1" both give 1; an empty code or one with a non-digit
// gives 0, which stands for no number.
int numberOf(const std::string& code) {
  int n = 0;
  for (char c : code) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::vector<std::string> ListaTipoCusto(TNetConnection& connection, const void* /*dataModule*/) {
  const Variant result = connection.appServer().call("ListaTipoCusto");
  Consiste::CheckResultServ(result, true, 0);
  if (!result.isPacket()) throw Error("O servidor de custos não devolveu a lista de tipos de custo.");
  const DataPacket& packet = *result.asPacket();
  std::vector<CostType> list;
  std::vector<std::string> names;
  for (const Row& row : packet.rows) {
    list.push_back({cell(packet, row, "CDTIPOCUSTO"), cell(packet, row, "NMTIPOCUSTO")});
    names.push_back(list.back().name);
  }
  // Replaced only after every row was read, so a missing field leaves the previous list in place.
  lastList() = std::move(list);
  return names;
}

int NumeroTipoCusto(int position) {
  const auto& list = lastList();
  if (position < 0 || position >= static_cast<int>(list.size())) return 0;
  return numberOf(list[static_cast<std::size_t>(position)].code);
}

void PreencheCombo(ComboBox& box, const std::string& code, const std::string& text) {
  const auto& list = lastList();
  const int wanted = Consiste::EmptyString(code) ? 0 : numberOf(Consiste::Ajusta(code, 2));
  // A position in the list is used as a position in the box, so the box must hold the names in the
  // order ListaTipoCusto returned them.
  if (wanted > 0)
    for (std::size_t i = 0; i < list.size() && i < box.items().size(); ++i)
      if (numberOf(list[i].code) == wanted) {
        box.setItemIndex(static_cast<int>(i));
        return;
      }
  // Without a match by code, the first item equal to the text is chosen; an empty text matches
  // nothing.
  const auto& items = box.items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!text.empty() && items[i] == text) {
      box.setItemIndex(static_cast<int>(i));
      return;
    }
  box.setItemIndex(-1);
}

}  // namespace pp::Lib00500
