/*
 * Works out, from a parsed form alone, the caption, frame and format under which a user meets each
 * data field. FormIndex walks the object tree once and records names, holders, bound controls,
 * grid columns and field objects. shownFields then goes through these sources in a fixed order,
 * and a later one fills only what is still empty. The index points into the form, which must stay
 * unchanged meanwhile; the result holds copies.
 */
#include "forms/resource/shown_fields.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace pp::resource {
namespace {

// Names are compared exactly, and the first property of that name wins. The pointer leads into the
// object.
const Value* valueOf(const Object& o, const char* name) {
  for (const Property& p : o.properties)
    if (p.name == name) return &p.value;
  return nullptr;
}

// An absent property and one of another kind both read as empty, so callers test for empty alone.
std::string textOf(const Object& o, const char* name) {
  const Value* v = valueOf(o, name);
  return v && (v->kind == Value::Kind::String || v->isIdentifier()) ? v->text : std::string();
}

// An absent position counts as 0, as does a value that is not an integer.
std::int64_t numberOf(const Object& o, const char* name) {
  const Value* v = valueOf(o, name);
  return v && v->kind == Value::Kind::Integer ? v->integer : 0;
}

// As a user reads it: "&Filial:" is "Filial", a caption on two lines one line.
std::string clean(const std::string& caption) {
  // "Cód.", a line break and "Filial :" become "Cód. Filial": the break turns into a space, a
  // space after a space or at the start is dropped, and trailing colons and spaces are cut.
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    char c = caption[i];
    // "&&" shows one ampersand; a lone one marks the accelerator.
    if (c == '&') {
      // "P&&D" steps onto the second ampersand and appends it once, giving "P&D"; in "&Filial" the
      // lone one is skipped.
      if (i + 1 == caption.size() || caption[i + 1] != '&') continue;
      ++i;
    }
    if (c == '\r' || c == '\n') c = ' ';
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  }
  while (!out.empty() && (out.back() == ':' || out.back() == ' ')) out.pop_back();
  return out;
}

bool framesFields(const Object& o) {
  return o.className == "TGroupBox" || o.className == "TRadioGroup" || o.className == "TDBRadioGroup" ||
         o.className == "TTabSheet";
}

// A title set in a symbol font draws a glyph (a check mark), not a caption.
bool isSymbolFont(const std::string& font) {
  return font == "Monotype Sorts" || font == "Wingdings" || font == "Marlett" || font == "Symbol";
}

// One column of a grid, with the grid kept so that its caption and frame can serve the column.
struct GridColumn {
  std::string field, title;
  const Object* grid;
};

// The form's objects, each with the one holding it, in the order written.
struct FormIndex {
  // These maps are filled with emplace, so the first object with a given name, or the first label
  // for a control, is kept.
  std::map<std::string, const Object*> byName, labelOf;
  std::map<const Object*, const Object*> parent;
  std::vector<std::pair<std::string, const Object*>> bound;  // DataField, control
  std::vector<GridColumn> columns;
  std::vector<std::pair<std::string, const Object*>> fieldObjects;  // FieldName, field

  // Records an object before its children, which gives the order of the text. The root has a null
  // holder, and that ends the upward search in frameOf.
  void add(const Object& o, const Object* holder) {
    byName.emplace(o.name, &o);
    parent.emplace(&o, holder);
    if (const std::string f = textOf(o, "DataField"); !f.empty()) bound.emplace_back(f, &o);
    if (const std::string f = textOf(o, "FocusControl"); !f.empty() && o.className == "TLabel") labelOf.emplace(f, &o);
    if (const std::string f = textOf(o, "FieldName"); !f.empty()) fieldObjects.emplace_back(f, &o);
    if (const Value* cols = valueOf(o, "Columns"); cols && cols->kind == Value::Kind::Collection)
      for (const CollectionItem& item : cols->items) {
        GridColumn c{{}, {}, &o};
        bool symbols = false;
        for (const Property& p : item.properties) {
          if (p.name == "FieldName" && p.value.kind == Value::Kind::String) c.field = p.value.text;
          if (p.name == "Title.Caption" && p.value.kind == Value::Kind::String) c.title = clean(p.value.text);
          if (p.name == "Title.Font.Name" && p.value.kind == Value::Kind::String) symbols = isSymbolFont(p.value.text);
        }
        // Decided after the loop, because the font line may stand before or after the caption
        // line. With the title cleared, the caption of the grid is used.
        if (symbols) c.title.clear();
        if (!c.field.empty()) columns.push_back(std::move(c));
      }
    for (const Object& child : o.children) add(child, &o);
  }

