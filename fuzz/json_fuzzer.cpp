// Feeds arbitrary bytes to both JSON decoders: each must decode or refuse
// with a DecodeError, and what decodes must survive a round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/json_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  pp::Variant fast;
  try {
    fast = pp::decodeVariant(text);
  } catch (const pp::DecodeError&) {
  }
  try {
    if (!(pp::decodeVariant(pp::encodeVariant(fast)) == fast)) std::abort();
  } catch (const pp::DecodeError&) {
    std::abort();
  }
  try {
    (void)pp::variantFromJson(pp::parseJson(text));
  } catch (const pp::DecodeError&) {
  }
  return 0;
}
