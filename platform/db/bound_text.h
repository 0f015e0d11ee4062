#pragma once
// Values every backend is given as text.
#include <string>

#include "core/datetime.h"

namespace pp::db {

// A date as text with a four-digit year ("0987-01-02 03:04:05"): the
// backends' own formatting of a year below 1000 ("1-01-01") reads back as
// another date or none.
std::string timestampText(DateTime d);

}  // namespace pp::db
