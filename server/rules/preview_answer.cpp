/*
 * Turns a finished dry run into the array a client pages through. The branch filter narrows the
 * changes to one stretch, the requested page is clamped inside that stretch, and its changes
 * become packet rows with long values cut. A refusal takes an array of the same shape, so a reader
 * finds the error in the same place either way.
 */
#include <algorithm>
#include <memory>

#include "core/errors.h"
#include "previews.h"

namespace pp::server::rules {
namespace {

// Longer values are cut in the answer (a list row holds all its values).
constexpr std::size_t kShownValue = 2000;

// Null, a value of another type or a negative number gives the fallback, so the cast to an
// unsigned size never wraps.
std::size_t index(const Variant& v, std::size_t fallback) {
  if (v.kind() != Variant::Kind::Int || v.asInt() < 0) return fallback;
  return static_cast<std::size_t>(v.asInt());
}

// The branch a preview is filtered by: empty for every branch.
std::string filterBranch(const Variant& v) {
  // Branch "2" becomes "0002" here, the stored form; blank text becomes empty and so filters
  // nothing out.
  const std::string code = v.isNull() ? std::string() : branchCode(v.toString());
  const bool valid = std::all_of(code.begin(), code.end(), [](unsigned char ch) { return std::isalnum(ch); });
  if (code.size() > 4 || !valid) throw Error("A filial do filtro deve ter até 4 letras ou algarismos.");
  return code;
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
  // `first` counts from the start of the whole result, not of the filtered branch.
  for (std::size_t i = first; i < first + count; ++i) {
    const RowChange ch = changes.change(i);
    p->rows.push_back({Variant(ch.branch), Variant(ch.table), Variant(ch.key), Variant(ch.field),
                       Variant(std::string(1, ch.kind)), Variant(utf8Truncate(ch.before, kShownValue)),
                       Variant(utf8Truncate(ch.after, kShownValue))});
  }
  return p;
}

}  // namespace

Variant previewAnswer(const Preview& p, const Variant& first, const Variant& count, const Variant& branch) {
  const DryRunResult& r = p.result;
  const std::string only = filterBranch(branch);
  const DryRunResult::Range shown = only.empty() ? DryRunResult::Range{0, r.size()} : r.ofBranch(only);
  // Capped first so that the subtraction below cannot wrap: with 2500 changes, first 2400 and
  // count 500, n is 100; first 9000 gives an empty page.
  const std::size_t from = std::min(index(first, 0), shown.count);
  const std::size_t n = std::min({index(count, kPreviewPage), kPreviewPage, shown.count - from});
  const auto number = [](std::size_t x) { return Variant(static_cast<std::int64_t>(x)); };
  return Variant(V{std::string(), page(r, shown.first + from, n), number(shown.count), number(r.branches),
                   number(r.fields), number(r.rows), p.fingerprint, joinCodes(p.updated)});
}

// Lets a caller refuse a bad filter before it opens a transaction and runs the change.
void checkPreviewFilter(const Variant& branch) { filterBranch(branch); }

Variant previewRefusal(const std::string& reason) {
  return Variant(V{reason, Variant(), std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, std::string(),
                   std::string()});
}

}  // namespace pp::server::rules
