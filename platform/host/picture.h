#pragma once
// A code picture: how a tree code (product or dish) is split into levels.
// A code of level n holds the digits of the first n levels, without the
// separators; the mask shows the separators while typing.
#include <string>
#include <vector>

namespace pp::host {

class CodePicture {
 public:
  CodePicture() = default;
  explicit CodePicture(std::vector<int> levelWidths);

  static CodePicture standardProduct();  // 99.99.999
  static CodePicture standardDish();     // 99.99.999.999

  int levels() const { return static_cast<int>(widths_.size()); }
  int width() const;                  // digits of a last-level code
  int widthOfLevel(int level) const;  // digits of a code of that level

  // Level of a code (1..levels) or 0 when it is not all digits or its
  // length is not the width of a level.
  int levelOf(const std::string& code) const;

  std::string picture() const;  // "99.99.999"
  std::string mask() const;     // "99.99.999;0;_"

 private:
  std::vector<int> widths_;
};

}  // namespace pp::host
