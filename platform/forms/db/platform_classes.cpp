#include "forms/db/platform_classes.h"

#include "forms/resource/loader.h"
#include "forms/resource/register.h"

namespace pp {

namespace resource {
ClassRegistry& platformClasses() {
  static ClassRegistry registry = [] {
    ClassRegistry r;
    registerControlClasses(r);
    registerDataClasses(r);
    registerDbClasses(r);
    return r;
  }();
  return registry;
}
}  // namespace resource

void loadForm(Component& root, std::string_view fileName) {
  resource::loadResource(root, fileName, resource::platformClasses());
}

}  // namespace pp
