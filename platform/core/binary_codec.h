#pragma once
// The compact binary form of data packets, for local files such as the
// saved requisition directory (see docs/protocol.md): the magic "PPDP", a
// version, the field list, the rows or changes, and, for a saved data set,
// its pending change log.
//
// Decoding never trusts its input: every count and length is checked
// against the bytes that remain, and a fault ends in a DecodeError.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/packet.h"

namespace pp {

inline constexpr char kBinaryMagic[4] = {'P', 'P', 'D', 'P'};
inline constexpr std::uint16_t kBinaryVersion = 1;

// One pending change of a saved data set. Inserted and Modified name a row
// of the image's packet; Deleted gives the place in load order (0..rows)
// the row had and its values as read.
struct LogEntry {
  ChangeKind kind = ChangeKind::Modified;
  std::uint32_t row = 0;
  Row original;  // Modified and Deleted
};

// A data set as a file holds it: fields, current rows in load order, and
// the change log in the order the changes were first made.
struct DataSetImage {
  DataPacket packet;
  std::vector<LogEntry> log;
};

std::string encodeBinary(const DataPacket& packet);
DataPacket decodeBinary(std::string_view bytes);
std::string encodeDataSetImage(const DataSetImage& image);
DataSetImage decodeDataSetImage(std::string_view bytes);

}  // namespace pp
