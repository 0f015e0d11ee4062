#pragma once
// The captions under which the planning-parameters screen shows its
// columns, read from the screen's form resource: the caption of a check box
// or radio group, the label naming an edit (FocusControl), the title of a
// grid column. A list is shown under the tab or box that holds its grid.
#include <map>
#include <string>

namespace pp {

class Legendas {
 public:
  // The screen's captions, read once.
  static const Legendas& daTela();
  explicit Legendas(const std::string& resourceText);

  // The caption of a column; empty when the screen shows none.
  std::string campo(const std::string& coluna) const;
  // The caption of the list whose grid shows the column; empty when none.
  std::string lista(const std::string& coluna) const;

 private:
  std::map<std::string, std::string> campos_;
  std::map<std::string, std::string> listas_;
  friend struct LeitorLegendas;
};

}  // namespace pp
