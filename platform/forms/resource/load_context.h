#pragma once
// The state of one resource load, handed to property setters: the file for
// error messages, the form being built, and the work left for the end
// (references to components declared further down, late properties).
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "forms/component.h"
#include "forms/resource/resource_value.h"

namespace pp::resource {

class ClassRegistry;

class LoadContext {
 public:
  LoadContext(const ClassRegistry& registry, Component& root, std::string file)
      : registry_(registry), root_(root), file_(std::move(file)) {}

  const ClassRegistry& registry() const { return registry_; }
  Component& root() const { return root_; }
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  void setLine(int line) { line_ = line; }

  [[noreturn]] void fail(int line, const std::string& message) const;

  // The component a resource names: the root itself or one it owns.
  Component* lookup(std::string_view name) const;

  // `value` must be an identifier (or `nil` for none); `assign` receives the
  // component it names after the whole resource is loaded.
  void deferReference(const Value& value, const std::type_info& type, std::function<void(Component*)> assign);
  void deferLate(std::function<void()> apply);

  // Runs the deferred work; errors name the line of the property.
  void finish();

 private:
  struct Pending {
    int line;
    std::string target;
    std::function<void(Component*)> assign;
  };
  struct Late {
    int line;
    std::function<void()> apply;
  };

  const ClassRegistry& registry_;
  Component& root_;
  std::string file_;
  int line_ = 0;
  std::vector<Pending> references_;
  std::vector<Late> late_;
};

}  // namespace pp::resource
