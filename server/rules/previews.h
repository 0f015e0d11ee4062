#pragma once
// Previews: what an export or a default branch's save would change, branch
// by branch and field by field, computed by running the change's own code
// in a dry run (dry_run.h). The fingerprint of a preview goes back with the
// change the user confirms, which then runs only while nothing it reads or
// writes has changed since, and so does exactly what was shown.
#include <string>
#include <vector>

#include "dry_run.h"
#include "export_groups.h"

namespace pp::server::rules {

inline constexpr const char* kStalePreview =
    "Os parâmetros mudaram desde a visualização. Visualize novamente antes de confirmar.";

struct Preview {
  DryRunResult result;
  std::vector<std::string> updated;  // every branch the change would write, in code order
  std::string fingerprint;
};

// Inside the caller's transaction, which keeps nothing of it.
Preview exportPreview(db::Connection& c, const std::vector<const ExportGroup*>& groups, const std::string& source,
                      const std::string& destinations);
Preview savePreview(db::Connection& c, const DataPacket& delta);

// The fingerprints alone, as the previews answer them, read without running
// the change: every stored row of the tables it writes, of the branches it
// reads from and writes to (dependents included). Inside the caller's
// transaction; they use the destination set.
std::string exportFingerprint(db::Connection& c, const std::vector<const ExportGroup*>& groups,
                              const std::string& source, const std::string& destinations);
std::string saveFingerprint(db::Connection& c, const DataPacket& delta);
std::string scopeFingerprint(db::Connection& c, const std::vector<std::string>& tables,
                             std::vector<std::string> branches);

// The answer of a preview method: {error, page of changes, changes, branches,
// fields, list rows, fingerprint, branches updated}; `first` and `count`
// choose the page (at most kPreviewPage changes). With a branch (null or
// empty: every branch), the page and the number of changes are that
// branch's; the other counts stay those of the whole change.
inline constexpr std::size_t kPreviewPage = 1000;
Variant previewAnswer(const Preview& p, const Variant& first, const Variant& count, const Variant& branch);
// Throws pp::Error when the branch of the filter is not a branch code.
void checkPreviewFilter(const Variant& branch);
Variant previewRefusal(const std::string& reason);

}  // namespace pp::server::rules
