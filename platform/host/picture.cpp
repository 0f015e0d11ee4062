/*
 * Turns a list of digits per level into cumulative code lengths, by which a code's level is found,
 * and into the dotted text and edit mask shown to the user.
 */
#include "host/picture.h"

#include <numeric>
#include <stdexcept>

namespace pp::host {

CodePicture::CodePicture(std::vector<int> levelWidths) : widths_(std::move(levelWidths)) {
  for (int w : widths_)
    if (w <= 0) throw std::invalid_argument("largura de nível inválida na máscara de código");
}

CodePicture CodePicture::standardProduct() { return CodePicture({2, 2, 3}); }
CodePicture CodePicture::standardDish() { return CodePicture({2, 2, 3, 3}); }

int CodePicture::width() const { return widthOfLevel(levels()); }

// Sums the leading widths: {2, 2, 3} gives 4 for level 2 and 7 for level 3. A level past the last
// is clamped to it.
int CodePicture::widthOfLevel(int level) const {
  if (level < 1) return 0;
  if (level > levels()) level = levels();
  return std::accumulate(widths_.begin(), widths_.begin() + level, 0);
}

int CodePicture::levelOf(const std::string& code) const {
  if (code.empty()) return 0;
  for (char c : code)
    if (c < '0' || c > '9') return 0;
  // Widths are positive, so these sums rise strictly and a length fits at most one level.
  for (int level = 1; level <= levels(); ++level)
    if (static_cast<int>(code.size()) == widthOfLevel(level)) return level;
  return 0;
}

std::string CodePicture::picture() const {
  std::string out;
  for (int w : widths_) {
    if (!out.empty()) out += '.';
    out.append(static_cast<std::size_t>(w), '9');
  }
  return out;
}

std::string CodePicture::mask() const { return picture() + ";0;_"; }

}  // namespace pp::host
