#pragma once
// The captions under which the planning-parameters screen shows its
// columns, as its form resource shows the fields. A list is shown under the
// tab or box that holds its grid.
#include <map>
#include <string>

#include "forms/resource/shown_fields.h"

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
  std::map<std::string, resource::ShownField> campos_;
};

}  // namespace pp
