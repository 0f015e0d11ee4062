/*
 * Checks the binary codec from both sides: what it writes must read back equal, and damaged bytes
 * must be refused with a DecodeError. Good input comes from the shared fixture and from
 * sampleImage, which adds a change log to the sample packet. Bad input is made by cutting or
 * altering good bytes, or assembled by hand from header, zigzagBytes and literal pieces, so that a
 * case can aim at one particular message.
 */
#include "core/binary_codec.h"

#include <gtest/gtest.h>

#include <regex>

#include "codec_fixture.h"

namespace pp {
namespace {

using test::samePacket;

// The log has one entry of each change kind. The modified and deleted entries carry a copy of the
// row as it was, while the inserted one has no original and leaves it empty.
DataSetImage sampleImage() {
  DataSetImage image{test::samplePacket(), {}};
  image.log = {
      {ChangeKind::Modified, 1, image.packet.rows[0]},
      {ChangeKind::Deleted, 3, image.packet.rows[2]},
      {ChangeKind::Inserted, 2, {}},
  };
  return image;
}

TEST(BinaryCodec, PacketsDeltasAndLogsRoundTrip) {
  for (const DataPacket& p : {test::samplePacket(), test::sampleDelta(), DataPacket{}}) {
    const std::string bytes = encodeBinary(p);
    EXPECT_EQ(bytes.substr(0, 4), "PPDP");
    EXPECT_TRUE(samePacket(decodeBinary(bytes), p));
  }
  const DataSetImage image = sampleImage();
  const DataSetImage back = decodeDataSetImage(encodeDataSetImage(image));
  EXPECT_TRUE(samePacket(back.packet, image.packet));
  ASSERT_EQ(back.log.size(), image.log.size());
  for (std::size_t i = 0; i < image.log.size(); ++i) {
    EXPECT_EQ(back.log[i].kind, image.log[i].kind);
    EXPECT_EQ(back.log[i].row, image.log[i].row);
    EXPECT_EQ(back.log[i].original, image.log[i].original);
  }
}

// Prefixes run from the empty string (n = 0) to one byte short of the whole, since the complete
// input would be accepted. Plain packets go through the image decoder too.
TEST(BinaryCodec, EveryTruncationIsRefused) {
  for (const std::string& bytes :
       {encodeBinary(test::samplePacket()), encodeBinary(test::sampleDelta()), encodeDataSetImage(sampleImage())})
    for (std::size_t n = 0; n < bytes.size(); ++n)
      EXPECT_THROW(decodeDataSetImage(std::string_view(bytes).substr(0, n)), DecodeError) << n;
}

// Every byte changed to each of a few values: the decoder either refuses the
// bytes with one of its own messages (the magic and the version with theirs)
// or reads an image that comes back the same through the codec (a number
// may have been written in more bytes than needed). Any other outcome, or a
// bad read, fails (the latter under the sanitizers).
TEST(BinaryCodec, CorruptedBytesAreRefusedOrReadExactly) {
  const std::string good = encodeDataSetImage(sampleImage());
  const std::string invalid = "Pacote de dados binário inválido: .+ \\(posição [0-9]+\\)\\.";
  const std::string notPacket = "Os dados não são um pacote de dados binário\\.";
  const std::string version = "Versão [0-9]+ do pacote de dados binário não suportada\\.";
  int refused = 0;
  for (std::size_t i = 0; i < good.size(); ++i)
    for (int v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      std::string bad = good;
      bad[i] = static_cast<char>(v);
      // An unchanged byte leaves valid input, which would be accepted and, in the first six bytes,
      // would fail the test below.
      if (bad == good) continue;
      // Bytes 0 to 3 are the magic and 4 to 5 the version; from byte 6 on, damage must be reported
      // with a position.
      const std::string expected = i < 4 ? notPacket : i < 6 ? version : invalid;
      try {
        const std::string read = encodeDataSetImage(decodeDataSetImage(bad));
        // Compared with the first re-encoding, not with the damaged bytes, because those may hold
        // a number in a longer form that the encoder shortens.
        EXPECT_EQ(encodeDataSetImage(decodeDataSetImage(read)), read) << "byte " << i << " = " << v;
        EXPECT_GE(i, 6u) << "byte " << i << " = " << v << " was accepted";
      } catch (const DecodeError& e) {
        ++refused;
        EXPECT_TRUE(std::regex_match(e.what(), std::regex(expected))) << "byte " << i << " = " << v << ": " << e.what();
      }
    }
  // Shows that the catch branch, and so the message check, was really reached.
  EXPECT_GT(refused, 0);
}

// Zigzag folds the sign into the lowest bit, then seven bits go out per byte, low group first,
// with the high bit set while more follow. For -65, u is 129, which gives the bytes 81 01. The
// do-while makes zero come out as one byte instead of none.
std::string zigzagBytes(std::int64_t n) {
  std::uint64_t u = (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63);
  std::string out;
  do {
    out += static_cast<char>((u & 0x7F) | (u > 0x7F ? 0x80 : 0));
    u >>= 7;
  } while (u);
  return out;
}

// The length of 6 is explicit because the version ends in a zero byte, where a plain C string
// would stop. The flags are the seventh byte.
std::string header(std::uint8_t flags = 0) { return std::string("PPDP\x01\x00", 6) + static_cast<char>(flags); }

TEST(BinaryCodec, RefusesMalformedInputWithAClearError) {
  // Split after the second byte because a hex escape takes as many hex digits as follow, and the
  // letter A is one. The length keeps the trailing zeros.
  const std::string oneInt = std::string(
      "\x01\x01"
      "A\x02\x00\x00\x00",
      7);  // one field A: integer
  struct Case {
    std::string bytes;
    std::string message;
  };
  // Cases start from a valid prefix so that the decoder gets as far as the part being tested.
  // After header() + oneInt, the bytes 01 01 02 00 mean one row, a value present, the integer 1 in
  // zigzag form, and then one byte too many. The counts made of FF bytes are far larger than the
  // input could hold, so they must be refused as impossible.
  const std::vector<Case> cases = {
      {"{\"fields\":[]}", "não são um pacote de dados binário"},
      {std::string("PPDP\x02\x00\x00", 7), "Versão 2"},
      {header(0x80), "marcas desconhecidas"},
      {header() + "\xFF\xFF\xFF\xFF\x0F", "quantidade de campos impossível"},
      {header() + oneInt + "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", "quantidade de linhas impossível"},
      {header() + oneInt + "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", "número grande demais"},
      {header() + oneInt + std::string("\x01\x02\x02", 3), "marca de valor desconhecida"},
      {header() + oneInt + std::string("\x01\x01\x02\x00", 4), "bytes a mais"},
      {header() +
           std::string("\x01\x01"
                       "A\x09\x00\x00\x00",
                       7) +
           std::string("\x00", 1),
       "tipo de campo desconhecido"},
      {header() + std::string("\x01\x01"
                              "A\x05\x00\x00\x00\x01\x01\x02",
                              10),
       "valor booleano inválido"},
      {header() + std::string("\x01\x01"
                              "A\x00\x00\x00\x00\x01\x01\x02\xC3\x28",
                              12),
       "UTF-8"},
      {header() + std::string("\x02\x01"
                              "A\x02\x00\x00\x00\x01"
                              "a\x02\x00\x00\x00\x00",
                              14),
       "repetido"},
      {header() + std::string("\x00\x05", 2), "quantidade de linhas impossível"},  // rows without fields
      // A date before year 1 (zigzag of -62,135,596,800,001 ms) and one after 9999.
      {header() +
           std::string("\x01\x01"
                       "D\x04\x00\x00\x00\x01\x01",
                       9) +
           zigzagBytes(DateTime::kFirst.ms - 1),
       "data fora dos anos 1 a 9999"},
      {header() +
           std::string("\x01\x01"
                       "D\x04\x00\x00\x00\x01\x01",
                       9) +
           zigzagBytes(DateTime::kLast.ms + 1),
       "data fora dos anos 1 a 9999"},
      {header(2) + oneInt + std::string("\x01\x01\x02\x01\x00\x05", 6), "linha inexistente"},
  };
  for (const Case& c : cases) {
    try {
      decodeDataSetImage(c.bytes);
      ADD_FAILURE() << "accepted case expecting: " << c.message;
    } catch (const DecodeError& e) {
      // A fragment is enough here, as the full message also tells the position.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace pp
