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

const resource::Value* propriedade(const Object& o, const char* name) {
  for (const resource::Property& p : o.properties)
    if (p.name == name) return &p.value;
  return nullptr;
}

std::string textoDe(const Object& o, const char* name) {
  const resource::Value* v = propriedade(o, name);
  return v && v->kind == resource::Value::Kind::String ? v->text : std::string();
}

std::string identificador(const Object& o, const char* name) {
  const resource::Value* v = propriedade(o, name);
  return v && v->isIdentifier() ? v->text : std::string();
}

std::int64_t numero(const Object& o, const char* name) {
  const resource::Value* v = propriedade(o, name);
  return v && v->kind == resource::Value::Kind::Integer ? v->integer : 0;
}

std::string maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool ligadoADados(const Object& o) {
  return o.className == "TDBEdit" || o.className == "TDBCheckBox" || o.className == "TDBComboBox" ||
         o.className == "TDBMemo" || o.className == "TDBRadioGroup";
}

// Every object of the tree with its parent, parents first.
void percorre(const Object& o, const Object* parent, const std::function<void(const Object&, const Object*)>& fn) {
  fn(o, parent);
  for (const Object& child : o.children) percorre(child, &o, fn);
}

// The label a user reads beside a control: on its line (tops a few pixels
// apart) and to its left, the nearest.
std::string rotuloNaLinha(const Object& control, const Object& parent) {
  const std::int64_t top = numero(control, "Top"), left = numero(control, "Left");
  const Object* best = nullptr;
  for (const Object& l : parent.children) {
    if (l.className != "TLabel" || textoDe(l, "Caption").empty()) continue;
    if (std::abs(numero(l, "Top") - top) > 6 || numero(l, "Left") >= left) continue;
    if (!best || numero(l, "Left") > numero(*best, "Left")) best = &l;
  }
  return best ? textoDe(*best, "Caption") : std::string();
}

}  // namespace

RotulosCampos::RotulosCampos(const std::string& resourceText) {
  const Object root = resource::parseResource(resourceText, resources::kParamPlaForm);
  const auto add = [this](const std::string& field, const std::string& caption) {
    if (!field.empty() && !caption.empty()) rotulos_.emplace(maiusculas(field), caption);
  };
  std::map<std::string, std::string> focusLabels;
  percorre(root, nullptr, [&](const Object& o, const Object*) {
    if (o.className == "TLabel" && !identificador(o, "FocusControl").empty())
      focusLabels.emplace(identificador(o, "FocusControl"), textoDe(o, "Caption"));
  });
  percorre(root, nullptr, [&](const Object& o, const Object* parent) {
    if (!ligadoADados(o)) return;
    std::string caption = textoDe(o, "Caption");
    if (caption.empty())
      if (auto it = focusLabels.find(o.name); it != focusLabels.end()) caption = it->second;
    if (caption.empty() && parent) caption = rotuloNaLinha(o, *parent);
    if (caption.empty() && parent) caption = textoDe(*parent, "Caption");
    add(textoDe(o, "DataField"), caption);
  });
  percorre(root, nullptr, [&](const Object& o, const Object*) {
    if (const resource::Value* columns = propriedade(o, "Columns");
        columns && columns->kind == resource::Value::Kind::Collection)
      for (const resource::CollectionItem& item : columns->items) {
        std::string field, caption;
        for (const resource::Property& p : item.properties) {
          if (p.name == "FieldName" && p.value.kind == resource::Value::Kind::String) field = p.value.text;
          if (p.name == "Title.Caption" && p.value.kind == resource::Value::Kind::String) caption = p.value.text;
        }
        add(field, caption);
      }
    add(textoDe(o, "FieldName"), textoDe(o, "DisplayLabel"));
  });
  for (const auto* fields : {&data::camposParamPlaneja(), &data::camposParamGeral()})
    for (const data::DeclCampo& f : *fields) add(f.fieldName, f.label);
}

const RotulosCampos& RotulosCampos::daTela() {
  static const RotulosCampos screen(resource::embeddedText(resources::kParamPlaForm));
  return screen;
}

std::string RotulosCampos::rotulo(const std::string& campo) const {
  const auto it = rotulos_.find(maiusculas(campo));
  return it == rotulos_.end() ? campo : it->second;
}

const std::vector<GrupoParametros>& gruposParametros() {
  static const std::vector<GrupoParametros> groups = [] {
    std::vector<GrupoParametros> out;
    const Object root =
        resource::parseResource(resource::embeddedText(resources::kExpParamForm), resources::kExpParamForm);
    percorre(root, nullptr, [&](const Object& o, const Object*) {
      if (o.className == "TDBCheckBox") out.push_back({textoDe(o, "DataField"), textoDe(o, "Caption")});
    });
    return out;
  }();
  return groups;
}

}  // namespace pp
