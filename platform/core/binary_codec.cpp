/*
 * Writes data packets and saved data sets to a compact byte string and reads them back. encode
 * puts out the header, the field list, the rows or changes and the optional log through a Writer,
 * and decodeDataSetImage takes them in the same order through a Reader. Nothing in the bytes marks
 * where a part begins, so each write needs its matching read, with the same fields in the same
 * order. Every check in the Reader ends in fail, which throws with the position reached.
 */
#include "core/binary_codec.h"

#include <cstring>

namespace pp {
namespace {

// The values of these enums are written to the file, so changing one would make files already
// saved read wrongly.
enum Flags : std::uint8_t { kDelta = 1, kLog = 2 };
enum FieldFlags : std::uint8_t { kRequired = 1, kHidden = 2, kKey = 4 };
enum Cell : std::uint8_t { kNullCell = 0, kValueCell = 1 };

// ---- writing ----------------------------------------------------------------

class Writer {
 public:
  std::string out;

  void byte(std::uint8_t b) { out.push_back(static_cast<char>(b)); }
  // Seven bits go in each byte, lowest first, and the high bit says that more follow. 300 becomes
  // 0xAC 0x02: its low seven bits are 44 (0x2C) with the high bit set, then 300 >> 7 = 2.
  void varint(std::uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    byte(static_cast<std::uint8_t>(v));
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3. Written as a plain varint, -1 would take ten bytes.
  void zigzag(std::int64_t v) { varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63)); }
  void text(std::string_view s) {
    varint(s.size());
    out.append(s);
  }
  void float64(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    // Shifting the bits out, lowest byte first, makes the file the same whatever the byte order of
    // the machine.
    for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(bits >> (8 * i)));
  }

  // The tag byte comes before the value, so a null costs one byte and stays distinct from an empty
  // text or a zero. The field's type, not the variant's, chooses the form, because the Reader has
  // only the field list to go by.
  void cell(const Variant& v, const FieldDef& f) {
    if (v.isNull()) {
      byte(kNullCell);
      return;
    }
    byte(kValueCell);
    switch (f.type) {
      case FieldType::Text:
      case FieldType::FixedText:
        text(v.isText() ? v.asText() : v.toString());
        break;
      case FieldType::Integer:
        zigzag(v.asInt());
        break;
      case FieldType::Float:
        float64(v.asFloat());
        break;
      case FieldType::DateTime:
        zigzag(v.asDateTime().ms);
        break;
      case FieldType::Boolean:
        byte(v.asBool() ? 1 : 0);
        break;
    }
  }
  void row(const Row& r, const std::vector<FieldDef>& fields) {
    // A row shorter than the field list is filled up with nulls and extra cells are left out,
    // since the Reader expects exactly one cell per field.
    for (std::size_t i = 0; i < fields.size(); ++i) cell(i < r.size() ? r[i] : Variant(), fields[i]);
  }
};

// ---- reading ----------------------------------------------------------------

