#pragma once
// Previews: what an export or a default branch's save would change, branch
// by branch and field by field, computed by running the change's own code
// in a dry run (dry_run.h). The fingerprint of a preview goes back with the
// change the user confirms, which then runs only while it would still do
// exactly what was shown.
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

// The answer of a preview method: {error, page of changes, changes, branches,
// fields, list rows, fingerprint, branches updated}; `first` and `count`
// choose the page (at most kPreviewPage changes).
inline constexpr std::size_t kPreviewPage = 1000;
Variant previewAnswer(const Preview& p, const Variant& first, const Variant& count);
Variant previewRefusal(const std::string& reason);

}  // namespace pp::server::rules
