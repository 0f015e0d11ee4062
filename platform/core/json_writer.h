#pragma once
// Writes values and packets of the JSON wire format straight into a text,
// without building a document first: an answer of thousands of rows is one
// pass over its cells. The text is the one nlohmann::json::dump gives for
// the same value (members in key order, numbers and escapes alike), and a
// text that is not UTF-8 goes out with U+FFFD in place of its invalid bytes.
#include <string>
#include <string_view>

#include "core/packet.h"
#include "core/variant.h"

namespace pp {

void appendJson(std::string& out, const Variant& v);
void appendJson(std::string& out, const DataPacket& p);
void appendJsonString(std::string& out, std::string_view text);

}  // namespace pp
