/*
 * Keeps a stack of nested busy messages and drives the busy indicator from it. Starting a message
 * shows it and pushes it; ending one pops it and then shows the enclosing message again, or hides
 * the indicator when none is left.
 */
#include "host/showavi.h"

#include <vector>

#include "forms/services.h"

namespace pp::Showavi {
namespace {

struct Shown {
  int kind;
  std::string text;
};

std::vector<Shown>& stack() {
  static std::vector<Shown> s;
  return s;
}

}  // namespace

std::string DefaultText(int kind) {
  switch (kind) {
    case 0:
      return "Aguarde, abrindo a tela...";
    case 1:
      return "Aguarde, gravando...";
    case 6:
      return "Aguarde, carregando dados...";
  }
  return "Aguarde...";
}

void ActiveShowAvi(Form* /*form*/, int kind, const std::string& text) {
  Shown shown{kind, text.empty() ? DefaultText(kind) : text};
  services().busyIndicator().show(shown.kind, shown.text);
  // Pushed after show(), because the move empties the text and because a throwing show() then
  // leaves the stack unchanged.
  stack().push_back(std::move(shown));
}

void DeactiveShowAvi() {
  auto& s = stack();
  if (s.empty()) return;
  s.pop_back();
  if (s.empty())
    services().busyIndicator().hide();
  else
    services().busyIndicator().show(s.back().kind, s.back().text);
}

bool IsActive() { return !stack().empty(); }
int CurrentKind() { return stack().empty() ? -1 : stack().back().kind; }
const std::string& CurrentText() {
  static const std::string none;
  return stack().empty() ? none : stack().back().text;
}

}  // namespace pp::Showavi
