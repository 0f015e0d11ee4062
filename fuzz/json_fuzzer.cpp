// Feeds arbitrary bytes to both JSON decoders: each must decode or refuse
// with a DecodeError, and what decodes must survive a round trip. A
// packet's rows read in one pass, with the rest read by the document, must
// give the packet the document alone reads, or nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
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
  if (auto rows = pp::readPacketRowsOnDemand(text, {})) {
    pp::Variant parts;
    try {
      parts = pp::Variant(std::make_shared<pp::DataPacket>(pp::decodePacket(pp::withoutRows(text, *rows))));
    } catch (const pp::DecodeError&) {
      return 0;
    }
    if (!pp::putRowsBack(parts, std::move(*rows))) return 0;
    try {
      if (!(parts == pp::Variant(std::make_shared<pp::DataPacket>(pp::decodePacket(text))))) std::abort();
    } catch (const pp::DecodeError&) {
      std::abort();
    }
  }
  return 0;
}