  // The caption of the nearest group box, radio group or tab around it.
  std::string frameOf(const Object& o) const {
    // Starts at the holder, so a group box is not its own frame. A frame with an empty caption is
    // passed over and the search goes on outwards.
    for (const Object* p = parent.at(&o); p; p = parent.at(p))
      if (framesFields(*p))
        if (std::string c = clean(textOf(*p, "Caption")); !c.empty()) return c;
    return {};
  }

  // The label on its line (tops a few pixels apart) and to its left, the nearest.
  std::string labelOnLine(const Object& control) const {
    // Top and Left count from the holder, so only labels with the same holder can be compared.
    const Object* holder = parent.at(&control);
    if (!holder) return {};
    const std::int64_t top = numberOf(control, "Top"), left = numberOf(control, "Left");
    const Object* best = nullptr;
    for (const Object& l : holder->children) {
      // A label that names another control (FocusControl) is that control's.
      if (l.className != "TLabel" || clean(textOf(l, "Caption")).empty() || !textOf(l, "FocusControl").empty())
        continue;
      // For a control at Top 40, Left 100, a label at Top 46 is on its line and one at Top 47 is
      // not.
      if (std::abs(numberOf(l, "Top") - top) > 6 || numberOf(l, "Left") >= left) continue;
      // Of two labels at Left 10 and Left 60 the second is nearer and wins; at equal positions the
      // first written stays.
      if (!best || numberOf(l, "Left") > numberOf(*best, "Left")) best = &l;
    }
    return best ? clean(textOf(*best, "Caption")) : std::string();
  }

  // Tries the most direct source first: the control's own caption, a label that names it, a label
  // beside it, then the frame around it. A tab sheet skips its own caption.
  std::string caption(const Object& o) const {
    if (o.className != "TTabSheet")
      if (std::string c = clean(textOf(o, "Caption")); !c.empty()) return c;
    if (const auto l = labelOf.find(o.name); l != labelOf.end())
      if (std::string c = clean(textOf(*l->second, "Caption")); !c.empty()) return c;
    if (std::string c = labelOnLine(o); !c.empty()) return c;
    return frameOf(o);
  }
};

}  // namespace

std::map<std::string, ShownField> shownFields(const Object& form,
                                              const std::map<std::string, std::string>& unboundControls) {
  FormIndex index;
  index.add(form, nullptr);
  std::map<std::string, ShownField> out;
  // The first control that shows a field names it.
  const auto show = [&](const std::string& field, const Object& control) {
    // A field already present is left alone, so the order of the calls below decides which control
    // names it.
    if (!out.count(field)) out.emplace(field, ShownField{index.caption(control), index.frameOf(control), {}, {}});
  };
  // The pairs given by the caller come before the DataField bindings and so win over them. A
  // control name that the form does not have is skipped.
  for (const auto& [field, name] : unboundControls)
    if (const auto o = index.byName.find(name); o != index.byName.end()) show(field, *o->second);
  for (const auto& [field, control] : index.bound) show(field, *control);
  for (const GridColumn& c : index.columns) {
    // Creates the entry if no control has shown the field. Otherwise the caption found earlier
    // stays, and the column adds the list it appears in.
    ShownField& f = out[c.field];
    if (f.caption.empty()) f.caption = c.title.empty() ? index.caption(*c.grid) : c.title;
    if (f.list.empty()) f.list = index.frameOf(*c.grid);
    // A field shown only in a grid takes the frame of the grid as its own.
    if (f.frame.empty()) f.frame = f.list;
  }
  for (const auto& [field, o] : index.fieldObjects) {
    const std::string label = clean(textOf(*o, "DisplayLabel")), format = textOf(*o, "DisplayFormat");
    // Must come before out[field], which would otherwise add an empty entry for a field object
    // that has neither label nor format.
    if (label.empty() && format.empty()) continue;
    ShownField& f = out[field];
    // The DisplayLabel is the last resort, used when neither a control nor a column gave a
    // caption.
    if (f.caption.empty()) f.caption = label;
    if (f.format.empty()) f.format = format;
  }
  return out;
}

}  // namespace pp::resource
