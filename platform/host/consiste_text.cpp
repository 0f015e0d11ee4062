/*
 * Blank test and code normalisation, both resting on one list of blank characters and on ASCII
 * only, so accented letters keep their case.
 */
#include <algorithm>

#include "host/consiste.h"

namespace pp::Consiste {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace

// An empty text counts as blank, since all_of holds on an empty range.
bool EmptyString(const std::string& text) { return std::all_of(text.begin(), text.end(), isBlank); }

std::string Ajusta(const std::string& code, int width) {
  std::string out = trimmed(code);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (out.empty() || width <= 0) return out;
  if (!std::all_of(out.begin(), out.end(), [](char c) { return c >= '0' && c <= '9'; })) return out;
  const auto w = static_cast<std::size_t>(width);
  if (out.size() < w) return std::string(w - out.size(), '0') + out;
  // Only zeros are dropped: with width 4 "000123" becomes "0123", while "12345" stays whole
  // although it is longer.
  std::size_t extra = 0;
  while (out.size() - extra > w && out[extra] == '0') ++extra;
  return out.substr(extra);
}

}  // namespace pp::Consiste
