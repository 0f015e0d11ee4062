#pragma once
// Edit masks: "mask;save literals;blank". Mask characters: L/l letter
// (required/optional), A/a letter or digit, C/c any character, 0/9 digit,
// # digit or sign, > upper case, < lower case, <> no case change, \ next
// character literal, ! optional positions shown as leading blanks; any
// other character is a literal. "0" as the second part drops literals from
// the value; the third part is the placeholder of empty positions.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pp {

class EditMask {
 public:
  EditMask() = default;  // no mask
  // Raises Error for a malformed mask text.
  explicit EditMask(std::string_view maskText);

  bool empty() const { return slots_.empty(); }
  const std::string& maskText() const { return maskText_; }
  bool saveLiterals() const { return saveLiterals_; }
  char32_t blank() const { return blank_; }
  // Positions of the edit text.
  std::size_t length() const { return slots_.size(); }
  bool isLiteral(std::size_t pos) const;
  bool isRequired(std::size_t pos) const;

  // An empty edit text: literals in place, the placeholder elsewhere.
  std::u32string emptyText() const;
  // The edit text showing `value` (a value with literals when they are
  // saved; runs between literals are aligned right with '!', else left).
  std::u32string format(std::string_view value) const;
  // The value of an edit text: literals dropped unless saved, the
  // placeholder read as a blank.
  std::string value(const std::u32string& editText) const;
  // The character stored when `ch` is typed at `pos` (case converted), or
  // 0 when the position refuses it.
  char32_t accept(std::size_t pos, char32_t ch) const;
  // First input position at or after `pos` (length() when none).
  std::size_t nextInput(std::size_t pos) const;
  // Last input position before `pos` (npos when none).
  std::size_t prevInput(std::size_t pos) const;
  // Whether every required position holds a character; an edit text with
  // no input at all counts as complete (an empty value).
  bool complete(const std::u32string& editText) const;
  // Typing `input` into `editText` over the selection: each character
  // overwrites the next input position that takes it, typing the literal
  // ahead jumps past it, the rest is refused. `accepted` is false when no
  // character was taken; the text and selection then stay as they were.
  struct Typing {
    std::u32string text;
    std::size_t caret;
    bool accepted;
  };
  Typing type(const std::u32string& editText, std::size_t selStart, std::size_t selLength,
              std::u32string_view input) const;
  // Where typing goes on after what was entered: the input position after
  // the last filled one, the first input position when none is filled,
  // length() when the last position is filled.
  std::size_t inputEnd(const std::u32string& editText) const;
  // With '!': the characters of each run ending at or before `upTo` moved
  // to its end (optional positions become leading blanks); unchanged
  // otherwise.
  std::u32string justify(const std::u32string& editText, std::size_t upTo = std::u32string::npos) const;
  // The literal at `pos`, 0 for an input position.
  char32_t literalAt(std::size_t pos) const;
  bool filled(const std::u32string& editText, std::size_t pos) const;
  bool leadingBlanks() const { return leadingBlanks_; }

 private:
  enum class Kind { Literal, Letter, AlphaNum, Any, Digit, DigitOrSign };
  enum class Case { Keep, Upper, Lower };
  struct Slot {
    Kind kind;
    bool required;
    Case caseConv;
    char32_t literal;
  };
  std::string maskText_;
  std::vector<Slot> slots_;
  bool saveLiterals_ = true;
  bool leadingBlanks_ = false;
  char32_t blank_ = U'_';
};

// Case conversion and character classes for Latin text.
char32_t toUpper(char32_t c);
char32_t toLower(char32_t c);
bool isLetter(char32_t c);
bool isDigit(char32_t c);

// UTF-8 <-> code points.
std::u32string toU32(std::string_view utf8);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(char32_t c);

}  // namespace pp
