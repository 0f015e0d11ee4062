#include <algorithm>
#include <memory>

#include "previews.h"

namespace pp::server::rules {
namespace {

// Longer values are cut in the answer (a list row holds all its values).
constexpr std::size_t kShownValue = 2000;

std::size_t index(const Variant& v, std::size_t fallback) {
  if (v.kind() != Variant::Kind::Int || v.asInt() < 0) return fallback;
  return static_cast<std::size_t>(v.asInt());
}

PacketPtr page(const DryRunResult& changes, std::size_t first, std::size_t count) {
  auto p = std::make_shared<DataPacket>();
  p->fields = {{"CDFILIAL", FieldType::FixedText, 4},
               {"NMTABELA", FieldType::Text, 30},
               {"DSCHAVE", FieldType::Text, 100},
               {"NMCAMPO", FieldType::Text, 30},
               {"IDALTERACAO", FieldType::FixedText, 1},
               {"VRANTERIOR", FieldType::Text, static_cast<int>(kShownValue)},
               {"VRNOVO", FieldType::Text, static_cast<int>(kShownValue)}};
  for (std::size_t i = first; i < changes.size() && i < first + count; ++i) {
    const RowChange ch = changes.change(i);
    p->rows.push_back({Variant(ch.branch), Variant(ch.table), Variant(ch.key), Variant(ch.field),
                       Variant(std::string(1, ch.kind)), Variant(utf8Truncate(ch.before, kShownValue)),
                       Variant(utf8Truncate(ch.after, kShownValue))});
  }
  return p;
}

}  // namespace

Variant previewAnswer(const Preview& p, const Variant& first, const Variant& count) {
  const DryRunResult& r = p.result;
  const std::size_t n = std::min(index(count, kPreviewPage), kPreviewPage);
  const auto number = [](std::size_t x) { return Variant(static_cast<std::int64_t>(x)); };
  return Variant(V{std::string(), page(r, index(first, 0), n), number(r.size()), number(r.branches), number(r.fields),
                   number(r.rows), p.fingerprint, joinCodes(p.updated)});
}

Variant previewRefusal(const std::string& reason) {
  return Variant(V{reason, Variant(), std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, std::string(),
                   std::string()});
}

}  // namespace pp::server::rules