class Reader {
 public:
  explicit Reader(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw DecodeError("Pacote de dados binário inválido: " + what + " (posição " + std::to_string(offset()) + ").");
  }
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - p_); }
  bool atEnd() const { return p_ == end_; }

  std::uint8_t byte() {
    if (p_ == end_) fail("fim inesperado dos dados");
    return static_cast<std::uint8_t>(*p_++);
  }
  std::uint64_t varint() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t b = byte();
      // Nine bytes have filled 63 bits by now, so the tenth may add only the last one. A larger
      // byte would overflow 64 bits or announce an eleventh byte.
      if (shift == 63 && b > 1) fail("número grande demais");
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    fail("número grande demais");
  }
  std::int64_t zigzag() {
    const std::uint64_t u = varint();
    // Undoes the Writer's folding: 5 gives 2 ^ -1 = -3, and 6 gives 3 ^ 0 = 3.
    return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
  }
  // A count of items that take at least `minBytes` each.
  std::size_t count(std::size_t minBytes, const char* what) {
    const std::uint64_t n = varint();
    // Callers reserve memory by this count, so it must be bounded by the bytes left first. With 10
    // bytes left and 3 per item, at most 3 items pass. Dividing, rather than multiplying n, avoids
    // an overflow. When items take no bytes the remaining length bounds nothing, so only a count
    // of zero is accepted.
    if (minBytes == 0 ? n != 0 : n > remaining() / minBytes) fail(std::string("quantidade de ") + what + " impossível");
    return static_cast<std::size_t>(n);
  }
  std::string text() {
    const std::uint64_t n = varint();
    // The length is compared as 64 bits before it is narrowed or added to the pointer, which must
    // not pass end_.
    if (n > remaining()) fail("texto além do fim dos dados");
    std::string s(p_, static_cast<std::size_t>(n));
    p_ += n;
    if (!utf8Valid(s)) fail("texto que não é UTF-8");
    return s;
  }
  double float64() {
    if (remaining() < 8) fail("fim inesperado dos dados");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(p_[i])) << (8 * i);
    p_ += 8;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }

  Variant cell(const FieldDef& f) {
    const std::uint8_t tag = byte();
    if (tag == kNullCell) return Variant();
    if (tag != kValueCell) fail("marca de valor desconhecida");
    switch (f.type) {
      case FieldType::Text:
      case FieldType::FixedText:
        return Variant(text());
      case FieldType::Integer:
        return Variant(zigzag());
      case FieldType::Float:
        return Variant(float64());
      case FieldType::DateTime: {
        const DateTime d{zigzag()};
        if (!d.inStorableRange()) fail("data fora dos anos 1 a 9999");
        return Variant(d);
      }
      case FieldType::Boolean: {
        const std::uint8_t b = byte();
        if (b > 1) fail("valor booleano inválido");
        return Variant(b == 1);
      }
    }
    fail("tipo de campo desconhecido");
  }
  Row row(const std::vector<FieldDef>& fields) {
    Row r;
    r.reserve(fields.size());
    for (const FieldDef& f : fields) r.push_back(cell(f));
    return r;
  }
  FieldDef fieldDef() {
    FieldDef f;
    f.name = text();
    if (f.name.empty()) fail("campo sem nome");
    const std::uint8_t type = byte();
    // Relies on Boolean being the last FieldType. The numbers of the types are stored as they are,
    // so a new type must go after it, with this test and both cell methods extended.
    if (type > static_cast<std::uint8_t>(FieldType::Boolean)) fail("tipo de campo desconhecido");
    f.type = static_cast<FieldType>(type);
    const std::uint64_t size = varint();
    if (size > 1'000'000) fail("tamanho de campo inválido");
    f.size = static_cast<int>(size);
    const std::uint8_t flags = byte();
    if (flags & ~(kRequired | kHidden | kKey)) fail("marcas de campo desconhecidas");
    f.required = flags & kRequired;
    f.hidden = flags & kHidden;
    f.key = flags & kKey;
    f.origin = text();
    return f;
  }
  ChangeKind changeKind() {
    const std::uint8_t k = byte();
    // Relies in the same way on Deleted being the last ChangeKind.
    if (k > static_cast<std::uint8_t>(ChangeKind::Deleted)) fail("tipo de alteração desconhecido");
    return static_cast<ChangeKind>(k);
  }

 private:
  std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }
  const char* p_;
  const char* end_;
  // Members are initialised in the order of declaration, so begin_ must stay after p_ to take the
  // start of the data.
  const char* begin_ = p_;
};

std::string encode(const DataPacket& p, const std::vector<LogEntry>& log) {
  Writer w;
  w.out.append(kBinaryMagic, sizeof kBinaryMagic);
  w.byte(static_cast<std::uint8_t>(kBinaryVersion & 0xFF));
  w.byte(static_cast<std::uint8_t>(kBinaryVersion >> 8));
  w.byte(static_cast<std::uint8_t>((p.isDelta ? kDelta : 0) | (log.empty() ? 0 : kLog)));
  w.varint(p.fields.size());
  for (const FieldDef& f : p.fields) {
    w.text(f.name);
    w.byte(static_cast<std::uint8_t>(f.type));
    w.varint(static_cast<std::uint64_t>(f.size < 0 ? 0 : f.size));
    w.byte(static_cast<std::uint8_t>((f.required ? kRequired : 0) | (f.hidden ? kHidden : 0) | (f.key ? kKey : 0)));
    w.text(f.origin);
  }
  if (p.isDelta) {
    w.varint(p.changes.size());
    for (const Change& c : p.changes) {
      w.byte(static_cast<std::uint8_t>(c.kind));
      // An insertion has no original row and a deletion no current one, so only a modification
      // carries both. The kind written just before tells the Reader which rows follow.
      if (c.kind != ChangeKind::Inserted) w.row(c.original, p.fields);
      if (c.kind != ChangeKind::Deleted) w.row(c.current, p.fields);
    }
  } else {
    w.varint(p.rows.size());
    for (const Row& r : p.rows) w.row(r, p.fields);
  }
  if (!log.empty()) {
    w.varint(log.size());
    for (const LogEntry& e : log) {
      w.byte(static_cast<std::uint8_t>(e.kind));
      w.varint(e.row);
      if (e.kind != ChangeKind::Inserted) w.row(e.original, p.fields);
    }
  }
  // out is a member of w, so a plain return would copy the whole string.
  return std::move(w.out);
}

}  // namespace

