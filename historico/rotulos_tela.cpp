/*
 * Reads the embedded form resources once and keeps what they show the user. A RotulosCampos maps
 * field names to captions, gathered first from the form and then from the record declarations, and
 * rotulo looks them up. gruposParametros walks the export dialog's object tree and collects its
 * check boxes.
 */
#include "historico/rotulos_tela.h"

#include <cctype>
#include <functional>

#include "data/param_records.h"
#include "forms/resource/embedded.h"
#include "forms/resource/resource_parser.h"
#include "forms/resource/shown_fields.h"
#include "resources/resource_files.h"
#include "resources/unbound_controls.h"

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

std::string maiusculas(std::string s) {
  // toupper is undefined for negative values, which the bytes of accented UTF-8 letters can be
  // where char is signed, hence the cast.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Every object of the tree, parents first.
void percorre(const Object& o, const std::function<void(const Object&)>& fn) {
  fn(o);
  for (const Object& child : o.children) percorre(child, fn);
}

}  // namespace

RotulosCampos::RotulosCampos(const std::string& resourceText) {
  const auto add = [this](const std::string& field, const std::string& caption) {
    // emplace keeps the entry already there, so the first caption given for a field wins: the
    // form's caption comes before the record's label, which only fills the gaps.
    if (!field.empty() && !caption.empty()) rotulos_.emplace(maiusculas(field), caption);
  };
  for (const auto& [field, shown] : resource::shownFields(
           resource::parseResource(resourceText, resources::kParamPlaForm), resources::paramPlaUnboundControls()))
    add(field, shown.caption);
  for (const auto* fields : {&data::camposParamPlaneja(), &data::camposParamGeral()})
    for (const data::DeclCampo& f : *fields) add(f.fieldName, f.label);
}

const RotulosCampos& RotulosCampos::daTela() {
  static const RotulosCampos screen(resource::embeddedText(resources::kParamPlaForm));
  return screen;
}

std::string RotulosCampos::rotulo(const std::string& campo) const {
  // The key goes through the same upper-casing as in the constructor, so the case of campo does
  // not matter.
  const auto it = rotulos_.find(maiusculas(campo));
  return it == rotulos_.end() ? campo : it->second;
}

const std::vector<GrupoParametros>& gruposParametros() {
  static const std::vector<GrupoParametros> groups = [] {
    std::vector<GrupoParametros> out;
    const Object root =
        resource::parseResource(resource::embeddedText(resources::kExpParamForm), resources::kExpParamForm);
    percorre(root, [&](const Object& o) {
      // A check box without one of these properties still gets an entry, with empty text in its
      // place.
      if (o.className == "TDBCheckBox") out.push_back({textoDe(o, "DataField"), textoDe(o, "Caption")});
    });
    return out;
  }();
  return groups;
}

}  // namespace pp
