/*
 * Turns mask text into a list of slots, one per position of the edit text, and reads, fills and
 * edits that text against them. The constructor builds the slots and settings; the other methods
 * are const and return a new text or an answer, so the caller holds the current text. Edit texts
 * are UTF-32 so that an index into the text is also an index into slots_. Values travel as UTF-8:
 * format() brings them in and value() takes them out, while type() handles entry by combining
 * accept(), nextInput() and justify().
 */
#include "forms/mask.h"

#include <algorithm>

#include "core/errors.h"

namespace pp {

// ------------------------------------------------------------ characters

char32_t toUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // The accented Latin-1 letters sit 32 apart like ASCII, so U+00E7 becomes U+00C7. U+00F7 is the
  // division sign and has no case; U+00FF is left out because its capital lies outside this block.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

char32_t toLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

bool isLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

std::u32string toU32(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t cp = b;
    int extra = 0;
    if (b >= 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else if (b >= 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if (b >= 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    }
    // The last byte of the sequence is at i + extra, so this keeps the loop below inside the
    // string. A cut-off tail becomes one U+FFFD and ends the decoding.
    if (i + extra >= s.size() && extra > 0) {
      out.push_back(0xFFFD);  // truncated sequence
      break;
    }
    // Each following byte adds six bits: for C3 A9, cp starts as 3, then (3 << 6) | 0x29 gives
    // 0xE9.
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

std::string toUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out += toUtf8(c);
  return out;
}

// ------------------------------------------------------------------ mask

EditMask::EditMask(std::string_view maskText) : maskText_(maskText) {
  std::string_view mask = maskText;
  // Trailing ";save;blank" or ";save".
  const std::size_t n = maskText.size();
  // The suffix is read from the end by fixed offsets, so each part is exactly one byte.
  // "00/00;0;_" has n = 9 with semicolons at 7 and 5, leaving "00/00" as the mask, literals not
  // saved and '_' as the placeholder.
  if (n >= 4 && maskText[n - 2] == ';' && maskText[n - 4] == ';') {
    mask = maskText.substr(0, n - 4);
    saveLiterals_ = maskText[n - 3] != '0';
    blank_ = static_cast<unsigned char>(maskText[n - 1]);
  } else if (n >= 2 && maskText[n - 2] == ';') {
    mask = maskText.substr(0, n - 2);
    saveLiterals_ = maskText[n - 1] != '0';
  }
  Case caseConv = Case::Keep;
  const std::u32string m = toU32(mask);
  for (std::size_t i = 0; i < m.size(); ++i) {
    const char32_t c = m[i];
    // caseConv is captured by reference, so a slot gets the case in force when it is added; '>'
    // and '<' affect only the slots after them.
    auto add = [&](Kind k, bool required) { slots_.push_back({k, required, caseConv, 0}); };
    switch (c) {
      case U'!':
        // Adds no slot and applies to the whole mask, wherever the '!' stands.
        leadingBlanks_ = true;
        break;
      case U'>':
        caseConv = Case::Upper;
        break;
      case U'<':
        if (i + 1 < m.size() && m[i + 1] == U'>') {
          caseConv = Case::Keep;
          ++i;
        } else {
          caseConv = Case::Lower;
        }
        break;
      case U'\\':
        // A backslash at the end has nothing to make literal. Otherwise ++i consumes the next
        // character, so it is not read as a mask character too.
        if (i + 1 >= m.size()) throw Error("Máscara inválida: \"" + std::string(maskText) + "\".");
        slots_.push_back({Kind::Literal, false, Case::Keep, m[++i]});
        break;
      case U'L':
        add(Kind::Letter, true);
        break;
      case U'l':
        add(Kind::Letter, false);
        break;
      case U'A':
        add(Kind::AlphaNum, true);
        break;
      case U'a':
        add(Kind::AlphaNum, false);
        break;
      case U'C':
        add(Kind::Any, true);
        break;
      case U'c':
        add(Kind::Any, false);
        break;
      case U'0':
        add(Kind::Digit, true);
        break;
      case U'9':
        add(Kind::Digit, false);
        break;
      case U'#':
        add(Kind::DigitOrSign, false);
        break;
      case U'_':
        // An underscore in the mask is a literal space, whatever the placeholder is.
        slots_.push_back({Kind::Literal, false, Case::Keep, U' '});
        break;
      default:
        slots_.push_back({Kind::Literal, false, Case::Keep, c});
        break;
    }
  }
}

bool EditMask::isLiteral(std::size_t pos) const { return pos < slots_.size() && slots_[pos].kind == Kind::Literal; }

bool EditMask::isRequired(std::size_t pos) const { return pos < slots_.size() && slots_[pos].required; }

std::u32string EditMask::emptyText() const {
  std::u32string out;
  for (const Slot& s : slots_) out.push_back(s.kind == Kind::Literal ? s.literal : blank_);
  return out;
}

std::u32string EditMask::format(std::string_view value) const {
  const std::u32string v = toU32(value);
  std::u32string out = emptyText();
  auto put = [&](std::size_t pos, char32_t c) {
    // A blank in the value shows as the placeholder, the reverse of what value() does.
    if (c == U' ' || c == blank_) {
      out[pos] = blank_;
      return;
    }
    const Case cc = slots_[pos].caseConv;
    out[pos] = cc == Case::Upper ? toUpper(c) : cc == Case::Lower ? toLower(c) : c;
  };
  // Runs of input positions between literals.
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // [begin, end)
  for (std::size_t i = 0; i < slots_.size();) {
    if (isLiteral(i)) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < slots_.size() && !isLiteral(j)) ++j;
    runs.push_back({i, j});
    i = j;
  }
  // Without saved literals the value is dealt out over the input positions of all runs as one
  // sequence, and any excess is cut. With '!' it is aligned right as a whole: "123" in "!99/99;0"
  // gives "_1/23".
  if (!saveLiterals_) {
    std::vector<std::size_t> inputs;
    for (auto [b, e] : runs)
      for (std::size_t p = b; p < e; ++p) inputs.push_back(p);
    std::u32string vv = v.substr(0, inputs.size());
    std::size_t offset = leadingBlanks_ ? inputs.size() - vv.size() : 0;
    for (std::size_t k = 0; k < vv.size(); ++k) put(inputs[offset + k], vv[k]);
    return out;
  }
  // With saved literals, vi walks the value while the runs are filled one by one. A literal
  // missing from the value is simply not skipped, so both "03/25" and "0325" fill "99/99" as
  // "03/25".
  std::size_t vi = 0;
  std::size_t prevEnd = 0;
  for (auto [b, e] : runs) {
    // Skip the literals in front of this run that the value holds.
    for (std::size_t p = prevEnd; p < b; ++p)
      if (vi < v.size() && v[vi] == slots_[p].literal) ++vi;
    prevEnd = e;
    // The literal after the run ends it early, which keeps a short part in its own run: "3/25"
    // gives "3_/25", or "_3/25" with '!'. 0 means that the mask ends with this run.
    const char32_t stop = e < slots_.size() ? slots_[e].literal : 0;
    std::u32string piece;
    while (vi < v.size() && piece.size() < e - b && !(stop != 0 && v[vi] == stop)) piece.push_back(v[vi++]);
    std::size_t offset = leadingBlanks_ ? (e - b) - piece.size() : 0;
    for (std::size_t k = 0; k < piece.size(); ++k) put(b + offset + k, piece[k]);
  }
  return out;
}

std::string EditMask::value(const std::u32string& editText) const {
  std::u32string out;
  for (std::size_t i = 0; i < slots_.size() && i < editText.size(); ++i) {
    if (isLiteral(i) && !saveLiterals_) continue;
    char32_t c = editText[i];
    out.push_back(!isLiteral(i) && c == blank_ ? U' ' : c);
  }
  // Blanks inside the value stay, since they hold later characters in place: "3_/2_" becomes "3
  // 2". With saved literals the trailing blanks stay as well.
  if (!saveLiterals_) {
    while (!out.empty() && out.back() == U' ') out.pop_back();
  }
  return toUtf8(out);
}

// The class is tested on the character as typed, before case conversion. 0 can serve as the
// refusal because no class admits it; Any starts at 32, which also keeps control characters out.
char32_t EditMask::accept(std::size_t pos, char32_t ch) const {
  if (pos >= slots_.size()) return 0;
  const Slot& s = slots_[pos];
  bool ok = false;
  switch (s.kind) {
    case Kind::Literal:
      ok = false;
      break;
    case Kind::Letter:
      ok = isLetter(ch);
      break;
    case Kind::AlphaNum:
      ok = isLetter(ch) || isDigit(ch);
      break;
    case Kind::Any:
      ok = ch >= 32;
      break;
    case Kind::Digit:
      ok = isDigit(ch);
      break;
    case Kind::DigitOrSign:
      ok = isDigit(ch) || ch == U'+' || ch == U'-';
      break;
  }
  if (!ok) return 0;
  if (s.caseConv == Case::Upper) return toUpper(ch);
  if (s.caseConv == Case::Lower) return toLower(ch);
  return ch;
}

std::size_t EditMask::nextInput(std::size_t pos) const {
  while (pos < slots_.size() && isLiteral(pos)) ++pos;
  return pos < slots_.size() ? pos : slots_.size();
}

// Expects pos to be at most length(): isLiteral() is false past the end, so a position there would
// be taken for an input position.
std::size_t EditMask::prevInput(std::size_t pos) const {
  while (pos > 0) {
    --pos;
    if (!isLiteral(pos)) return pos;
  }
  return std::u32string::npos;
}

// A typed space counts as not filled, even where the slot accepts it.
bool EditMask::filled(const std::u32string& editText, std::size_t pos) const {
  return !isLiteral(pos) && pos < editText.size() && editText[pos] != blank_ && editText[pos] != U' ';
}

bool EditMask::complete(const std::u32string& editText) const {
  bool any = false, missing = false;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (isLiteral(i)) continue;
    any = any || filled(editText, i);
    missing = missing || (slots_[i].required && !filled(editText, i));
  }
  // One filled position, even an optional one, makes all the required ones count. For "00/00",
  // "__/__" is complete but "1_/__" is not.
  return !any || !missing;
}

std::size_t EditMask::inputEnd(const std::u32string& editText) const {
  std::size_t end = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (filled(editText, i)) end = i + 1;
  // For "00/00" holding "12/__", end is 2 and nextInput() steps over the slash to 3.
  return nextInput(end);
}

EditMask::Typing EditMask::type(const std::u32string& editText, std::size_t selStart, std::size_t selLength,
                                std::u32string_view input) const {
  const std::size_t len = std::min(slots_.size(), editText.size());
  // Works on a copy, so that input refused as a whole leaves even the selected characters in
  // place.
  std::u32string t = editText;
  for (std::size_t p = selStart; p < selStart + selLength && p < len; ++p)
    if (!isLiteral(p)) t[p] = blank_;
  std::size_t caret = selStart;
  bool accepted = false;
  // Moves past the literal at `lit`; with '!' the run just left aligns right.
  auto jumpPast = [&](std::size_t lit) {
    caret = lit + 1;
    // Passing the caret as the limit aligns just the runs already left behind; the one being typed
    // into is not moved.
    t = justify(t, caret);
    accepted = true;
  };
  for (char32_t c : input) {
    // The literal under the caret, or one of those the caret just skipped
    // (typing "03/2025" or "(11) 2345" whole), is typed over.
    if (caret < len && isLiteral(caret) && literalAt(caret) == c) {
      jumpPast(caret);
      continue;
    }
    // Looks back through the literals directly before the caret for one equal to c. An earlier
    // call may have moved the caret past them: in "(00) 0000" it rests at 5 after two digits, and
    // a typed ")" is then absorbed without moving it.
    std::size_t back = std::min(caret, len);
    while (back > 0 && isLiteral(back - 1) && literalAt(back - 1) != c) --back;
    if (back > 0 && isLiteral(back - 1)) {
      jumpPast(caret - 1);
      continue;
    }
    const std::size_t pos = nextInput(caret);
    // No input position is left, so the rest of the input is dropped and what was taken so far is
    // kept.
    if (pos >= len) break;
    // Tried before the search for a separator ahead, so a slot that accepts the character wins
    // over a jump.
    if (const char32_t stored = accept(pos, c)) {
      t[pos] = stored;
      caret = pos + 1;
      accepted = true;
      continue;
    }
    // Typing the separator ahead jumps to the next run.
    std::size_t lit = pos;
    while (lit < len && literalAt(lit) != c) ++lit;
    // In "99/99", typing "3/" puts the 3 at 0 and jumps to 3. A character that matches no literal
    // ahead is skipped and the loop goes on with the next one.
    if (lit < len) jumpPast(lit);
  }
  if (!accepted) return {editText, selStart, false};
  return {std::move(t), caret < len ? nextInput(caret) : caret, true};
}

char32_t EditMask::literalAt(std::size_t pos) const { return isLiteral(pos) ? slots_[pos].literal : 0; }

std::u32string EditMask::justify(const std::u32string& editText, std::size_t upTo) const {
  if (!leadingBlanks_) return editText;
  std::u32string out = editText;
  for (std::size_t i = 0; i < slots_.size() && i < out.size();) {
    if (isLiteral(i)) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < slots_.size() && !isLiteral(j)) ++j;
    // Runs are visited from left to right, so the first one ending after upTo ends the work.
    if (j > upTo) break;
    std::u32string filled;
    for (std::size_t p = i; p < j && p < out.size(); ++p)
      if (out[p] != blank_ && out[p] != U' ') filled.push_back(out[p]);
    const std::size_t size = std::min(j, out.size()) - i;
    for (std::size_t p = 0; p < size; ++p) {
      // Gaps inside the run close up too: "1_2_" has size 4 and two characters, so lead is 2 and
      // the result is "__12".
      const std::size_t lead = size - filled.size();
      out[i + p] = p < lead ? blank_ : filled[p - lead];
    }
    i = j;
  }
  return out;
}

}  // namespace pp
