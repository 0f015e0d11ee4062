#include "forms/resource/loader.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "forms/resource/embedded.h"
#include "forms/resource/load_context.h"
#include "forms/resource/resource_parser.h"

namespace pp::resource {

namespace {

// What loading a parsed resource looked up in the registry, kept with the
// parsed text so that the next form made from it finds each class and
// property setter without a search by name. It holds while the registry
// stays unchanged.
class Plan {
 public:
  struct Step {
    const ClassInfo* created = nullptr;          // the class a new object is made of
    const ResolvedClass* setterClass = nullptr;  // the class `setters` were found in
    std::vector<const Setter*> setters;          // one per property; null: not a plain property
  };

  std::recursive_mutex& mutex() { return mutex_; }
  // Forgets everything when the registry is another one or has changed.
  void startLoad(const ClassRegistry& registry) {
    const std::uint64_t generation = registry.generation();
    if (&registry == registry_ && generation == generation_) return;
    steps_.clear();
    registry_ = &registry;
    generation_ = generation;
  }
  Step& step(const Object& o) { return steps_[&o]; }

 private:
  std::recursive_mutex mutex_;  // one load at a time fills it
  const ClassRegistry* registry_ = nullptr;
  std::uint64_t generation_ = 0;
  std::unordered_map<const Object*, Step> steps_;
};

class Loader {
 public:
  Loader(const ClassRegistry& registry, Component& root, const std::string& file, Plan* plan = nullptr)
      : registry_(registry), ctx_(registry, root, file), plan_(plan) {}

  void run(const Object& top) {
    Component& root = ctx_.root();
    const ClassInfo* cls = registry_.find(top.className);
    if (!cls || !cls->isInstance || !cls->isInstance(root)) cls = registry_.classOf(root);
    if (!cls) ctx_.fail(top.line, "classe desconhecida '" + top.className + "'");
    if (!top.name.empty() && !sameName(root.name(), top.name)) root.setName(top.name);
    Plan::Step& step = stepOf(top);
    apply(root, *cls, top, step);
    for (const Object& child : top.children) load(child, root);
    ctx_.finish();
    loaded(root, *cls, top, step);
  }

 private:
  // What the plan holds for `o` (looked up once per object and load), or
  // a scratch step for a load without a plan.
  Plan::Step& stepOf(const Object& o) {
    if (plan_) return plan_->step(o);
    scratch_ = {};
    return scratch_;
  }

  void load(const Object& o, Component& container) {
    Plan::Step& step = stepOf(o);
    const ClassInfo* cls = nullptr;
    Component* c = nullptr;
    if (o.inherited) {
      c = existing(o);
      cls = registry_.classOf(*c);
    } else {
      cls = &creatableClass(o, step);
      c = create(o, *cls, container, step);
    }
    apply(*c, *cls, o, step);
    for (const Object& child : o.children) load(child, *c);
    loaded(*c, *cls, o, step);
  }

  void loaded(Component& c, const ClassInfo& cls, const Object& o, const Plan::Step& step) {
    const int line = o.line;
    for (const ClassInfo* info : resolvedFor(step, cls).chain) {
      if (!info->loaded) continue;
      ctx_.setLine(line);
      try {
        info->loaded(c, ctx_);
      } catch (const ResourceError&) {
        throw;
      } catch (const std::exception& e) {
        ctx_.fail(line, "'" + c.name() + "': " + e.what());
      }
    }
  }

  bool fallback(Component& c, const ClassInfo& cls, const Property& p) {
    for (const ClassInfo* info : registry_.resolve(cls).chain)
      if (info->fallback && info->fallback(c, p.name, p.value, ctx_)) return true;
    return false;
  }

  Component* existing(const Object& o) {
    Component* c = o.name.empty() ? nullptr : ctx_.lookup(o.name);
    if (!c) ctx_.fail(o.line, "componente herdado '" + o.name + "' não existe");
    const ClassInfo* cls = registry_.find(o.className);
    if (!cls) ctx_.fail(o.line, "classe desconhecida '" + o.className + "'");
    if (!cls->isInstance || !cls->isInstance(*c))
      ctx_.fail(o.line, "componente herdado '" + o.name + "' é da classe " + std::string(c->className()) + ", não " +
                            o.className);
    return c;
  }

