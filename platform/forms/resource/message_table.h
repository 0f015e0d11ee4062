#pragma once
// A message table: one `KEY|Text` per line; `#` comments and blank lines are
// ignored. Keys compare without regard to case, as the host's tables do.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pp::resource {

class MessageTable {
 public:
  // Throws ResourceError naming the file and line of a malformed or repeated key.
  // The texts of a file are parsed once: each form made afterwards with
  // the same text under that name shares them.
  static MessageTable parse(const std::string& text, const std::string& fileName);

  const std::string* find(std::string_view key) const;  // nullptr when absent
  std::size_t size() const { return texts_ ? texts_->size() : 0; }

 private:
  struct NoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  using Texts = std::map<std::string, std::string, NoCase>;
  static std::shared_ptr<const Texts> read(const std::string& text, const std::string& fileName);
  std::shared_ptr<const Texts> texts_;
};

}  // namespace pp::resource
