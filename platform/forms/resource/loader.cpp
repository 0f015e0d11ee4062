#include "forms/resource/loader.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "forms/resource/embedded.h"
#include "forms/resource/load_context.h"
#include "forms/resource/resource_parser.h"

namespace pp::resource {

namespace {

class Loader {
 public:
  Loader(const ClassRegistry& registry, Component& root, const std::string& file)
      : registry_(registry), ctx_(registry, root, file) {}

  void run(const Object& top) {
    Component& root = ctx_.root();
    const ClassInfo* cls = registry_.find(top.className);
    if (!cls || !cls->isInstance || !cls->isInstance(root)) cls = registry_.classOf(root);
    if (!cls) ctx_.fail(top.line, "classe desconhecida '" + top.className + "'");
    if (!top.name.empty() && !sameName(root.name(), top.name)) root.setName(top.name);
    apply(root, *cls, top.properties);
    for (const Object& child : top.children) load(child, root);
    ctx_.finish();
    loaded(root, *cls, top.line);
  }

 private:
  void load(const Object& o, Component& container) {
    const ClassInfo* cls = nullptr;
    Component* c = nullptr;
    if (o.inherited) {
      c = existing(o);
      cls = registry_.classOf(*c);
    } else {
      cls = &creatableClass(o);
      c = create(o, *cls, container);
    }
    apply(*c, *cls, o.properties);
    for (const Object& child : o.children) load(child, *c);
    loaded(*c, *cls, o.line);
  }

  void loaded(Component& c, const ClassInfo& cls, int line) {
    for (const ClassInfo* info : registry_.resolve(cls).chain) {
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
      ctx_.fail(o.line, "componente herdado '" + o.name + "' é da classe " + std::string(c->className()) +
                            ", não " + o.className);
    return c;
  }

  const ClassInfo& creatableClass(const Object& o) {
    const ClassInfo* cls = registry_.find(o.className);
    if (!cls) ctx_.fail(o.line, "classe desconhecida '" + o.className + "'");
    if (!cls->create) ctx_.fail(o.line, "a classe '" + o.className + "' não pode ser criada por um recurso");
    return *cls;
  }

  Component* create(const Object& o, const ClassInfo& cls, Component& container) {
    if (!o.name.empty() && ctx_.lookup(o.name)) ctx_.fail(o.line, "nome repetido '" + o.name + "'");
    ctx_.setLine(o.line);
    Component* c = nullptr;
    try {
      c = cls.create(ctx_.root());
      c->setName(o.name);
      if (const Attach* attach = registry_.resolve(cls).attach) (*attach)(*c, container, ctx_);
    } catch (const ResourceError&) {
      throw;
    } catch (const std::exception& e) {
      ctx_.fail(o.line, e.what());
    }
    return c;
  }

  void apply(Component& c, const ClassInfo& cls, const std::vector<Property>& properties) {
    const auto& setters = registry_.resolve(cls).properties;
    for (const Property& p : properties) {
      ctx_.setLine(p.line);
      const auto found = setters.find(p.name);
      const Setter* set = found == setters.end() ? nullptr : found->second;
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
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Object>, std::less<>> parsed;
  std::shared_ptr<const Object> top;
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = parsed.find(fileName);
    if (it == parsed.end())
      it = parsed.emplace(std::string(fileName), std::make_shared<const Object>(parseResource(
                                                     embeddedText(fileName), std::string(fileName))))
               .first;
    top = it->second;
  }
  Loader(registry, root, std::string(fileName)).run(*top);
}

}  // namespace pp::resource
