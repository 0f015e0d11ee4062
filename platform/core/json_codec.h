#pragma once
// The JSON wire format of values and data packets (see docs/protocol.md).
//
// A value maps onto JSON as: null, true/false, integer, number with a
// fraction or exponent (float), string (text), {"$dt":"ISO"} (date-time),
// array, and an object with "fields" (a data packet or a delta).
//
// Decoding never trusts its input: sizes and nesting are limited and every
// fault ends in a DecodeError whose text says what is wrong and where.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors.h"
#include "core/packed_rows.h"
#include "core/packet.h"
#include "core/variant.h"

namespace simdjson::dom {
class element;
}

namespace pp {

struct JsonLimits {
  std::size_t maxBytes = std::size_t{512} << 20;  // whole input
  int maxDepth = 64;                              // nested arrays and objects
};

// Values and packets as nlohmann::json (for building and reading JSON-RPC
// envelopes). The decoders check depth themselves, so a document built or
// parsed elsewhere is checked too.
nlohmann::json variantToJson(const Variant& v);
Variant variantFromJson(const nlohmann::json& j, const JsonLimits& limits = {});
nlohmann::json packetToJson(const DataPacket& p);
DataPacket packetFromJson(const nlohmann::json& j, const JsonLimits& limits = {});

// Untrusted JSON text to nlohmann::json, with the size and depth limits.
nlohmann::json parseJson(std::string_view text, const JsonLimits& limits = {});
// The size and depth limits alone (DecodeError), for a text another parser
// then reads.
void checkJsonLimits(std::string_view text, const JsonLimits& limits);
// A value of a document read with the fast parser.
Variant variantFromFastJson(const simdjson::dom::element& e, const JsonLimits& limits = {});

// Text forms. The decoders take the fast parser (simdjson); the encoders
// write the text directly (core/json_writer.h).
std::string encodeVariant(const Variant& v);
Variant decodeVariant(std::string_view text, const JsonLimits& limits = {});
std::string encodePacket(const DataPacket& p);
DataPacket decodePacket(std::string_view text, const JsonLimits& limits = {});

// A JSON text parsed once with the fast parser, for envelopes around values
// (a JSON-RPC answer): members are found by a path of object keys from the
// root, and a member holding a value of the wire format is decoded as one.
// The size and depth limits apply to the whole text.
class JsonDocument {
 public:
  using Path = std::initializer_list<const char*>;
  enum class Kind { Missing, Null, Bool, Number, String, Array, Object };

  explicit JsonDocument(std::string_view text, const JsonLimits& limits = {});  // DecodeError
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  Kind kind(Path path) const;
  std::optional<std::int64_t> integer(Path path) const;  // an integer that fits
  std::optional<std::string> text(Path path) const;
  std::vector<std::string> keys(Path path) const;  // of an object; empty otherwise
  // The value at `path`, or under the key `last` of that object; a missing
  // member is a DecodeError.
  Variant value(Path path, const std::string& last = {}) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The rows of a large packet read in one pass with the on-demand parser,
// straight into packed cells: the packet is the object at `path` of an object text
// (the first member of each name), with its "fields" before its "rows", and
// every cell is read as its field's type. The answer also gives where the
// list of rows lies in the text ([begin, end)), so that the caller reads the
// rest with JsonDocument, that list cut out, and every rule of the text and
// of the packet is checked as before. Nothing is answered when the text has
// another shape or any fault: JsonDocument then reads it and says what is
// wrong.
struct PacketRowsInText {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::vector<FieldDef> fields;
  std::shared_ptr<const PackedRows> rows;
};
std::optional<PacketRowsInText> readPacketRowsOnDemand(std::string_view text, JsonDocument::Path path,
                                                       const JsonLimits& limits = {});
// The text with the list of rows cut out ("[]" in its place), for
// JsonDocument to read the rest.
std::string withoutRows(std::string_view text, const PacketRowsInText& rows);
// The rows put into the packet read from that text; false when `value` is
// not a packet of the same fields without rows, which only the whole text
// can explain.
bool putRowsBack(Variant& value, PacketRowsInText&& rows);

}  // namespace pp
