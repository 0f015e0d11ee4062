#pragma once
// The registry every form resource loads with: the plain controls, the data
// layer, the data-aware controls and the grid. Hosts and modules add their
// own classes at start-up:
//
//   resource::platformClasses().define<TButtonFlat>("TButtonFlat", "TSpeedButton")
//       .creatable()
//       .prop("Glyph.Data", [](TButtonFlat& b, const resource::Value& v) { ... });
//
// and forms load their resource with loadForm(*this, "frmExpParam.dfm").
#include <string_view>

#include "forms/resource/class_registry.h"

namespace pp {

namespace resource {
ClassRegistry& platformClasses();
// TDBEdit, TDBMemo, TDBCheckBox, TDBRadioGroup, TDBComboBox, TDBGrid.
void registerDbClasses(ClassRegistry& registry);
}  // namespace resource

// Loads the embedded resource `fileName` into `root` with the platform
// registry (see forms/resource/loader.h).
void loadForm(Component& root, std::string_view fileName);

}  // namespace pp
