/*
 * Turns `KEY|Text` source into a shared, read-only map and looks texts up in it. parse first asks
 * a process-wide cache keyed by file name; read runs only when the name is new or its text has
 * changed, and the result is then cached and shared by pointer. Lookups and the check for repeated
 * keys both go through NoCase, so they ignore case alike.
 */
#include "forms/resource/message_table.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include "core/packet.h"
#include "forms/resource/resource_value.h"

namespace pp::resource {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
}  // namespace

bool MessageTable::NoCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The casts keep bytes above 127 from turning negative, for which tolower is undefined.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

MessageTable MessageTable::parse(const std::string& text, const std::string& fileName) {
  // The last text read under each name (a test may load other texts under
  // a name; the embedded files never change).
  struct Parsed {
    std::string text;
    std::shared_ptr<const Texts> texts;
  };
  static std::mutex mutex;
  static std::unordered_map<std::string, Parsed> parsed;
  MessageTable table;
  {
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = parsed.find(fileName);
    if (it != parsed.end() && it->second.text == text) {
      table.texts_ = it->second.texts;
      return table;
    }
  }
  // Runs outside the lock, so two threads may read the same text at once; the results are equal
  // and the last one stays cached. A throw leaves the cache as it was.
  table.texts_ = read(text, fileName);
  std::lock_guard<std::mutex> lock(mutex);
  parsed[fileName] = {text, table.texts_};
  return table;
}

std::shared_ptr<const MessageTable::Texts> MessageTable::read(const std::string& text, const std::string& fileName) {
  auto texts = std::make_shared<Texts>();
  std::size_t start = 0;
  for (int line = 1; start <= text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view raw(text.data() + start, end - start);
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string_view content = trim(raw);
    if (content.empty() || content.front() == '#') continue;
    const std::size_t bar = raw.find('|');
    if (bar == std::string_view::npos) throw ResourceError(fileName, line, "linha sem '|' entre chave e texto");
    const std::string key(trim(raw.substr(0, bar)));
    if (key.empty()) throw ResourceError(fileName, line, "chave vazia");
    // Only the first bar splits, and the text keeps its spaces: `K | a|b` gives the key `K` and
    // the text ` a|b`.
    std::string value(raw.substr(bar + 1));
    if (!utf8Valid(value)) throw ResourceError(fileName, line, "texto com UTF-8 inválido");
    if (!texts->emplace(key, std::move(value)).second)
      throw ResourceError(fileName, line, "chave repetida '" + key + "'");
  }
  return texts;
}

const std::string* MessageTable::find(std::string_view key) const {
  if (!texts_) return nullptr;
  const auto it = texts_->find(key);
  return it == texts_->end() ? nullptr : &it->second;
}

}  // namespace pp::resource
