/*
 * Builds the shared class registry on first use and loads form resources with it.
 */
#include "forms/db/platform_classes.h"

#include "forms/resource/loader.h"
#include "forms/resource/register.h"

namespace pp {

namespace resource {
ClassRegistry& platformClasses() {
  static ClassRegistry registry;
  // The static initializer runs once, so later calls return the filled registry without
  // registering again.
  static const bool filled = [] {
    registerControlClasses(registry);
    registerDataClasses(registry);
    registerDbClasses(registry);
    return true;
  }();
  (void)filled;
  return registry;
}
}  // namespace resource

void loadForm(Component& root, std::string_view fileName) {
  resource::loadResource(root, fileName, resource::platformClasses());
}

}  // namespace pp
