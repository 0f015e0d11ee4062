#pragma once
// Maps the class names written in form resources ("TEdit", "TDBGrid") to a
// factory and property setters, and the getters that read the same
// published properties back as text (scenarios and tests read what the
// loader wrote through the one table). Classes name a base class whose
// properties they inherit; a property name may be dotted ("Font.Style").
//
//   registry.define<Edit>("TEdit", "TWinControl")
//       .prop("Text", [](Edit& e, const Value& v) { e.setText(v.asString()); },
//             [](const Edit& e) { return e.text(); })
//       .ref<DataSource>("DataSource", [](DBEdit& e, DataSource* d) { ... });
//
// Hosts and modules add their own classes to pp::resource::platformClasses().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "forms/component.h"
#include "forms/resource/resource_value.h"

namespace pp::resource {

class LoadContext;

using Setter = std::function<void(Component& target, const Value& value, LoadContext& context)>;
// Reads a published property of a live component as text: numbers in
// decimal, booleans "True"/"False", sets as in a resource ("[fsBold]"),
// lists one item a line.
using Getter = std::function<std::string(const Component& target)>;
// Creates a component owned by `owner` (the form being loaded).
using Factory = std::function<Component*(Component& owner)>;
// Attaches a new component to the object it is nested in (a control to its
// parent, a field to its data set). Throws when it cannot live there.
using Attach = std::function<void(Component& child, Component& container, LoadContext& context)>;

struct NoCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

struct ClassInfo {
  std::string name;
  std::string base;  // "" for a root class
  Factory create;    // empty for classes a resource cannot create
  Attach attach;     // empty: the base's rule applies
  // Runs once the object, its properties and its nested objects are loaded.
  std::function<void(Component& c, LoadContext& context)> loaded;
  // Properties not in `properties`: true when it took the property.
  std::function<bool(Component& c, const std::string& property, const Value& value, LoadContext& context)> fallback;
  std::function<bool(const Component&)> isInstance;
  std::map<std::string, Setter, NoCaseLess> properties;
  std::map<std::string, Getter, NoCaseLess> getters;
};

// A class with its bases folded in, as loading a resource needs it: every
// property it takes (its own over its bases'), its attach rule and its
// chain of classes, base first.
struct ResolvedClass {
  std::unordered_map<std::string_view, const Setter*, NameHash, NameEqual> properties;
  const Attach* attach = nullptr;
  std::vector<const ClassInfo*> chain;
};

template <class T>
class ClassBuilder;

class ClassRegistry {
 public:
  template <class T>
  ClassBuilder<T> define(std::string name, std::string base = "");

  const ClassInfo* find(std::string_view name) const;
  // The class of a live component: its className() when registered, else
  // the nearest registered class the component is an instance of.
  const ClassInfo* classOf(const Component& c) const;
  // Walks the class and its bases.
  const Setter* findProperty(const ClassInfo& cls, std::string_view property) const;
  // The published value of `property` of `c`, read by the getter of its
  // class or the nearest base that has one; nullopt when none reads it.
  std::optional<std::string> read(const Component& c, std::string_view property) const;
  const Attach* findAttach(const ClassInfo& cls) const;
  // The `loaded` hooks of the class and its bases, base first.
  std::vector<const ClassInfo*> chain(const ClassInfo& cls) const;
  bool derivesFrom(const ClassInfo& cls, std::string_view base) const;
  // The class with its bases folded in; made on first use and kept until
  // the registry changes (a form of several hundred components looks up
  // thousands of properties).
  const ResolvedClass& resolve(const ClassInfo& cls) const;

  // Properties a resource may carry that the headless model does not hold
  // (design-time layout, pixel density); they are read and dropped.
  void ignore(std::string property);
  bool ignored(std::string_view property) const;

  ClassInfo& entry(const std::string& name);  // creates on first use
  // Drops the folded classes; every change to a class goes through here.
  void changed();
  // Counts the changes: what was resolved against the registry holds while
  // this stays the same.
  std::uint64_t generation() const;

