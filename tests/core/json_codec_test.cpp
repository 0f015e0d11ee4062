/*
 * Checks the JSON codec through its two ways of reading: straight from text with decodeVariant or
 * decodePacket, and from a parsed document with parseJson followed by variantFromJson or
 * packetFromJson. Most tests send the same text down both, so the two must agree on what they
 * accept and on what they refuse. The rest pin down the limits on size and depth and the handling
 * of floats that JSON cannot express.
 */
#include "core/json_codec.h"

#include <gtest/gtest.h>

#include <cmath>

#include "codec_fixture.h"

namespace pp {
namespace {

using test::samePacket;

TEST(JsonCodec, PacketsAndDeltasRoundTripThroughBothParsers) {
  for (const DataPacket& p : {test::samplePacket(), test::sampleDelta()}) {
    const std::string text = encodePacket(p);
    EXPECT_TRUE(samePacket(decodePacket(text), p)) << text;
    EXPECT_TRUE(samePacket(packetFromJson(parseJson(text)), p)) << text;
  }
}

// The integer 9007199254740993 is 2^53 + 1, which a double cannot hold, so a reader passing
// through double would return a neighbour. 3.0 must be written so that it does not come back as an
// integer. The nested lists check that nulls and packets survive inside arrays.
TEST(JsonCodec, VariantsKeepTheirKinds) {
  const std::vector<Variant> cases = {
      Variant(),
      Variant(true),
      Variant(std::int64_t{9007199254740993}),
      Variant(12.7),
      Variant(3.0),  // stays a float
      Variant("aspas \" barra \\ nova\nlinha ç"),
      Variant(DateTime::fromParts(2026, 12, 18, 23, 59, 59, 999)),
      Variant(VariantArray{Variant(1), Variant(VariantArray{Variant("x"), Variant()}), Variant(false)}),
      Variant(VariantArray{Variant(std::make_shared<DataPacket>(test::samplePacket())), Variant("T")}),
  };
  for (const Variant& v : cases) {
    const std::string text = encodeVariant(v);
    const Variant fast = decodeVariant(text);
    const Variant slow = variantFromJson(parseJson(text));
    EXPECT_EQ(fast.kind(), v.kind()) << text;
    EXPECT_TRUE(fast == v) << text;
    EXPECT_TRUE(slow == v) << text;
  }
  // Looks into the packet inside the last list and compares its contents field by field and row by
  // row.
  const Variant packet = decodeVariant(encodeVariant(cases.back()));
  EXPECT_TRUE(samePacket(*packet.asArray()[0].asPacket(), test::samplePacket()));
}

// A date alone means midnight, and a space is accepted in place of the T. The two ends of the
// range must be readable themselves, as the limits are inclusive.
TEST(JsonCodec, DatesOfTheFirstAndLastStorableYearsAreRead) {
  const struct {
    const char* text;
    DateTime expected;
  } cases[] = {
      {"0001-01-01", DateTime::kFirst},
      {"9999-12-31T23:59:59.999", DateTime::kLast},
      {"2024-02-29 08:30:00", DateTime::fromParts(2024, 2, 29, 8, 30, 0)},
      {"2026-12-18T09:30:00.250", DateTime::fromParts(2026, 12, 18, 9, 30, 0, 250)},
  };
  for (const auto& c : cases) {
    const std::string json = std::string("{\"$dt\":\"") + c.text + "\"}";
    EXPECT_TRUE(decodeVariant(json) == Variant(c.expected)) << c.text;
    EXPECT_TRUE(variantFromJson(parseJson(json)) == Variant(c.expected)) << c.text;
  }
  DateTime d;
  // 2023 is not a leap year, whereas 29 February 2024 is accepted above.
  EXPECT_FALSE(DateTime::parseIso("2023-02-29", d));
  // Hours end at 23; midnight is not accepted as hour 24 of the day before.
  EXPECT_FALSE(DateTime::parseIso("2026-12-18T24:00:00", d));
}

// JSON has no notation for NaN or infinity, so such a float comes back as a null and its kind is
// lost.
TEST(JsonCodec, NonFiniteFloatsTravelAsNull) {
  EXPECT_EQ(encodeVariant(Variant(std::nan(""))), "null");
  EXPECT_EQ(encodeVariant(Variant(HUGE_VAL)), "null");
}

// The names F0, F1 and so on are all different, so a packet over the limit is refused for its
// number of fields and not for a repeated name.
std::string manyFields(std::size_t n) {
  std::string s = "{\"fields\":[";
  for (std::size_t i = 0; i < n; ++i)
    s += (i ? "," : "") + std::string("{\"name\":\"F") + std::to_string(i) + "\",\"type\":\"integer\"}";
  return s + "],\"rows\":[]}";
}

TEST(JsonCodec, RefusesMalformedInputWithAClearError) {
  // 65 levels, one more than the 64 allowed.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  // The object is left open on purpose: a case appends its rows or delta and the closing brace.
  const std::string f1 = "{\"fields\":[{\"name\":\"A\",\"type\":\"integer\"}]";
  struct Case {
    std::string input;
    std::string message;
  };
  // The row number in the messages counts from 1. In the cases with a delta, an insertion must not
  // have original values and a modification must have new ones. Field names clash regardless of
  // case, as A and a do. The last two inputs hold a broken UTF-8 sequence and a number too large
  // for a double.
  const std::vector<Case> cases = {
      {deep, "aninhamento acima de 64"},
      {"[1,", "JSON inválido"},
      {"", "JSON inválido"},
      {"{\"a\":1}", "objeto que não é data nem pacote"},
      {"{\"$dt\":\"2026-02-30\"}", "data e hora inválida"},
      // Dates neither database can give back: years 1 to 9999 only.
      {"{\"$dt\":\"0000-01-15\"}", "data e hora inválida"},
      {"{\"$dt\":\"10000-01-01\"}", "data e hora inválida"},
      {"{\"$dt\":\"-001-01-01\"}", "data e hora inválida"},
      {"{\"$dt\":\"2026-1-15\"}", "data e hora inválida"},
      {"{\"$dt\":\"2026-01-15T9:00:00\"}", "data e hora inválida"},
      {"{\"fields\":[{\"name\":\"D\",\"type\":\"datetime\"}],\"rows\":[[\"0000-01-15\"]]}",
       "linha 1, campo D: valor não é do tipo datetime"},
      {f1 + ",\"rows\":[[\"x\"]]}", "linha 1, campo A: valor não é do tipo integer"},
      {f1 + ",\"rows\":[[1,2]]}", "tem 2 valores, esperados 1"},
      {f1 + ",\"rows\":[1]}", "não é uma lista"},
      {f1 + ",\"rows\":[],\"delta\":[]}", "ao mesmo tempo"},
      {f1 + ",\"delta\":[{\"kind\":\"changed\",\"current\":[1]}]}", "tipo de alteração desconhecido"},
      {f1 + ",\"delta\":[{\"kind\":\"inserted\",\"original\":[1],\"current\":[1]}]}",
       "originais ausentes ou indevidos"},
      {f1 + ",\"delta\":[{\"kind\":\"modified\",\"original\":[1]}]}", "novos ausentes ou indevidos"},
      {"{\"fields\":[{\"name\":\"A\",\"type\":\"money\"}]}", "tipo desconhecido \"money\""},
      {"{\"fields\":[{\"type\":\"text\"}]}", "sem nome"},
      {"{\"fields\":[{\"name\":\"A\",\"type\":\"text\",\"size\":-1}]}", "tamanho inválido"},
      {"{\"fields\":[{\"name\":\"A\",\"type\":\"text\"},{\"name\":\"a\",\"type\":\"text\"}]}", "campo a repetido"},
      {"{\"fields\":{}}", "sem lista \"fields\""},
      {manyFields(kMaxPacketFields + 1), "mais de 4096 campos"},
      {"[\"\xC3\x28\"]", "JSON inválido"},
      {"[-7E99999999999999999999]", "JSON inválido"},
  };
  for (const Case& c : cases) {
    // Pass 0 reads the text directly and pass 1 goes through the parsed document, so a rule kept
    // by one reader alone would show up here.
    for (int parser = 0; parser < 2; ++parser) {
      try {
        if (parser == 0)
          decodeVariant(c.input);
        else
          variantFromJson(parseJson(c.input));
        ADD_FAILURE() << "accepted: " << c.input.substr(0, 80);
      } catch (const DecodeError& e) {
        if (c.message != "JSON inválido") {
          EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(std::string(e.what()).rfind("JSON inválido", 0), 0u) << e.what();
      }
    }
  }
}

// The long text has 11 bytes against a limit of 8, and the short one has 5. Both entry points must
// apply the limit.
TEST(JsonCodec, SizeLimitIsEnforcedBeforeParsing) {
  JsonLimits small;
  small.maxBytes = 8;
  EXPECT_THROW(decodeVariant("[1,2,3,4,5]", small), DecodeError);
  EXPECT_THROW(parseJson("[1,2,3,4,5]", small), DecodeError);
  EXPECT_NO_THROW(decodeVariant("[1,2]", small));
}

TEST(JsonCodec, DepthIsCheckedOnDocumentsBuiltElsewhere) {
  nlohmann::json j = 1;
  // Wraps the number in 70 lists without parsing any text, so variantFromJson has to count the
  // depth itself. 70 is over the default limit but under the 100 set below.
  for (int i = 0; i < 70; ++i) j = nlohmann::json::array({j});
  EXPECT_THROW(variantFromJson(j), DecodeError);
  JsonLimits deep;
  deep.maxDepth = 100;
  EXPECT_NO_THROW(variantFromJson(j, deep));
}

}  // namespace
}  // namespace pp
