#pragma once
// The scenario language of plaparam-script: one step per line, words
// separated by blanks, "double quoted" texts with \" \\ \n escapes, '#'
// comments ("#2", a '#' and a digit, is an item index instead). The parser
// only splits and checks the shape of each step; the runner gives the words
// their meaning.
#include <string>
#include <vector>

namespace pp::script {

struct Step {
  int line = 0;
  std::string verb;               // lower case
  std::vector<std::string> args;  // as written, quotes removed
  std::vector<bool> quoted;       // per argument: it was a quoted text
  bool expectRefused = false;     // written "refused VERB ...": the action must be refused
};

// Whether `verb` is a user action (its input API call answers accepted or
// refused).
bool isAction(const std::string& verb);

// Splits `text` into steps. Throws pp::Error("<file>:<line>: ...") for an
// unterminated text or an unknown verb or a wrong number of words.
std::vector<Step> parseScript(const std::string& text, const std::string& fileName);

// Reads and parses the script file at `path`. Throws pp::Error naming the
// file when it cannot be read, or the parse error.
std::vector<Step> readScript(const std::string& path);

// One line split into words (exposed for the runner's sub-commands).
std::vector<std::string> splitWords(const std::string& line, std::vector<bool>* quoted = nullptr);

}  // namespace pp::script
