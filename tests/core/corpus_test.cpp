// Replays the fuzzers' corpus through the decoders: each input is either
// decoded or refused with a DecodeError, never anything worse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/binary_codec.h"
#include "core/json_codec.h"

namespace pp {
namespace {

// Reads the files of one subfolder of the corpus whole, in binary mode so that no byte is
// translated. A missing folder makes directory_iterator throw, which fails the test.
std::vector<std::string> corpus(const char* kind) {
  std::vector<std::string> out;
  const std::filesystem::path dir = std::filesystem::path(PLAPARAM_FUZZ_CORPUS) / kind;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

TEST(FuzzCorpus, JsonInputsDecodeOrAreRefused) {
  const auto inputs = corpus("json");
  // Without this, an empty folder would pass with nothing tested.
  EXPECT_FALSE(inputs.empty());
  for (const std::string& in : inputs) {
    try {
      decodeVariant(in);
    } catch (const DecodeError&) {
    }
    // A separate try, so that a refusal by the first decoder does not skip the second.
    try {
      variantFromJson(parseJson(in));
    } catch (const DecodeError&) {
    }
  }
}

TEST(FuzzCorpus, BinaryInputsDecodeOrAreRefused) {
  const auto inputs = corpus("binary");
  EXPECT_FALSE(inputs.empty());
  for (const std::string& in : inputs) {
    // Any exception other than DecodeError escapes and fails the test.
    try {
      decodeDataSetImage(in);
    } catch (const DecodeError&) {
    }
  }
}

}  // namespace
}  // namespace pp
