#include "historico/rotulos_tela.h"

#include <cctype>
#include <cstdlib>
#include <functional>

#include "data/param_records.h"
#include "forms/resource/embedded.h"
#include "forms/resource/resource_parser.h"
#include "resources/resource_files.h"

namespace pp {
namespace {

using resource::Object;

const resource::Value* property(const Object& o, const char* name) {
  for (const resource::Property& p : o.properties)
    if (p.name == name) return &p.value;
  return nullptr;
}

std::string text(const Object& o, const char* name) {
  const resource::Value* v = property(o, name);
  return v && v->kind == resource::Value::Kind::String ? v->text : std::string();
}

std::string identifier(const Object& o, const char* name) {
  const resource::Value* v = property(o, name);
  return v && v->isIdentifier() ? v->text : std::string();
}

std::int64_t number(const Object& o, const char* name) {
  const resource::Value* v = property(o, name);
  return v && v->kind == resource::Value::Kind::Integer ? v->integer : 0;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool dataAware(const Object& o) {
  return o.className == "TDBEdit" || o.className == "TDBCheckBox" || o.className == "TDBComboBox" ||
         o.className == "TDBMemo" || o.className == "TDBRadioGroup";
}

// Every object of the tree with its parent, parents first.
void walk(const Object& o, const Object* parent, const std::function<void(const Object&, const Object*)>& fn) {
  fn(o, parent);
  for (const Object& child : o.children) walk(child, &o, fn);
}

// The label a user reads beside a control: on its line (tops a few pixels
// apart) and to its left, the nearest.
std::string labelOnLine(const Object& control, const Object& parent) {
  const std::int64_t top = number(control, "Top"), left = number(control, "Left");
  const Object* best = nullptr;
  for (const Object& l : parent.children) {
    if (l.className != "TLabel" || text(l, "Caption").empty()) continue;
    if (std::abs(number(l, "Top") - top) > 6 || number(l, "Left") >= left) continue;
    if (!best || number(l, "Left") > number(*best, "Left")) best = &l;
  }
  return best ? text(*best, "Caption") : std::string();
}

}  // namespace

RotulosCampos::RotulosCampos(const std::string& resourceText) {
  const Object root = resource::parseResource(resourceText, resources::kParamPlaForm);
  const auto add = [this](const std::string& field, const std::string& caption) {
    if (!field.empty() && !caption.empty()) rotulos_.emplace(upper(field), caption);
  };
  std::map<std::string, std::string> focusLabels;
  walk(root, nullptr, [&](const Object& o, const Object*) {
    if (o.className == "TLabel" && !identifier(o, "FocusControl").empty())
      focusLabels.emplace(identifier(o, "FocusControl"), text(o, "Caption"));
  });
  walk(root, nullptr, [&](const Object& o, const Object* parent) {
    if (!dataAware(o)) return;
    std::string caption = text(o, "Caption");
    if (caption.empty())
      if (auto it = focusLabels.find(o.name); it != focusLabels.end()) caption = it->second;
    if (caption.empty() && parent) caption = labelOnLine(o, *parent);
    if (caption.empty() && parent) caption = text(*parent, "Caption");
    add(text(o, "DataField"), caption);
  });
  walk(root, nullptr, [&](const Object& o, const Object*) {
    if (const resource::Value* columns = property(o, "Columns");
        columns && columns->kind == resource::Value::Kind::Collection)
      for (const resource::CollectionItem& item : columns->items) {
        std::string field, caption;
        for (const resource::Property& p : item.properties) {
          if (p.name == "FieldName" && p.value.kind == resource::Value::Kind::String) field = p.value.text;
          if (p.name == "Title.Caption" && p.value.kind == resource::Value::Kind::String) caption = p.value.text;
        }
        add(field, caption);
      }
    add(text(o, "FieldName"), text(o, "DisplayLabel"));
  });
  for (const auto* fields : {&data::paramPlanejaFields(), &data::paramGeralFields()})
    for (const data::FieldDecl& f : *fields) add(f.fieldName, f.label);
}

const RotulosCampos& RotulosCampos::daTela() {
  static const RotulosCampos screen(resource::embeddedText(resources::kParamPlaForm));
  return screen;
}

std::string RotulosCampos::rotulo(const std::string& campo) const {
  const auto it = rotulos_.find(upper(campo));
  return it == rotulos_.end() ? campo : it->second;
}

const std::vector<GrupoParametros>& gruposParametros() {
  static const std::vector<GrupoParametros> groups = [] {
    std::vector<GrupoParametros> out;
    const Object root =
        resource::parseResource(resource::embeddedText(resources::kExpParamForm), resources::kExpParamForm);
    walk(root, nullptr, [&](const Object& o, const Object*) {
      if (o.className == "TDBCheckBox") out.push_back({text(o, "DataField"), text(o, "Caption")});
    });
    return out;
  }();
  return groups;
}

}  // namespace pp
