// Feeds arbitrary bytes to the binary packet decoder: it must decode or
// refuse with a DecodeError, and what it decodes must encode into bytes it
// reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/binary_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pp::DataSetImage image;
  try {
    image = pp::decodeDataSetImage(bytes);
  } catch (const pp::DecodeError&) {
    return 0;
  }
  try {
    const pp::DataSetImage again = pp::decodeDataSetImage(pp::encodeDataSetImage(image));
    if (again.packet.fields != image.packet.fields || again.log.size() != image.log.size()) std::abort();
  } catch (const pp::DecodeError&) {
    std::abort();
  }
  return 0;
}
