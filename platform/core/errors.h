#pragma once
// The two ways an operation stops early. `Error` carries a text the user
// reads (the host shows it in an error dialog); `Abort` stops silently.
#include <stdexcept>
#include <string>

namespace pp {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}
};

// Bytes from outside (a request, a file) refused: malformed, too large or
// too deeply nested. The text says what is wrong and where.
class DecodeError : public Error {
 public:
  using Error::Error;
};

class Abort : public std::exception {
 public:
  const char* what() const noexcept override { return "operação abortada"; }
};

}  // namespace pp
