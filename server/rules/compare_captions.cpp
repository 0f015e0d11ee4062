#include "compare_captions.h"

#include <map>
#include <set>

#include "export_groups.h"
#include "forms/resource/embedded.h"
#include "forms/resource/resource_parser.h"
#include "forms/resource/shown_fields.h"
#include "resources/resource_files.h"
#include "resources/unbound_controls.h"

namespace pp::server::rules {
namespace {

std::map<std::string, ShownField> readShownFields() {
  const resource::Object form =
      resource::parseResource(resource::embeddedText(resources::kParamPlaForm), resources::kParamPlaForm);
  const std::map<std::string, resource::ShownField> shown =
      resource::shownFields(form, resources::paramPlaUnboundControls());
  // How many of the fields a comparison shows share each caption.
  std::set<std::string> compared;
  for (const ExportGroup& g : exportGroups())
    for (const auto* keys : {&g.record, &g.branchColumns, &g.serviceFlags, &g.lists})
      compared.insert(keys->begin(), keys->end());
  std::map<std::string, int> uses;
  for (const std::string& key : compared)
    if (const auto f = shown.find(key); f != shown.end() && !f->second.caption.empty()) ++uses[f->second.caption];
  std::map<std::string, ShownField> out;
  for (const auto& [key, f] : shown) {
    ShownField field{f.caption.empty() ? key : f.caption, f.format};
    // Two fields the form captions alike ("Tipo de Prato" of either default
    // consumption) are told apart by the frame around each.
    if (uses[f.caption] >= 2 && !f.frame.empty() && f.frame != f.caption) field.caption += " (" + f.frame + ")";
    out.emplace(key, std::move(field));
  }
  return out;
}

}  // namespace

ShownField shownField(const std::string& key) {
  static const std::map<std::string, ShownField> fields = readShownFields();
  const auto f = fields.find(key);
  return f == fields.end() ? ShownField{key, ""} : f->second;
}

}  // namespace pp::server::rules