 private:
  std::unordered_map<std::string, std::unique_ptr<ClassInfo>, NameHash, NameEqual> classes_;
  std::vector<const ClassInfo*> order_;  // registration order, for classOf
  std::unordered_set<std::string, NameHash, NameEqual> ignored_;
  mutable std::mutex resolvedMutex_;
  std::uint64_t generation_ = 0;
  mutable std::unordered_map<const ClassInfo*, std::unique_ptr<ResolvedClass>> resolved_;
};

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(ClassRegistry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

  // Makes the class creatable; by default `new T(&owner)`.
  ClassBuilder& creatable() {
    registry_.changed();
    info_.create = [](Component& owner) -> Component* { return new T(&owner); };
    return *this;
  }
  ClassBuilder& creatable(std::function<T*(Component& owner)> make) {
    registry_.changed();
    info_.create = [make = std::move(make)](Component& owner) -> Component* { return make(owner); };
    return *this;
  }
  template <class C>
  ClassBuilder& attach(std::function<void(T& child, C& container, LoadContext&)> fn);

  ClassBuilder& loaded(std::function<void(T&, LoadContext&)> fn) {
    registry_.changed();
    info_.loaded = [fn = std::move(fn)](Component& c, LoadContext& ctx) { fn(static_cast<T&>(c), ctx); };
    return *this;
  }
  ClassBuilder& fallback(std::function<bool(T&, const std::string&, const Value&)> fn) {
    registry_.changed();
    info_.fallback = [fn = std::move(fn)](Component& c, const std::string& name, const Value& v, LoadContext&) {
      return fn(static_cast<T&>(c), name, v);
    };
    return *this;
  }
  ClassBuilder& prop(const std::string& name, std::function<void(T&, const Value&)> fn) {
    registry_.changed();
    info_.properties[name] = [fn = std::move(fn)](Component& c, const Value& v, LoadContext&) {
      fn(static_cast<T&>(c), v);
    };
    return *this;
  }
  // A property loaded by `set` and read back by `get`.
  ClassBuilder& prop(const std::string& name, std::function<void(T&, const Value&)> set,
                     std::function<std::string(const T&)> get) {
    prop(name, std::move(set));
    return this->get(name, std::move(get));
  }
  // A published property that only reads (what the user changes at run
  // time: a grid's current column, a connection's state).
  ClassBuilder& get(const std::string& name, std::function<std::string(const T&)> fn) {
    registry_.changed();
    info_.getters[name] = [fn = std::move(fn)](const Component& c) { return fn(static_cast<const T&>(c)); };
    return *this;
  }
  ClassBuilder& prop(const std::string& name, std::function<void(T&, const Value&, LoadContext&)> fn) {
    registry_.changed();
    info_.properties[name] = [fn = std::move(fn)](Component& c, const Value& v, LoadContext& ctx) {
      fn(static_cast<T&>(c), v, ctx);
    };
    return *this;
  }
  // A reference to another component of the form, resolved once the whole
  // resource is loaded; a missing or mistyped target is a load error.
  template <class R>
  ClassBuilder& ref(const std::string& name, std::function<void(T&, R*)> fn);
  // Applied after every object and reference of the resource is in place
  // (an ItemIndex after its Items, an ActivePage after its sheets).
  ClassBuilder& late(const std::string& name, std::function<void(T&, const Value&)> fn);
  ClassBuilder& late(const std::string& name, std::function<void(T&, const Value&)> set,
                     std::function<std::string(const T&)> get) {
    late(name, std::move(set));
    return this->get(name, std::move(get));
  }

  ClassRegistry& registry() { return registry_; }

 private:
  ClassRegistry& registry_;
  ClassInfo& info_;
};

template <class T>
ClassBuilder<T> ClassRegistry::define(std::string name, std::string base) {
  ClassInfo& info = entry(name);
  changed();
  info.base = std::move(base);
  if constexpr (std::is_same_v<T, Component>) {
    info.isInstance = [](const Component&) { return true; };
  } else {
    info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  }
  return ClassBuilder<T>(*this, info);
}

// The registry every form uses: all platform classes, plus whatever hosts
// and modules add at start-up.
ClassRegistry& platformClasses();

// Text of a C++ type for messages ("pp::Edit").
std::string typeName(const std::type_info& type);

}  // namespace pp::resource

#include "forms/resource/data_components.h"
#include "forms/resource/load_context.h"

namespace pp::resource {

template <class T>
template <class C>
ClassBuilder<T>& ClassBuilder<T>::attach(std::function<void(T& child, C& container, LoadContext&)> fn) {
  registry_.changed();
  info_.attach = [fn = std::move(fn)](Component& child, Component& container, LoadContext& ctx) {
    if constexpr (std::is_same_v<C, Component>) {
      fn(static_cast<T&>(child), container, ctx);
    } else {
      C* c = dynamic_cast<C*>(&container);
      if (!c) throw std::invalid_argument("'" + child.name() + "' não pode ficar dentro de '" + container.name() + "'");
      fn(static_cast<T&>(child), *c, ctx);
    }
  };
  return *this;
}

template <class T>
template <class R>
ClassBuilder<T>& ClassBuilder<T>::ref(const std::string& name, std::function<void(T&, R*)> fn) {
  registry_.changed();
  // The deferred work refers to `fn` where the registry keeps it (it does
  // not change during a load), small enough to need no allocation.
  info_.properties[name] = [fn = std::move(fn)](Component& c, const Value& v, LoadContext& ctx) {
    T& self = static_cast<T&>(c);
    ctx.deferReference(v, typeid(R), [&fn, &self](Component* target) {
      R* typed = nullptr;
      if (target) {
        typed = heldObject<R>(target);
        if (!typed)
          throw std::invalid_argument("'" + target->name() + "' é da classe " + std::string(target->className()) +
                                      ", esperado " + typeName(typeid(R)));
      }
      fn(self, typed);
    });
  };
  return *this;
}

template <class T>
ClassBuilder<T>& ClassBuilder<T>::late(const std::string& name, std::function<void(T&, const Value&)> fn) {
  registry_.changed();
  // As for a reference; `v` is the parsed resource's, alive until the end of the load.
  info_.properties[name] = [fn = std::move(fn)](Component& c, const Value& v, LoadContext& ctx) {
    T& self = static_cast<T&>(c);
    ctx.deferLate([&fn, &self, &v] { fn(self, v); });
  };
  return *this;
}

}  // namespace pp::resource
