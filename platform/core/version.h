#pragma once
// The product's version, set once in the build (the project's VERSION).
namespace pp {
const char* productVersion();
}  // namespace pp
