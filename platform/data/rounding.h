#pragma once
// The one rounding rule of numbers shown and stored: half away from zero,
// decided on the decimal digits the value shows (2,675 -> 2,68 and
// 33,125 -> 33,13), not on its binary expansion.
#include <cstdint>

namespace pp {

// `value` rounded to `places` decimals (negative places round to tens,
// hundreds ...). Not finite values come back as they are.
double roundHalfAway(double value, int places);

// `value` rounded to a whole number; false when it does not fit in 64 bits
// (or is not finite).
bool roundToInteger(double value, std::int64_t& out);

}  // namespace pp
