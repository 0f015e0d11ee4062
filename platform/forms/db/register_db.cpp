// Resource classes of the data-aware controls.
#include "forms/db/db_controls.h"
#include "forms/db/platform_classes.h"
#include "forms/resource/data_components.h"

namespace pp::resource {

// Adds the grid to the same registry, as the last step of registerDbClasses().
void registerGridClass(ClassRegistry& r);

namespace {
// DataSource and DataField, the same on every data-aware control.
template <class C>
ClassBuilder<C> defineBound(ClassRegistry& r, const char* name, const char* base) {
  // Returns the builder so that a caller can chain the properties of its own control. DataSource
  // is declared as a reference to a component, DataField as a plain value.
  return r.define<C>(name, base)
      .creatable()
      .template ref<DataSource>("DataSource", [](C& c, DataSource* s) { c.setDataSource(s); })
      .prop("DataField", [](C& c, const Value& v) { c.setDataField(v.asString()); });
}
}  // namespace

void registerDbClasses(ClassRegistry& r) {
  defineBound<DBEdit>(r, "TDBEdit", "TCustomEdit");
  defineBound<DBMemo>(r, "TDBMemo", "TMemo");
  // ReadOnly goes to the data link for the check box, radio group and combo box, because their
  // canModify() asks only the binding. DBEdit and DBMemo also ask their base class, and no
  // ReadOnly is added for them here.
  defineBound<DBCheckBox>(r, "TDBCheckBox", "TCheckBox")
      .prop("ValueChecked", [](DBCheckBox& c, const Value& v) { c.setValueChecked(v.asString()); })
      .prop("ValueUnchecked", [](DBCheckBox& c, const Value& v) { c.setValueUnchecked(v.asString()); })
      .prop("ReadOnly", [](DBCheckBox& c, const Value& v) { c.dataLink().setReadOnly(v.asBool()); });
  defineBound<DBRadioGroup>(r, "TDBRadioGroup", "TRadioGroup")
      .prop("Values.Strings", [](DBRadioGroup& g, const Value& v) { g.setValues(v.asStrings()); })
      .prop("ReadOnly", [](DBRadioGroup& g, const Value& v) { g.dataLink().setReadOnly(v.asBool()); });
  defineBound<DBComboBox>(r, "TDBComboBox", "TComboBox").prop("ReadOnly", [](DBComboBox& c, const Value& v) {
    c.dataLink().setReadOnly(v.asBool());
  });
  registerGridClass(r);
}

}  // namespace pp::resource
