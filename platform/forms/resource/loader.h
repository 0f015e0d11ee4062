#pragma once
// Builds a form's components from its resource. Every object becomes a
// component owned by `root`; controls are parented to the object they are
// nested in, fields join their data set. `inherited` blocks change what an
// earlier resource (the base form's) created, so a derived form loads the
// base resource first and then its own. References between components are
// resolved at the end. Errors are ResourceError naming file and line.
#include <string>
#include <string_view>

#include "forms/component.h"
#include "forms/resource/class_registry.h"

namespace pp::resource {

// Loads the embedded file of that name (see EmbedResources.cmake).
void loadResource(Component& root, std::string_view fileName, const ClassRegistry& registry = platformClasses());
void loadResourceText(Component& root, const std::string& text, const std::string& fileName,
                      const ClassRegistry& registry = platformClasses());

}  // namespace pp::resource
