/*
 * Queues the work that setters cannot do until the whole resource is loaded, and runs it in
 * finish(). References go first, in the order they were queued, so late properties find them
 * assigned.
 */
#include "forms/resource/load_context.h"

#include <stdexcept>

#include "forms/resource/class_registry.h"
#include "forms/resource/typed_access.h"

namespace pp::resource {

void LoadContext::fail(int line, const std::string& message) const { throw ResourceError(file_, line, message); }

Component* LoadContext::lookup(std::string_view name) const { return findNamed(root_, name); }

void LoadContext::deferReference(const Value& value, const std::type_info&, std::function<void(Component*)> assign) {
  if (!value.isIdentifier()) throw std::invalid_argument("esperado o nome de um componente");
  references_.push_back({value.line, value.text, std::move(assign)});
}

// Takes the current line now, because line_ moves on with later properties before finish() runs.
void LoadContext::deferLate(std::function<void()> apply) { late_.push_back({line_, std::move(apply)}); }

void LoadContext::finish() {
  for (Pending& p : references_) {
    Component* target = nullptr;
    // For "nil" the target stays null and is still passed to assign, which thus sets an empty
    // reference.
    if (!sameName(p.target, "nil")) {
      target = lookup(p.target);
      if (!target) fail(p.line, "componente '" + p.target + "' não encontrado");
    }
    try {
      p.assign(target);
    } catch (const ResourceError&) {
      // Already names its file and line, so it passes unchanged.
      throw;
    } catch (const std::exception& e) {
      fail(p.line, e.what());
    }
  }
  references_.clear();
  for (Late& l : late_) {
    try {
      l.apply();
    } catch (const ResourceError&) {
      throw;
    } catch (const std::exception& e) {
      fail(l.line, e.what());
    }
  }
  late_.clear();
}

}  // namespace pp::resource
