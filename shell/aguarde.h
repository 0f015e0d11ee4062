#pragma once
// The host's busy animation around a block: shown on construction, hidden
// when the block ends, also when it ends by an error (so the animation is
// always gone before the error reaches the user).
#include <string>

#include "host/showavi.h"

namespace pp {

class Form;

class Aguarde {
 public:
  Aguarde(Form* form, int kind, const std::string& text = {}) { Showavi::ActiveShowAvi(form, kind, text); }
  ~Aguarde() { Showavi::DeactiveShowAvi(); }
  Aguarde(const Aguarde&) = delete;
  Aguarde& operator=(const Aguarde&) = delete;
};

}  // namespace pp
