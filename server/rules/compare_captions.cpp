#include "compare_captions.h"

#include <map>
#include <set>

#include "export_groups.h"
#include "forms/resource/embedded.h"
#include "forms/resource/resource_parser.h"
#include "resources/resource_files.h"

namespace pp::server::rules {
namespace {

using resource::Object;

// The fields the form shows in controls bound to no field (combo boxes
// filled by the screen, colour panels, spin edits, lists in grids): the
// control that shows each. Bound controls are found by their DataField.
const std::map<std::string, std::string>& unboundControls() {
  static const std::map<std::string, std::string> m = {
      {"IDCOMCUSPERC", "cbbComensais"},      {"CDTPCUSTCMP", "cbbTipoCustoCmp"},
      {"CDTPRETIPADR", "cbbTpRetiPadr"},     {"NRCORSAFRA", "pnlSafra"},
      {"NRCORINICSAF", "pnlInicFinSafra"},   {"NRCORENTRSAF", "pnlEntreSafra"},
      {"NRCORNUTIL", "pnlCorFeriado"},       {"NRCORNALTE", "pnlCorNAlte"},
      {"NRCORCARDESP", "pnlCorCardEsp"},     {"NRCORCARDREV", "pnlCorCardRev"},
      {"IDCONSPROD", "grbConsProd"},         {"CDTIPOCUSTODESC", "cbbTipoCustoCard"},
      {"IDBLQFECHCARD", "chbBlqFechCard"},   {"METARISL", "grbMetaMensal"},
      {"GRTIPOPRMETA", "dbgGrTipoPrRi"},     {"PESOMETARISL", "dbePesoMetaRI"},
      {"CDFILCONSFIX", "edtPratConsFix"},    {"CDFILCONSPER", "edtPratConsPerc"},
      {"UNIDMEDFILI", "grbQtdAmostra"},      {"PRODNALT", "dbgProdNAlter"},
      {"IDOPDISTRSAID", "edtNmSaiTipoOper"}, {"IDOPDISTRENTR", "edtNmEntTipoOper"},
      {"QTDIAVALPRODA", "speDias"},          {"QTVALIDPRODCONG", "lblDiasCong"},
      {"QTVALIDPRODRESF", "lblDiasResf"},    {"CDTIPOCUSTOPLA", "cbbTipoCust"},
      {"CDTIPOCUSTOREA", "cbbTipoCustReal"}, {"IDEXIBECUSTO", "chkCusto"},
  };
  return m;
}

const resource::Property* property(const Object& o, const char* name) {
  for (const resource::Property& p : o.properties)
    if (p.name == name) return &p;
  return nullptr;
}

std::string text(const Object& o, const char* name) {
  const resource::Property* p = property(o, name);
  if (!p || (p->value.kind != resource::Value::Kind::String && !p->value.isIdentifier())) return {};
  std::string t = p->value.text;
  // A caption on two lines reads as one.
  for (char& c : t)
    if (c == '\r' || c == '\n') c = ' ';
  std::string out;
  for (char c : t)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return out;
}

// What frames a field: a group box, a radio group, or at last its tab.
bool framesFields(const Object& o) {
  return o.className == "TGroupBox" || o.className == "TRadioGroup" || o.className == "TDBRadioGroup" ||
         o.className == "TTabSheet";
}

// The form's objects, each with the one holding it.
struct FormIndex {
  std::map<std::string, const Object*> byName;
  std::map<const Object*, const Object*> parent;
  std::map<std::string, const Object*> byDataField, byGridColumn, labelOf;
  std::map<std::string, std::string> formatOf;

  void add(const Object& o, const Object* holder) {
    byName.emplace(o.name, &o);
    parent.emplace(&o, holder);
    if (const std::string f = text(o, "DataField"); !f.empty()) byDataField.emplace(f, &o);
    if (const std::string f = text(o, "FocusControl"); !f.empty() && o.className == "TLabel") labelOf.emplace(f, &o);
    if (const std::string f = text(o, "FieldName"); !f.empty() && !text(o, "DisplayFormat").empty())
      formatOf.emplace(f, text(o, "DisplayFormat"));
    if (const resource::Property* cols = property(o, "Columns"))
      for (const resource::CollectionItem& item : cols->value.items)
        for (const resource::Property& p : item.properties)
          if (p.name == "FieldName" && p.value.kind == resource::Value::Kind::String)
            byGridColumn.emplace(p.value.text, &o);
    for (const Object& child : o.children) add(child, &o);
  }

  const Object* frame(const Object& o) const {
    for (const Object* p = parent.at(&o); p; p = parent.at(p))
      if (framesFields(*p)) return p;
    return nullptr;
  }
  // Its own caption, else the label naming it, else the frame around it.
  std::string caption(const Object& o) const {
    if (o.className != "TTabSheet")
      if (std::string c = text(o, "Caption"); !c.empty()) return c;
    if (const auto l = labelOf.find(o.name); l != labelOf.end()) return text(*l->second, "Caption");
    const Object* f = frame(o);
    return f ? text(*f, "Caption") : std::string();
  }
  const Object* control(const std::string& key) const {
    if (const auto u = unboundControls().find(key); u != unboundControls().end()) {
      const auto o = byName.find(u->second);
      return o == byName.end() ? nullptr : o->second;
    }
    if (const auto o = byDataField.find(key); o != byDataField.end()) return o->second;
    if (const auto o = byGridColumn.find(key); o != byGridColumn.end()) return frame(*o->second);
    return nullptr;
  }
};

std::map<std::string, ShownField> readShownFields() {
  const Object form =
      resource::parseResource(resource::embeddedText(resources::kParamPlaForm), resources::kParamPlaForm);
  FormIndex index;
  index.add(form, nullptr);
  std::map<std::string, ShownField> out;
  std::map<std::string, const Object*> controls;
  // How many of the fields a comparison shows share each caption.
  std::map<std::string, int> uses;
  const auto note = [&](const std::string& key) {
    if (out.count(key)) return;
    const Object* c = index.control(key);
    ShownField f{c ? index.caption(*c) : std::string(), ""};
    if (f.caption.empty()) f.caption = key;
    if (const auto fmt = index.formatOf.find(key); fmt != index.formatOf.end()) f.format = fmt->second;
    controls.emplace(key, c);
    out.emplace(key, std::move(f));
  };
  for (const auto& [key, name] : unboundControls()) note(key);
  for (const auto& [key, control] : index.byDataField) note(key);
  for (const auto& [key, grid] : index.byGridColumn) note(key);
  std::set<std::string> compared;
  for (const ExportGroup& g : exportGroups())
    for (const auto* keys : {&g.record, &g.branchColumns, &g.serviceFlags, &g.lists})
      compared.insert(keys->begin(), keys->end());
  for (const std::string& key : compared)
    if (const auto f = out.find(key); f != out.end()) ++uses[f->second.caption];
  // Two fields the form captions alike ("Tipo de Prato" of either default
  // consumption) are told apart by the frame around each.
  for (auto& [key, f] : out) {
    const Object* c = controls[key];
    const Object* frame = c ? index.frame(*c) : nullptr;
    if (uses[f.caption] < 2 || !frame) continue;
    const std::string around = text(*frame, "Caption");
    if (!around.empty() && around != f.caption) f.caption += " (" + around + ")";
  }
  return out;
}

}  // namespace

ShownField shownField(const std::string& key) {
  static const std::map<std::string, ShownField> fields = readShownFields();
  const auto f = fields.find(key);
  return f == fields.end() ? ShownField{key, ""} : f->second;
}

}  // namespace pp::server::rules
