#pragma once
// The host's busy animation (unit Showavi), over the busy-indicator service.
// Calls come in matched pairs and may nest: DeactiveShowAvi hides the
// animation when the outermost pair ends and otherwise shows the enclosing
// one again. An extra DeactiveShowAvi (an error path that closes the
// animation twice) does nothing.
//
// Kinds and the text shown when the caller gives none:
//   0  "Aguarde, abrindo a tela..."    opening a screen
//   1  "Aguarde, gravando..."          saving
//   6  "Aguarde, carregando dados..."  loading
//   any other kind  "Aguarde..."
#include <string>

namespace pp {
class Form;
}

namespace pp::Showavi {

void ActiveShowAvi(Form* form, int kind, const std::string& text = {});
void DeactiveShowAvi();

// For tests and the front end: whether the animation is up, and with what.
bool IsActive();
int CurrentKind();                 // -1 when not active
const std::string& CurrentText();  // the text shown; empty when not active

// The text of a kind when the caller gives none.
std::string DefaultText(int kind);

}  // namespace pp::Showavi
