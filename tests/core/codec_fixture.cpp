/*
 * Builds the sample data for the codec tests and compares packets. The delta is derived from the
 * sample packet, so both have the same fields and values.
 */
#include "codec_fixture.h"

namespace pp::test {

// Values are picked to expose lossy coding: an integer beyond 32 bits, a float with a whole value,
// an empty text beside a null one, accented text, milliseconds and a date before 1970.
DataPacket samplePacket() {
  DataPacket p;
  p.fields = {
      {"CDFILIAL", FieldType::FixedText, 4, true, false, true, "PARAMPLANEJA.CDFILIAL"},
      {"NMFILIAL", FieldType::Text, 40, false, false, false, "ROZUDAROZ.FILIAL.NMFILIAL"},
      {"QTDIAS", FieldType::Integer, 0, false, false, false, ""},
      {"VRFATOR", FieldType::Float, 0, false, false, false, ""},
      {"DTREF", FieldType::DateTime, 0, false, false, false, ""},
      {"IDATIVO", FieldType::Boolean, 0, false, true, false, ""},
  };
  p.rows = {
      {Variant("0001"), Variant("Não é São Paulo"), Variant(12), Variant(12.7),
       Variant(DateTime::fromParts(2026, 2, 28, 13, 5, 9, 250)), Variant(true)},
      {Variant("0002"), Variant(), Variant(-4000000000LL), Variant(-0.001), Variant(), Variant(false)},
      {Variant("ÇÃO"), Variant(""), Variant(), Variant(3.0), Variant(DateTime::fromDate(1899, 12, 30)), Variant()},
  };
  return p;
}

DataPacket sampleDelta() {
  DataPacket d = samplePacket();
  // Copied before the clear, because the changes below are built from these rows. An insertion has
  // no original and a deletion no current row.
  const auto rows = d.rows;
  d.rows.clear();
  d.isDelta = true;
  d.changes = {
      {ChangeKind::Modified, rows[0], rows[1]},
      {ChangeKind::Inserted, {}, rows[2]},
      {ChangeKind::Deleted, rows[1], {}},
  };
  return d;
}

}  // namespace pp::test

namespace pp::test {

bool samePacket(const DataPacket& a, const DataPacket& b) {
  // Comparing the sizes first keeps the index into b.changes within range below.
  if (a.fields != b.fields || a.rows != b.rows || a.isDelta != b.isDelta || a.changes.size() != b.changes.size())
    return false;
  for (std::size_t i = 0; i < a.changes.size(); ++i) {
    const Change& x = a.changes[i];
    const Change& y = b.changes[i];
    if (x.kind != y.kind || x.original != y.original || x.current != y.current) return false;
  }
  return true;
}

}  // namespace pp::test
