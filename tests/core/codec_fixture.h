#pragma once
// A small packet with every field type, nulls, UTF-8 text and a delta.
#include "core/packet.h"

namespace pp::test {

DataPacket samplePacket();
DataPacket sampleDelta();

}  // namespace pp::test

namespace pp::test {

// Fields, rows and changes equal, value by value.
bool samePacket(const DataPacket& a, const DataPacket& b);

}  // namespace pp::test
