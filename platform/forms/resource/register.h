#pragma once
// The platform's resource classes, registered into a registry. The db
// layer adds the data-aware controls and the grid (forms/db/platform_classes.h
// gathers everything in the registry forms use).
#include "forms/resource/class_registry.h"

namespace pp::resource {

// TComponent, TControl, TForm, TLabel, TEdit ... TMainMenu, TColorDialog.
void registerControlClasses(ClassRegistry& registry);
// TClientDataSet, TDataSource and the persistent field classes.
void registerDataClasses(ClassRegistry& registry);

}  // namespace pp::resource
