#pragma once
// The words of a scenario's steps as the runner reads them, shared by its
// files (actions, expectations, operators).
#include <string>

#include "forms/component.h"
#include "scenario_runner.h"

namespace pp {
class DBGrid;
}

namespace pp::script {

// Fails the step being run with `text`.
[[noreturn]] void stepFailed(const std::string& text);
std::string lower(std::string s);
// A whole number as written (decimal, or 0x hexadecimal); fails the step
// otherwise.
int toInt(const std::string& v);
// The grid row showing record `record` (from 0): a row being inserted shows
// at its place, the records from there on one row down. -1: no such record.
int rowOfRecord(const DBGrid& grid, int record);

// `c` as a T, or the step fails naming what it should be.
template <class T>
T& as(Component& c, const char* kind) {
  auto* t = dynamic_cast<T*>(&c);
  if (!t) stepFailed("'" + c.name() + "' não é " + kind);
  return *t;
}

}  // namespace pp::script
