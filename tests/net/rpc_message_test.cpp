// The server writes its answers straight from the values; the text must be
// the one the document form gives (what clients and logs have always seen).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "net/rpc_message.h"

namespace pp::net {
namespace {

std::string documentText(const nlohmann::json& id, const Variant& v, const std::map<std::size_t, Variant>& byRef = {}) {
  return resultMessage(id, v, byRef).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

PacketPtr packet(bool delta) {
  auto p = std::make_shared<DataPacket>();
  p->fields = {FieldDef("CDFILIAL", FieldType::FixedText, 4, true, false, true, "FILIAL.CDFILIAL"),
               FieldDef("VRFATOR", FieldType::Float, 0, false, true),
               FieldDef("DTINICIO", FieldType::DateTime), FieldDef("NRDIAS", FieldType::Integer),
               FieldDef("IDATIVO", FieldType::Boolean)};
  const Row a = {Variant("0001"), Variant(1.15), Variant(DateTime::fromParts(2026, 12, 18, 15, 4, 5)), Variant(7),
                 Variant(true)};
  const Row b = {Variant("00\"2"), Variant(), Variant(DateTime::fromParts(1, 1, 1, 0, 0, 0)), Variant(-3), Variant(false)};
  p->isDelta = delta;
  if (delta) {
    p->changes = {{ChangeKind::Inserted, {}, a}, {ChangeKind::Modified, a, b}, {ChangeKind::Deleted, b, {}}};
  } else {
    p->rows = {a, b};
  }
  return p;
}

TEST(ResultText, IsTheDocumentsTextForEveryKindOfValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Variant> cases = {
      Variant(), Variant(true), Variant(false), Variant(0), Variant(-1),
      Variant(std::numeric_limits<std::int64_t>::min()), Variant(std::numeric_limits<std::int64_t>::max()),
      // Numbers in every layout: plain, with leading zeros, and with exponents.
      Variant(0.0), Variant(-0.0), Variant(1.0), Variant(-2.5), Variant(0.1), Variant(33.125), Variant(123456.789),
      Variant(1e15), Variant(1e16), Variant(1.5e17), Variant(1e-4), Variant(1.25e-5), Variant(1e-100), Variant(1e100),
      Variant(5e-324), Variant(1.7976931348623157e308), Variant(std::nan("")), Variant(inf), Variant(-inf),
      // Texts: escapes, accents, DEL, and bytes that are not UTF-8.
      Variant(""), Variant("a\"b\\c/d"), Variant("\b\f\n\r\t\x01\x1f\x7f"), Variant("Cardápio çã €"),
      Variant("\xff"), Variant("a\xc3"), Variant("\xe2\x82"), Variant("x\xed\xa0\x80y"), Variant("\xc0\xaf"),
      Variant("ok\xf0\x9f\x8d\xbd\xf0\x9f"),
      Variant(DateTime::fromParts(2026, 2, 28, 23, 59, 58)),
      Variant(VariantArray{}), Variant(VariantArray{Variant(1), Variant(VariantArray{Variant("x"), Variant()})}),
      Variant(packet(false)), Variant(packet(true)), Variant(PacketPtr()),
  };
  for (const Variant& v : cases) {
    EXPECT_EQ(resultText(1, v, {}), documentText(1, v)) << documentText(1, v);
  }
}

TEST(ResultText, CarriesTheIdAndTheByReferenceArgumentsInKeyOrder) {
  const std::map<std::size_t, Variant> byRef = {{0, Variant("POR")}, {2, Variant(3)}, {10, Variant()}};
  for (const nlohmann::json& id : {nlohmann::json(7), nlohmann::json("req-\xc3\xa7"), nlohmann::json(nullptr)})
    EXPECT_EQ(resultText(id, Variant("v"), byRef), documentText(id, Variant("v"), byRef));
}

TEST(ResultText, EveryDoubleReadsBackAsItself) {
  std::mt19937_64 dice(13);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = dice();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isfinite(d)) continue;
    const nlohmann::json back = nlohmann::json::parse(resultText(1, Variant(d), {}));
    const nlohmann::json& value = back["result"]["value"];
    ASSERT_TRUE(value.is_number_float()) << value.dump();
    EXPECT_EQ(value.get<double>(), d) << value.dump();
  }
}

}  // namespace
}  // namespace pp::net
