#pragma once
// What one call may ask of the server: the values a request may hold, the
// members of any one of its lists, and the size of its answer. A request
// over them is refused before it is parsed; an answer over them is refused
// before its text is written.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/variant.h"

namespace pp::server {

struct CallLimits {
  std::size_t maxValues = 1'000'000;  // every value of a request, at any depth
  std::size_t maxItems = 100'000;     // members of one array or object
  std::size_t maxAnswerBytes = std::size_t{64} << 20;
  std::size_t trimAfterBytes = std::size_t{1} << 20;  // calls this large give their memory back
};

// The refusal of a request text over the limits; empty when within them.
// Only counts: nesting and syntax are the parser's to refuse.
std::string requestOverLimits(std::string_view body, const CallLimits& limits);

// The size of the JSON text of a value, closely enough to refuse an answer
// before it is written.
std::size_t estimatedJsonBytes(const Variant& v);

std::string answerTooLargeText(const CallLimits& limits);

// Gives the memory a large call freed back to the system (the allocator
// otherwise keeps it for the process's whole life), in the background once
// large calls have stopped for a second.
void returnFreedMemory(std::size_t bytesHandled, const CallLimits& limits);

// For the server's process: the allocator keeps what calls free for the
// next ones instead of giving every large block back as it is freed (and
// faulting its pages in again on the next call); returnFreedMemory gives
// it back once large calls stop.
void keepMemoryBetweenCalls();

}  // namespace pp::server
