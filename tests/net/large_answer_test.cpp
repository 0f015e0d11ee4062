// A large answer's packet is read in one pass and the rest of the answer by
// the document; what the client gets must be what the document alone reads
// from the same bytes: the same value, or the same refusal.
#include <gtest/gtest.h>

#include "net/rpc_message.h"

namespace pp::net {
namespace {

// Enough rows to take the one-pass reader; row 2 carries the marks the
// cases below change.
std::string largeAnswer() {
  auto p = std::make_shared<DataPacket>();
  p->fields = {FieldDef("CDFILIAL", FieldType::FixedText, 4, true, false, true, "FILIAL.CDFILIAL"),
               FieldDef("NMPRODUTO", FieldType::Text, 60),
               FieldDef("QTDIAS", FieldType::Integer),
               FieldDef("VRFATOR", FieldType::Float),
               FieldDef("DTALTER", FieldType::DateTime),
               FieldDef("IDATIVO", FieldType::Boolean)};
  for (int i = 0; i < 3000; ++i)
    p->rows.push_back({Variant("0001"),
                       i == 1 ? Variant("MARCA") : Variant("Feijão com \"couve\" " + std::to_string(i)),
                       i == 1 ? Variant(424242) : Variant(i), i % 3 ? Variant(i * 0.5) : Variant(),
                       Variant(DateTime::fromParts(2026, 12, 18, 15, 4, i % 60)), Variant(i % 2 == 0)});
  return resultText(7, Variant(PacketPtr(p)), {{2, Variant("ref")}});
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// What the document alone reads from the text: the value, or the text of
// the refusal.
struct DocumentReading {
  bool ok = false;
  Variant value;
  std::string error;
};
DocumentReading readByDocument(const std::string& text) {
  DocumentReading out;
  try {
    const JsonDocument doc(text);
    out.value = doc.value({"result", "value"});
    out.ok = true;
  } catch (const DecodeError& e) {
    out.error = e.what();
  }
  return out;
}

TEST(LargeAnswer, ReadsWhatTheDocumentReadsOrRefusesAsItDoes) {
  struct Case {
    const char* name;
    std::string from, to;
  };
  const std::string rowsKey = "\"rows\":[";
  const std::vector<Case> cases = {
      {"as written", "", ""},
      {"a text where a number goes", "424242", "\"x\""},
      {"a float where an integer goes", "424242", "4.5"},
      {"an integral float for an integer", "424242", "4.0e2"},
      {"an integer too large", "424242", "1e30"},
      {"a float written as an integer", ",0.5,", ",2,"},
      {"a float written as a negative integer zero", ",0.5,", ",-0,"},
      {"a negative float zero", ",0.5,", ",-0.0,"},
      {"a float beyond the integers", ",0.5,", ",1e19,"},
      {"a float written as an integer beyond 64 bits", ",0.5,", ",18446744073709551616,"},
      {"a row with a cell too few", "\"MARCA\",", ""},
      {"a row with a cell too many", "\"MARCA\",", "\"MARCA\",1,"},
      {"a row that is not a list", "[\"0001\",\"MARCA\"", "{\"a\":[\"0001\",\"MARCA\"]"},
      {"a cell that is a list", "\"MARCA\"", "[\"MARCA\"]"},
      {"a byte that is not UTF-8", "MARCA", "MAR\xff"},
      {"a control character in a text", "MARCA", "MAR\x01"},
      {"a bad escape", "MARCA", "MAR\\q"},
      {"an escaped key", rowsKey, "\"\\u0072ows\":["},
      {"a missing comma", "\"MARCA\",", "\"MARCA\""},
      {"bytes after the answer", "", ""},
      {"a delta beside the rows", rowsKey, "\"delta\":[],\"rows\":["},
      {"the rows twice", rowsKey, "\"rows\":[],\"rows\":["},
      {"a date object beside the packet", rowsKey, "\"$dt\":\"2026-01-01\",\"rows\":["},
      {"an unknown member", rowsKey, "\"versao\":[1,{\"a\":null}],\"rows\":["},
      {"a literal misspelt elsewhere", "\"jsonrpc\"", "\"x\":nul,\"jsonrpc\""},
      {"a field of an unknown type", "\"type\":\"boolean\"", "\"type\":\"bool\""},
  };
  const std::string answer = largeAnswer();
  for (const Case& c : cases) {
    std::string text = c.from.empty() ? answer : replaced(answer, c.from, c.to);
    if (std::string(c.name) == "bytes after the answer") text += " x";
    const DocumentReading expected = readByDocument(text);
    const RpcResponse r = decodeResponse(text);
    EXPECT_EQ(r.ok, expected.ok) << c.name << ": " << r.message;
    if (expected.ok) {
      EXPECT_TRUE(r.value == expected.value) << c.name;
      // Written out again, byte for byte (a -0.0 equals a 0.0 above).
      EXPECT_TRUE(encodeVariant(r.value) == encodeVariant(expected.value)) << c.name;
      EXPECT_EQ(r.byRef.size(), 1u) << c.name;
    } else {
      EXPECT_EQ(r.message, "Resposta inválida do servidor: " + expected.error) << c.name;
    }
  }
}

// The packet's rows stay packed until read, and read as they were written.
TEST(LargeAnswer, RowsReadLaterAreTheRowsWritten) {
  const RpcResponse r = decodeResponse(largeAnswer());
  ASSERT_TRUE(r.ok) << r.message;
  const DataPacket& p = *r.value.asPacket();
  ASSERT_NE(p.rows.packed(), nullptr);
  EXPECT_EQ(p.rows.size(), 3000u);
  EXPECT_EQ(p.rows[1][1].asText(), "MARCA");
  EXPECT_EQ(p.rows[0][1].asText(), "Feijão com \"couve\" 0");
  EXPECT_TRUE(p.rows[0][3].isNull());
  EXPECT_EQ(p.rows[2][3].asFloat(), 1.0);
  EXPECT_EQ(p.rows[2][4].asDateTime(), DateTime::fromParts(2026, 12, 18, 15, 4, 2));
  EXPECT_FALSE(p.rows[1][5].asBool());
  EXPECT_EQ(p.rows.packed(), nullptr);
}

}  // namespace
}  // namespace pp::net
