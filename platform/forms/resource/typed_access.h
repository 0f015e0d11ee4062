#pragma once
// Typed access to the components a resource created, checked once when the
// form is loaded, so that no handler looks components up by name (the
// screens' forms generate these lists, see FormMembers.cmake):
//
//   class TfrmExpParam : public Form {
//     Edit* edtCdFilial = nullptr;
//     DBGrid* dbgGrupos = nullptr;
//     void bindComponents() {
//       resource::Binder b(*this);
//       PP_BIND(b, edtCdFilial);
//       PP_BIND(b, cdsParamGeral);   // ClientDataSet*, DataSource*, Field* too
//       PP_BIND(b, dbgGrupos);
//       b.check();  // one error listing every missing or mistyped name
//     }
//   };
//
// or, for one component, `resource::bind<DBGrid>(form, "dbgGrupos")`.
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/errors.h"
#include "forms/component.h"
#include "forms/resource/data_components.h"

namespace pp::resource {

// The component of that name: the root, one it owns, or one owned further
// down (a menu item made in code may belong to its menu); null when none.
Component* findNamed(Component& root, std::string_view name);

// Empty when `c` fits, else the reason it does not.
std::string bindProblem(const Component& root, const Component* c, std::string_view name, const std::type_info& want);

template <class T>
T& bind(Component& root, std::string_view name) {
  Component* c = findNamed(root, name);
  T* typed = heldObject<T>(c);
  if (!typed) throw Error(bindProblem(root, c, name, typeid(T)));
  return *typed;
}

class Binder {
 public:
  explicit Binder(Component& root) : root_(root) {}

  template <class T>
  Binder& operator()(T*& member, std::string_view name) {
    Component* c = findNamed(root_, name);
    member = heldObject<T>(c);
    if (!member) note(bindProblem(root_, c, name, typeid(T)));
    return *this;
  }

  // Throws pp::Error with every problem found, one per line.
  void check() const {
    if (!problems_.empty()) throw Error(problems_);
  }

 private:
  void note(const std::string& problem) {
    if (!problems_.empty()) problems_ += '\n';
    problems_ += problem;
  }

  Component& root_;
  std::string problems_;
};

#define PP_BIND(binder, member) (binder)(member, #member)

}  // namespace pp::resource