  const ClassInfo& creatableClass(const Object& o, Plan::Step& step) {
    if (step.created) return *step.created;
    const ClassInfo* cls = registry_.find(o.className);
    if (!cls) ctx_.fail(o.line, "classe desconhecida '" + o.className + "'");
    if (!cls->create) ctx_.fail(o.line, "a classe '" + o.className + "' não pode ser criada por um recurso");
    step.created = cls;
    return *cls;
  }

  Component* create(const Object& o, const ClassInfo& cls, Component& container, const Plan::Step& step) {
    if (!o.name.empty() && ctx_.lookup(o.name)) ctx_.fail(o.line, "nome repetido '" + o.name + "'");
    ctx_.setLine(o.line);
    Component* c = nullptr;
    try {
      c = cls.create(ctx_.root());
      c->setName(o.name);
      if (const Attach* attach = resolvedFor(step, cls).attach) (*attach)(*c, container, ctx_);
    } catch (const ResourceError&) {
      throw;
    } catch (const std::exception& e) {
      ctx_.fail(o.line, e.what());
    }
    return c;
  }

  // The folded class of a new object, as the plan has it once its setters
  // were found, without asking the registry.
  const ResolvedClass& resolvedFor(const Plan::Step& step, const ClassInfo& cls) {
    if (plan_ && step.created == &cls && step.setterClass) return *step.setterClass;
    return registry_.resolve(cls);
  }

  // The setter of each property of `o` in `cls`, as the plan has them or
  // found now.
  const std::vector<const Setter*>& settersFor(const ClassInfo& cls, const Object& o, Plan::Step& step) {
    const ResolvedClass& resolved = resolvedFor(step, cls);
    if (plan_ && step.setterClass == &resolved) return step.setters;
    step.setterClass = &resolved;
    step.setters.clear();
    for (const Property& p : o.properties) {
      const auto found = resolved.properties.find(p.name);
      step.setters.push_back(found == resolved.properties.end() ? nullptr : found->second);
    }
    return step.setters;
  }

  void apply(Component& c, const ClassInfo& cls, const Object& o, Plan::Step& step) {
    const std::vector<const Setter*>& setters = settersFor(cls, o, step);
    for (std::size_t i = 0; i < o.properties.size(); ++i) {
      const Property& p = o.properties[i];
      ctx_.setLine(p.line);
      const Setter* set = setters[i];
      try {
        if (set) {
          (*set)(c, p.value, ctx_);
        } else if (!fallback(c, cls, p) && !registry_.ignored(p.name)) {
          ctx_.fail(p.line, "propriedade desconhecida '" + p.name + "' em '" + c.name() + "' (" + cls.name + ")");
        }
      } catch (const ResourceError&) {
        throw;
      } catch (const std::exception& e) {
        ctx_.fail(p.line, "propriedade '" + p.name + "' de '" + c.name() + "': " + e.what());
      }
    }
  }

  const ClassRegistry& registry_;
  LoadContext ctx_;
  Plan* plan_;
  Plan::Step scratch_;  // for a load without a plan
};

}  // namespace

void loadResourceText(Component& root, const std::string& text, const std::string& fileName,
                      const ClassRegistry& registry) {
  const Object top = parseResource(text, fileName);
  Loader(registry, root, fileName).run(top);
}

// An embedded resource never changes: it is parsed once, and every form
// made from it afterwards only applies the parsed objects.
void loadResource(Component& root, std::string_view fileName, const ClassRegistry& registry) {
  struct Parsed {
    Object top;
    Plan plan;
  };
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<Parsed>, std::less<>> parsed;
  std::shared_ptr<Parsed> entry;
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = parsed.find(fileName);
    if (it == parsed.end()) {
      auto fresh = std::make_shared<Parsed>();
      fresh->top = parseResource(embeddedText(fileName), std::string(fileName));
      it = parsed.emplace(std::string(fileName), std::move(fresh)).first;
    }
    entry = it->second;
  }
  std::lock_guard<std::recursive_mutex> lock(entry->plan.mutex());
  entry->plan.startLoad(registry);
  Loader(registry, root, std::string(fileName), &entry->plan).run(entry->top);
}

}  // namespace pp::resource
