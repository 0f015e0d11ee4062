#pragma once
// The host's general-purpose checks and conversions (unit Consiste): blank
// tests, code normalisation, rounding, the number-size key check, month
// arithmetic, and the standard checks of server results.
#include <string>

#include "core/datetime.h"
#include "core/variant.h"

namespace pp::Consiste {

// True when the text holds nothing but blanks (spaces, tabs, line breaks).
bool EmptyString(const std::string& text);

// Normalises a code to `width` characters: surrounding blanks go, ASCII
// letters become upper case, an all-digit code shorter than the width gets
// leading zeros and one longer loses leading zeros down to the width. Any
// other code is returned trimmed and upper-cased, never cut. A blank text
// stays empty.
std::string Ajusta(const std::string& code, int width);

// Rounds half away from zero to `places` decimals, deciding on the decimal
// digits the value shows (2.675 -> 2.68), not on its binary expansion.
double RoundDec(double value, int places);

// Number-size key check of an edit holding a number typed with ',' as the
// decimal separator ('.' thousands separators are not counted). It computes
// the text the key would produce (the selection replaced, or the character
// before the caret removed for Backspace) and sets `key` to 0 when that text
// has more than `intPlaces` characters before the separator (a leading '-'
// counts as one of them), more than `decPlaces` after it, a second
// separator, a separator when `decPlaces` is 0, or a '-' that is not the
// first character. Control keys (Backspace too) pass. `selStart` and
// `selLength` count characters.
void MaxNumber(const std::string& text, int intPlaces, int decPlaces, char32_t& key, int selStart, int selLength);

// Adds whole months; a day that the target month lacks becomes its last day
// (31/01 + 1 month = 28/02 or 29/02). The time of day is kept.
DateTime SomaMes(DateTime date, int months);
// First day of the month of `date`, at midnight.
DateTime PriDiaMes(DateTime date);

template <class T>
T iif(bool condition, T whenTrue, T whenFalse) {
  return condition ? whenTrue : whenFalse;
}
inline std::string iif(bool condition, const char* whenTrue, const char* whenFalse) {
  return condition ? whenTrue : whenFalse;
}

// Stops the current operation with `text` (pp::Error); a blank text stops
// it silently (pp::Abort). It always raises; the flag is accepted for the
// callers' signature.
[[noreturn]] void MensErro(const std::string& text, bool flag = true);

// Standard check of an application-server result. A packet, an array, a
// boolean, a number, a date or an empty text (the success of a text method)
// pass. A non-empty text is the server's error text; a null means the server
// gave no answer. Those fail: with `raise` the error is thrown as pp::Error,
// otherwise the function returns false. `helpContext` is accepted for the
// callers' sake; this host has no help system.
bool CheckResultServ(const Variant& result, bool raise, int helpContext = 0);

}  // namespace pp::Consiste
