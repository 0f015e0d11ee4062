/*
 * Decides whether one keystroke may enter a template by trying it on a copy of the edit's text;
 * the edit itself is not changed.
 */
#include "branch/gabarito.h"

#include <algorithm>

#include "forms/edit.h"
#include "forms/mask.h"

namespace pp {

bool gabaritoAceita(const Edit& edit, char32_t key, const RunsDosDigitos& runs) {
  // The key replaces the selection: the template is judged without it.
  std::u32string text = toU32(edit.text());
  const std::size_t caret = std::min<std::size_t>(static_cast<std::size_t>(edit.selStart()), text.size());
  text.erase(caret, static_cast<std::size_t>(edit.selLength()));
  const char32_t before = caret > 0 ? text[caret - 1] : U'\0';
  if (key >= U'1' && key <= U'9' && runs[key - U'1'] > 0) {
    // With a longest run of 4, a text holding 3333 refuses another 3 wherever the caret stands.
    if (text.find(std::u32string(static_cast<std::size_t>(runs[key - U'1']), key)) != std::u32string::npos)
      return false;
    if (text.size() < 2) return true;
    // Only the left neighbour counts as extending: in 1122, a 2 typed between the 1s and the 2s is
    // refused.
    if (before == key) return true;
    return text.find(key) == std::u32string::npos;
  }
  if (key == U' ' && text.size() >= 2) {
    const char32_t after = caret < text.size() ? text[caret] : U'\0';
    return !(caret > 0 && before != U' ' && before == after);
  }
  return true;
}

}  // namespace pp
