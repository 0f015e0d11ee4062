/*
 * Turns the text of a scenario into a list of Steps. readScript loads the whole file and hands it
 * to parseScript, which cuts it at newlines, has splitWords break each line into words with a
 * parallel list of quoted flags, takes off a leading "refused", and checks the verb and its word
 * count against the verbs() table. The first bad line ends the parse with an Error naming file and
 * line, so a caller gets either the whole script or nothing.
 */
#include "script_parser.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/errors.h"

namespace pp::script {
namespace {

// Both bounds are inclusive and count the words after the verb: {1, 3} for "open" accepts one, two
// or three.
struct Arity {
  std::size_t min;
  std::size_t max;
};

// Every verb with the number of words it takes after it.
const std::map<std::string, Arity>& verbs() {
  static const std::map<std::string, Arity> table = {
      {"context", {1, 16}},    // key=value ...
      {"sql", {1, 1}},         // "statement"
      {"session", {1, 1}},     // operator name
      {"open", {1, 3}},        // PLA01900 | PLA01901 [code [name]] | PLA01902 [code]
      {"close", {0, 1}},       // [form]
      {"activate", {0, 1}},    // [form]
      {"focus", {1, 1}},       // control
      {"type", {1, 2}},        // [control] "text"
      {"replace", {2, 2}},     // control "text"
      {"key", {2, 3}},         // control key [modifiers]
      {"press", {1, 2}},       // key [modifiers], on the focused control
      {"click", {1, 1}},       // control
      {"dblclick", {1, 1}},    // control
      {"pick", {2, 2}},        // combo item-text | #index
      {"toggle", {2, 2}},      // checklist item-text | #index
      {"tab", {2, 2}},         // page-control sheet
      {"cell", {3, 3}},        // grid row column
      {"title", {2, 2}},       // grid column
      {"edit", {2, 2}},        // grid "text"
      {"editbutton", {1, 1}},  // grid
      {"menu", {1, 1}},        // menu item
      {"answer", {1, 2}},      // button | color n | directory path | text "t" | file path (each: or cancel)
      {"search", {1, 16}},     // key K | row N | cancel | mark K...
      {"expect", {1, 40}},     // see the runner
      {"clear", {1, 1}},       // calls
  };
  return table;
}

std::string lower(std::string s) {
  // Taken as unsigned char because std::tolower is undefined for negative values, which the bytes
  // of accented letters are where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  return s;
}

[[noreturn]] void fail(const std::string& file, int line, const std::string& text) {
  throw Error(file + ":" + std::to_string(line) + ": " + text);
}

}  // namespace

// Compares exactly, so `verb` must already be in lower case, as parseScript makes it. A verb added
// to verbs() must be listed here too before "refused" may stand in front of it.
bool isAction(const std::string& verb) {
  static const char* const actions[] = {"open", "close", "activate", "focus",    "type",       "replace",
                                        "key",  "press", "click",    "dblclick", "pick",       "toggle",
                                        "tab",  "cell",  "title",    "edit",     "editbutton", "menu"};
  return std::any_of(std::begin(actions), std::end(actions), [&](const char* a) { return verb == a; });
}

std::vector<std::string> splitWords(const std::string& line, std::vector<bool>* quoted) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // "#2" is an item index; any other '#' starts a comment.
    if (c == '#' && !(i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])))) break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          word += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        } else {
          word += d;
        }
      }
      if (!closed) throw std::invalid_argument("texto sem aspas de fechamento");
      // The word ends at the closing quote even with no blank after it: "a"b gives two words, a
      // quoted and b bare. An empty text "" still counts as a word.
      words.push_back(word);
      if (quoted) quoted->push_back(true);
      continue;
    }
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    // A bare word runs to the next blank, so a quote or '#' inside it is an ordinary character:
    // a"b is one word of three characters.
    words.push_back(word);
    if (quoted) quoted->push_back(false);
  }
  return words;
}

std::vector<Step> parseScript(const std::string& text, const std::string& fileName) {
  std::vector<Step> steps;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    Step step;
    step.line = lineNo;
    std::vector<std::string> words;
    try {
      words = splitWords(line, &step.quoted);
    } catch (const std::invalid_argument& e) {
      fail(fileName, lineNo, e.what());
    }
    if (words.empty()) continue;
    // Only a bare word is the prefix; a quoted "refused" stays in place as the verb and is
    // rejected as unknown.
    step.expectRefused = lower(words.front()) == "refused" && !step.quoted.front();
    if (step.expectRefused) {
      words.erase(words.begin());
      step.quoted.erase(step.quoted.begin());
      if (words.empty()) fail(fileName, lineNo, "'refused' precisa de uma ação");
    }
    step.verb = lower(words.front());
    step.args.assign(words.begin() + 1, words.end());
    // Drops the verb's own flag so that quoted[i] speaks of args[i]: for type "x" the flags
    // {false, true} become {true}.
    step.quoted.erase(step.quoted.begin());
    auto it = verbs().find(step.verb);
    if (it == verbs().end()) fail(fileName, lineNo, "comando desconhecido '" + words.front() + "'");
    if (step.expectRefused && !isAction(step.verb))
      fail(fileName, lineNo, "'refused' vale só para ações do usuário, não para '" + step.verb + "'");
    if (step.args.size() < it->second.min || step.args.size() > it->second.max)
      fail(fileName, lineNo, "número de argumentos errado para '" + step.verb + "'");
    steps.push_back(std::move(step));
  }
  return steps;
}

std::vector<Step> readScript(const std::string& path) {
  // The bytes are read as they are; files with CRLF line ends parse alike because splitWords takes
  // '\r' as a blank.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error("não foi possível ler " + path);
  std::stringstream text;
  text << in.rdbuf();
  return parseScript(text.str(), path);
}

}  // namespace pp::script
