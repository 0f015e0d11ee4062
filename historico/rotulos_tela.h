#pragma once
// What the screens' own resources name, read from them so that the window
// shows what the user sees there: the caption of each field of the
// planning-parameters screen (frmParamPla.dfm) and the parameter groups of
// the export dialog (frmExpParam.dfm).
#include <map>
#include <string>
#include <vector>

namespace pp {

// Field name (upper case) -> caption: as the screen's form shows the field,
// else the record's label.
class RotulosCampos {
 public:
  // The screen's, read once.
  static const RotulosCampos& daTela();
  explicit RotulosCampos(const std::string& resourceText);
  // The caption of a field; the field name itself when the screen shows none.
  std::string rotulo(const std::string& campo) const;

 private:
  std::map<std::string, std::string> rotulos_;
};

struct GrupoParametros {
  std::string flag;     // "PLANEJAMENTO", as the export dialog sends it
  std::string caption;  // "Planejamento"
};

// The groups of the export dialog, top to bottom.
const std::vector<GrupoParametros>& gruposParametros();

}  // namespace pp