std::string encodeDataSetImage(const DataSetImage& image) { return encode(image.packet, image.log); }

DataSetImage decodeDataSetImage(std::string_view bytes) {
  Reader r(bytes);
  // Seven bytes are the fixed header: four of magic, two of version and one of flags.
  if (bytes.size() < 7 || std::memcmp(bytes.data(), kBinaryMagic, sizeof kBinaryMagic) != 0)
    throw DecodeError("Os dados não são um pacote de dados binário.");
  // The magic is read past through the Reader so that positions in its messages count from the
  // start of the data.
  for (std::size_t i = 0; i < sizeof kBinaryMagic; ++i) r.byte();
  const std::uint16_t version = static_cast<std::uint16_t>(r.byte() | (r.byte() << 8));
  if (version != kBinaryVersion)
    throw DecodeError("Versão " + std::to_string(version) + " do pacote de dados binário não suportada.");
  const std::uint8_t flags = r.byte();
  if (flags & ~(kDelta | kLog)) r.fail("marcas desconhecidas");

  DataSetImage image;
  DataPacket& p = image.packet;
  const std::size_t fieldCount = r.count(4, "campos");  // name, type, size, flags: 4 bytes at least
  if (fieldCount > kMaxPacketFields) r.fail("mais de " + std::to_string(kMaxPacketFields) + " campos");
  p.fields.reserve(fieldCount);
  for (std::size_t i = 0; i < fieldCount; ++i) {
    p.fields.push_back(r.fieldDef());
    // A name that is found at an earlier index than its own has already been used.
    if (p.fieldIndex(p.fields.back().name) != static_cast<int>(i))
      r.fail("campo " + p.fields.back().name + " repetido");
  }
  const std::size_t rowBytes = fieldCount;  // a row takes one byte per cell at least
  if (flags & kDelta) {
    p.isDelta = true;
    // A change takes its kind byte and at least one row.
    const std::size_t n = r.count(1 + rowBytes, "alterações");
    p.changes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      Change c;
      c.kind = r.changeKind();
      if (c.kind != ChangeKind::Inserted) c.original = r.row(p.fields);
      if (c.kind != ChangeKind::Deleted) c.current = r.row(p.fields);
      p.changes.push_back(std::move(c));
    }
  } else {
    const std::size_t n = r.count(rowBytes, "linhas");
    p.rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) p.rows.push_back(r.row(p.fields));
  }
  if (flags & kLog) {
    if (p.isDelta) r.fail("pacote de alterações com registro de alterações");
    // A log entry takes at least two bytes, its kind and its row number.
    const std::size_t n = r.count(2, "alterações pendentes");
    image.log.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      LogEntry e;
      e.kind = r.changeKind();
      const std::uint64_t row = r.varint();
      // A deleted row may have stood after the last one left, so its place can equal the row
      // count: with 3 rows it may be 0 to 3, while the other kinds must name row 0 to 2. With no
      // rows the subtraction wraps round to a huge limit, so the test for empty rows has to come
      // before the limit is used.
      const std::uint64_t limit = e.kind == ChangeKind::Deleted ? p.rows.size() : p.rows.size() - 1;
      if (p.rows.empty() && e.kind != ChangeKind::Deleted) r.fail("alteração pendente sem linha");
      if (row > limit) r.fail("alteração pendente de linha inexistente");
      e.row = static_cast<std::uint32_t>(row);
      if (e.kind != ChangeKind::Inserted) e.original = r.row(p.fields);
      image.log.push_back(std::move(e));
    }
  }
  // Bytes left over mean that the data do not have the structure just read, so the result is
  // refused.
  if (!r.atEnd()) r.fail("bytes a mais depois do fim");
  return image;
}

std::string encodeBinary(const DataPacket& packet) { return encode(packet, {}); }

// A log in the data is still read and checked, then dropped; the packet holds the current rows.
DataPacket decodeBinary(std::string_view bytes) { return std::move(decodeDataSetImage(bytes).packet); }

}  // namespace pp
