/*
 * Writes a date as year-first text with zero-padded parts, leaving the milliseconds out.
 */
#include "db/bound_text.h"

#include <cstdio>

namespace pp::db {

std::string timestampText(DateTime d) {
  int y, mo, da, h, mi, sec, ms;
  d.toParts(y, mo, da, h, mi, sec, ms);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, da, h, mi, sec);
  return text;
}

}  // namespace pp::db
