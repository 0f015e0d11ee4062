// The server writes its answers straight from the values; the text must be
// the one the document form gives (what clients and logs have always seen).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "net/rpc_message.h"

namespace pp::net {
namespace {

// Gives the expected side of the comparisons: it has resultMessage build the answer as a JSON
// document and then prints that, while the tests get the other side from resultText.
std::string documentText(const nlohmann::json& id, const Variant& v, const std::map<std::size_t, Variant>& byRef = {}) {
  return resultMessage(id, v, byRef).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The same two rows serve both forms: a plain packet holds them in rows, a delta holds them in
// changes and leaves rows empty.
PacketPtr packet(bool delta) {
  auto p = std::make_shared<DataPacket>();
  // Cells are matched to fields by position, so rows a and b below must keep this order and have
  // one cell per field.
  p->fields = {FieldDef("CDFILIAL", FieldType::FixedText, 4, true, false, true, "FILIAL.CDFILIAL"),
               FieldDef("VRFATOR", FieldType::Float, 0, false, true), FieldDef("DTINICIO", FieldType::DateTime),
               FieldDef("NRDIAS", FieldType::Integer), FieldDef("IDATIVO", FieldType::Boolean)};
  const Row a = {Variant("0001"), Variant(1.15), Variant(DateTime::fromParts(2026, 12, 18, 15, 4, 5)), Variant(7),
                 Variant(true)};
  // The awkward row: a quote that needs escaping, a null in the Float field, the first day of year
  // 1, a negative number and false.
  const Row b = {Variant("00\"2"), Variant(), Variant(DateTime::fromParts(1, 1, 1, 0, 0, 0)), Variant(-3),
                 Variant(false)};
  p->isDelta = delta;
  if (delta) {
    // Each change carries two rows, before and after. An insertion has an empty first row and a
    // deletion an empty second one, so both one-sided forms get written as well as the full pair.
    p->changes = {{ChangeKind::Inserted, {}, a}, {ChangeKind::Modified, a, b}, {ChangeKind::Deleted, b, {}}};
  } else {
    p->rows = {a, b};
  }
  return p;
}

TEST(ResultText, IsTheDocumentsTextForEveryKindOfValue) {
  // JSON has no text for infinity or NaN, and the document form prints null for them, so the
  // direct writer must do so too.
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Variant> cases = {
      Variant(),
      Variant(true),
      Variant(false),
      Variant(0),
      Variant(-1),
      Variant(std::numeric_limits<std::int64_t>::min()),
      Variant(std::numeric_limits<std::int64_t>::max()),
      // Numbers in every layout: plain, with leading zeros, and with exponents.
      Variant(0.0),
      Variant(-0.0),
      Variant(1.0),
      Variant(-2.5),
      Variant(0.1),
      Variant(33.125),
      Variant(123456.789),
      Variant(1e15),
      Variant(1e16),
      Variant(1.5e17),
      Variant(1e-4),
      Variant(1.25e-5),
      Variant(1e-100),
      Variant(1e100),
      Variant(5e-324),
      Variant(1.7976931348623157e308),
      Variant(std::nan("")),
      Variant(inf),
      Variant(-inf),
      // Texts: escapes, accents, DEL, and bytes that are not UTF-8.
      Variant(""),
      Variant("a\"b\\c/d"),
      Variant("\b\f\n\r\t\x01\x1f\x7f"),
      Variant("Cardápio çã €"),
      Variant("\xff"),
      Variant("a\xc3"),
      Variant("\xe2\x82"),
      Variant("x\xed\xa0\x80y"),
      Variant("\xc0\xaf"),
      Variant("ok\xf0\x9f\x8d\xbd\xf0\x9f"),
      // Longer texts, read eight bytes at a time: what needs escaping in the
      // first word, a later one, or the bytes after the last whole word.
      Variant("plain text longer than a word"),
      Variant("0123456\"89abcdef"),
      Variant("01234567\\9abcdef"),
      Variant("0123456789abcdef\x01"),
      Variant("0123456789abcde\n"),
      Variant("0123456789abcd\xc3\xa7"),
      Variant("0123456789abcdef\xff"),
      Variant(DateTime::fromParts(2026, 2, 28, 23, 59, 58)),
      Variant(VariantArray{}),
      Variant(VariantArray{Variant(1), Variant(VariantArray{Variant("x"), Variant()})}),
      Variant(packet(false)),
      Variant(packet(true)),
      Variant(PacketPtr()),
  };
  for (const Variant& v : cases) {
    EXPECT_EQ(resultText(1, v, {}), documentText(1, v)) << documentText(1, v);
  }
}

TEST(ResultText, CarriesTheIdAndTheByReferenceArgumentsInKeyOrder) {
  // As numbers these keys run 0, 2, 10, but as text they sort 0, 10, 2, so the set tells the two
  // orders apart.
  const std::map<std::size_t, Variant> byRef = {{0, Variant("POR")}, {2, Variant(3)}, {10, Variant()}};
  for (const nlohmann::json& id : {nlohmann::json(7), nlohmann::json("req-\xc3\xa7"), nlohmann::json(nullptr)})
    EXPECT_EQ(resultText(id, Variant("v"), byRef), documentText(id, Variant("v"), byRef));
}

TEST(ResultText, EveryDoubleReadsBackAsItself) {
  // The fixed seed makes every run draw the same values, so a failure can be repeated.
  std::mt19937_64 dice(13);
  for (int i = 0; i < 20000; ++i) {
    // Random bits, rather than random values in a range, reach every magnitude, subnormals
    // included. memcpy reinterprets them without breaking the aliasing rules.
    const std::uint64_t bits = dice();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    // An exponent field of all ones means infinity or NaN, which have no number to read back.
    if (!std::isfinite(d)) continue;
    const nlohmann::json back = nlohmann::json::parse(resultText(1, Variant(d), {}));
    const nlohmann::json& value = back["result"]["value"];
    // A whole value such as 5 must keep a fraction or an exponent in its text; a bare 5 would be
    // parsed as an integer.
    ASSERT_TRUE(value.is_number_float()) << value.dump();
    EXPECT_EQ(value.get<double>(), d) << value.dump();
  }
}

// The significant digits of a number's text.
std::string digitsOf(std::string_view number) {
  std::string d;
  for (const char c : number.substr(0, number.find_first_of("eE"))) {
    // Skips the sign, the point and leading zeros; trailing zeros go afterwards. So "-0.00120e+5"
    // gives "12", and zero gives an empty text.
    if (c >= '0' && c <= '9' && !(d.empty() && c == '0')) d += c;
  }
  while (!d.empty() && d.back() == '0') d.pop_back();
  return d;
}

// Amounts, factors and percentages: few digits, at every scale, both signs.
// Each is written with the shortest digits that read back as itself, laid
// out as the document lays it out (whose own digits are at times longer).
TEST(ResultText, ShortDecimalsHaveTheShortestDigits) {
  std::mt19937_64 dice(29);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(dice() % 17);
    std::uint64_t m = dice() % 100000000000000000ULL;
    // Drops one digit per step: for digits = 3 it divides 14 times, leaving a number below 1000.
    // The result can have fewer digits than asked, or be 0.
    for (int d = 17; d > digits; --d) m /= 10;
    // The remainder 0 to 43 becomes an exponent from -22 to 21.
    const int exponent = static_cast<int>(dice() % 44) - 22;
    const std::string text = (dice() % 2 ? "-" : "") + std::to_string(m) + "e" + std::to_string(exponent);
    const double d = std::strtod(text.c_str(), nullptr);
    const std::string answer = resultText(1, Variant(d), {});
    // The 8 is the length of "value": with its quotes and colon, so at is where the number starts.
    const std::size_t at = answer.find("\"value\":") + 8;
    // Drops the two closing braces, so an answer ending in "value":1.5}} yields 1.5. This relies
    // on the value being the last thing written.
    const std::string written = answer.substr(at, answer.size() - at - 2);
    ASSERT_EQ(nlohmann::json::parse(written).get<double>(), d) << text;
    char shortest[40];
    // Without a precision, to_chars gives the fewest digits that read back as d. It writes no
    // terminating null, hence the use of r.ptr as the end.
    const auto r = std::to_chars(shortest, shortest + sizeof shortest, d, std::chars_format::scientific);
    ASSERT_EQ(digitsOf(written), digitsOf({shortest, r.ptr})) << text;
    const std::string document = nlohmann::json(d).dump();
    // The layout can be compared only when both texts have the same digits.
    if (digitsOf(document) == digitsOf(written)) {
      ASSERT_EQ(written, document) << text;
    }
  }
}

// What the server makes of a body: each request's method, id and arguments,
// or its fault; or the fault of the whole body.
std::string parsed(std::string_view body) {
  bool batch = false;
  std::string out;
  try {
    // The 64 is the nesting limit that the fault for the deep body names.
    for (const RpcRequest& r : parseRequests(body, batch, {1 << 20, 64})) {
      out += out.empty() ? "" : " | ";
      // A faulty request does not stop the loop, so the others in a batch are still listed.
      if (r.faultCode) {
        out += std::to_string(r.faultCode) + " " + r.faultMessage + " id=" + r.id.dump();
        continue;
      }
      out += r.method + (r.notification ? " (notification)" : " id=" + r.id.dump()) + " " +
             encodeVariant(Variant(r.params));
    }
  } catch (const RpcFault& f) {
    // A fault of the whole body replaces anything gathered in out and carries no batch mark.
    return "refused " + std::to_string(f.code) + " " + f.message + " id=" + f.id.dump();
  }
  return (batch ? "batch: " : "") + out;
}

TEST(ParseRequests, ReadsEveryBodyAsTheDocumentParserDid) {
  // The brackets balance, so 70 levels against a limit of 64 is the only reason to refuse this
  // body.
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  // Byte positions in the messages count from 1: the unclosed body of 24 bytes fails at byte 25,
  // just past its end, and the empty one at byte 1.
  const struct {
    std::string body;
    std::string expected;
  } cases[] = {
      {R"({"jsonrpc":"2.0","id":1,"method":"A.b","params":["x",2,1.5,null,true,{"$dt":"2026-12-18T10:00:00.000"}]})",
       R"(A.b id=1 ["x",2,1.5,null,true,{"$dt":"2026-12-18T10:00:00.000"}])"},
      {R"({"jsonrpc":"2.0","id":"r","method":"x","method":"A.b"})", R"(A.b id="r" [])"},  // the last member counts
      {"\xEF\xBB\xBF{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"A.b\"}", "A.b id=2 []"},   // a byte-order mark
      {R"({"jsonrpc":"2.0","id":-0,"method":"m"})", "m id=0 []"},
      {R"({"jsonrpc":"2.0","id":18446744073709551615,"method":"m"})", "m id=18446744073709551615 []"},
      {R"({"jsonrpc":"2.0","id":1,"method":"m","params":[123456789012345678901234]})",
       "m id=1 [1.2345678901234569e+23]"},
      {R"({"jsonrpc":"2.0","method":"m","params":["\u00e7\ud83c\udf7d"]})", "m (notification) [\"ç🍽\"]"},
      {R"({"jsonrpc":"2.0","id":1.5,"method":"m"})",
       R"(refused -32600 O "id" da requisição deve ser um número inteiro ou um texto. id=null)"},
      {R"({"jsonrpc":"2.0","id":"r1","method":"m","params":{}})",
       R"(refused -32602 Os argumentos ("params") devem ser uma lista. id="r1")"},
      {R"({"jsonrpc":"1.0","id":7,"method":"m"})", R"(refused -32600 A requisição deve trazer "jsonrpc": "2.0". id=7)"},
      {R"({"jsonrpc":"2.0","id":7,"method":3})", "refused -32600 A requisição deve trazer o nome do método. id=7"},
      {R"({"jsonrpc":"2.0","id":7,"method":"m","params":[{"$dt":"ontem"}]})",
       "refused -32602 JSON inválido: data e hora inválida id=7"},
      {"[]", "refused -32600 Lista de requisições vazia. id=null"},
      {R"([1,{"jsonrpc":"2.0","method":"m"}])",
       "batch: -32600 A requisição deve ser um objeto JSON-RPC. id=null | m (notification) []"},
      {R"({"jsonrpc":"2.0", "id":1)", "refused -32700 JSON inválido: erro de sintaxe no byte 25 id=null"},
      {R"({"jsonrpc":"2.0","id":1,"method":"m","params":["\udc00"]})",
       "refused -32700 JSON inválido: erro de sintaxe no byte 54 id=null"},
      {deep, "refused -32700 JSON inválido: aninhamento acima de 64 níveis id=null"},
      {"", "refused -32700 JSON inválido: erro de sintaxe no byte 1 id=null"},
  };
  for (const auto& c : cases) EXPECT_EQ(parsed(c.body), c.expected) << c.body;
}

}  // namespace
}  // namespace pp::net
