// Resource classes of the data layer: client data sets with their
// persistent fields, and data sources.
#include <memory>

#include "forms/resource/data_components.h"
#include "forms/resource/register.h"
#include "forms/resource/value_convert.h"

namespace pp::resource {

namespace {

// Registers one concrete field class under "TField". The factory copies the constructor arguments
// because it can run after this function has returned. The field starts with an empty name, and
// the property handlers of "TField" fill it in later.
template <class F, class... Args>
void defineField(ClassRegistry& r, const char* name, Args... args) {
  r.define<FieldComponent>(name, "TField").creatable([args...](Component& owner) {
    return new FieldComponent(&owner, std::make_unique<F>(std::string(), args...));
  });
}

// "TField" holds the handlers shared by the concrete field classes and gets no factory here; each
// defineField call below names it as parent and adds a factory.
void defineFields(ClassRegistry& r) {
  r.define<FieldComponent>("TField", "TComponent")
      .attach<DataSetComponent>(
          [](FieldComponent& f, DataSetComponent& ds, LoadContext&) { f.setTarget(&ds.dataSet()); })
      .loaded([](FieldComponent& f, LoadContext&) {
        // A field is tied to its data set by FieldName, so a field without one stops here before
        // attach() can run.
        if (f.field().fieldName().empty()) throw std::invalid_argument("campo sem FieldName");
        // The component name from the resource becomes the field's own name; it is separate from
        // FieldName, which names the data column.
        f.field().setName(f.name());
        // Attaching is the last step. The attach handler above has only handed over the target
        // data set, and by now the field name has been checked.
        f.attach();
      })
      .prop("Tag", [](FieldComponent& f, const Value& v) { f.field().setTag(static_cast<long>(v.asInt())); })
      .prop("FieldName", [](FieldComponent& f, const Value& v) { f.field().setFieldName(v.asString()); })
      .prop("Size", [](FieldComponent& f, const Value& v) { f.field().setSize(v.asInt32()); })
      .prop("DisplayLabel", [](FieldComponent& f, const Value& v) { f.field().setDisplayLabel(v.asString()); })
      .prop("DisplayWidth", [](FieldComponent& f, const Value& v) { f.field().setDisplayWidth(v.asInt32()); })
      .prop("Visible", [](FieldComponent& f, const Value& v) { f.field().setVisible(v.asBool()); })
      .prop("Required", [](FieldComponent& f, const Value& v) { f.field().setRequired(v.asBool()); })
      .prop("ReadOnly", [](FieldComponent& f, const Value& v) { f.field().setReadOnly(v.asBool()); })
      .prop("EditMask", [](FieldComponent& f, const Value& v) { f.field().setEditMask(v.asString()); })
      .prop("DisplayFormat", [](FieldComponent& f, const Value& v) { f.field().setDisplayFormat(v.asString()); })
      .prop("EditFormat", [](FieldComponent& f, const Value& v) { f.field().setEditFormat(v.asString()); })
      .prop("FixedChar", [](FieldComponent& f, const Value& v) { f.field().setFixedChar(v.asBool()); })
      .prop("Origin", [](FieldComponent& f, const Value& v) { f.field().setOrigin(v.asString()); })
      .prop("MinValue", [](FieldComponent& f, const Value& v) { f.field().setMinValue(v.asFloat()); })
      .prop("MaxValue", [](FieldComponent& f, const Value& v) { f.field().setMaxValue(v.asFloat()); })
      .prop("Precision", [](FieldComponent& f, const Value& v) { f.field().setPrecision(v.asInt32()); })
      .prop("DisplayValues", [](FieldComponent& f, const Value& v) { f.field().setDisplayValues(v.asString()); })
      .prop("Alignment", [](FieldComponent& f, const Value& v) { f.field().setAlignment(alignmentValue(v)); })
      // pfInUpdate and pfInWhere are how the server writes a column; the
      // key flag is what a delta needs on this side.
      .prop("ProviderFlags", [](FieldComponent& f, const Value& v) {
        // The flag is rewritten from the whole set: [pfInUpdate, pfInKey] sets it, while
        // [pfInUpdate] alone clears it.
        f.field().setKey(setHas(v, "pfInKey", {"pfInUpdate", "pfInWhere", "pfInKey", "pfHidden"}));
      });
  // The trailing arguments reach the StringField constructor after the empty name. They are
  // starting values, and a Size line in the resource still goes through setSize.
  defineField<StringField>(r, "TStringField", 20, false);
  defineField<StringField>(r, "TWideStringField", 20, false);
  defineField<StringField>(r, "TMemoField", 0, false);
  // Three resource classes share one IntegerField, so the width implied by the class name leaves
  // no trace in the field that is created.
  defineField<IntegerField>(r, "TIntegerField");
  defineField<IntegerField>(r, "TSmallintField");
  defineField<IntegerField>(r, "TLargeintField");
  // BCD and currency columns are held in the same FloatField as plain floats.
  defineField<FloatField>(r, "TFloatField");
  defineField<FloatField>(r, "TBCDField");
  defineField<FloatField>(r, "TCurrencyField");
  // A date-only column gets the same type as one with a time.
  defineField<DateTimeField>(r, "TDateTimeField");
  defineField<DateTimeField>(r, "TDateField");
  defineField<BooleanField>(r, "TBooleanField");
}

// IndexDefs = < item Name = 'idxQt' Fields = 'QTDIAMENS' Options = [ixDescending] end >
IndexDef indexDefOf(const CollectionItem& item, const std::string& owner, LoadContext& ctx) {
  // Properties may come in any order, so they are gathered here first and the required ones are
  // checked after the loop.
  IndexDef d;
  for (const Property& p : item.properties) {
    try {
      // The value readers throw std::invalid_argument without a position; the catch at the end of
      // the loop body adds the line, the property and the owner.
      if (sameName(p.name, "Name"))
        d.name = p.value.asString();
      else if (sameName(p.name, "Fields"))
        d.fields = p.value.asString();
      else if (sameName(p.name, "DescFields"))
        d.descFields = p.value.asString();
      // Case is ignored for the whole index as soon as any field asks for it.
      else if (sameName(p.name, "CaseInsFields"))
        d.caseInsensitive = d.caseInsensitive || !p.value.asString().empty();
      else if (sameName(p.name, "Options")) {
        // The names this property recognises. ixPrimary, ixUnique and ixNonMaintained are listed,
        // but nothing in the definition is set from them.
        const std::initializer_list<const char*> known = {"ixPrimary", "ixUnique", "ixDescending", "ixCaseInsensitive",
                                                          "ixNonMaintained"};
        // Direction is taken from this set alone, so a set without ixDescending leaves the index
        // ascending.
        d.descending = setHas(p.value, "ixDescending", known);
        // Combined with the earlier value, because CaseInsFields may already have set it:
        // CaseInsFields = 'NOME' followed by Options = [] stays case insensitive, in either order.
        d.caseInsensitive = d.caseInsensitive || setHas(p.value, "ixCaseInsensitive", known);
      } else if (sameName(p.name, "GroupingLevel"))
        p.value.asInt();  // no aggregates here
      else
        ctx.fail(p.line, "propriedade desconhecida '" + p.name + "' de índice de '" + owner + "'");
    } catch (const std::invalid_argument& e) {
      // Reports the line of the property; the two checks after the loop use the line of the item,
      // since an absent property has no line.
      ctx.fail(p.line, "propriedade '" + p.name + "' de índice de '" + owner + "': " + e.what());
    }
  }
  // An index is selected by name through IndexName, so a nameless definition could not be reached.
  if (d.name.empty()) ctx.fail(item.line, "índice de '" + owner + "' sem Name");
  if (d.fields.empty()) ctx.fail(item.line, "índice '" + d.name + "' de '" + owner + "' sem Fields");
  return d;
}

}  // namespace

// Entry point for the data classes. Fields go first, then the data sets that hold them, then the
// data sources that refer to the data sets.
void registerDataClasses(ClassRegistry& r) {
  defineFields(r);
  // The component takes ownership of its ClientDataSet, and the handlers write straight into it.
  // StoreDefs is read and dropped, yet the asBool call still rejects a value that is not True or
  // False.
  r.define<DataSetComponent>("TClientDataSet", "TComponent")
      .creatable([](Component& owner) { return new DataSetComponent(&owner, std::make_unique<ClientDataSet>()); })
      .loaded([](DataSetComponent& c, LoadContext&) { c.dataSet().setName(c.name()); })
      .prop("Tag", [](DataSetComponent& c, const Value& v) { c.dataSet().setTag(static_cast<long>(v.asInt())); })
      .prop("IndexFieldNames",
            [](DataSetComponent& c, const Value& v) { c.dataSet().setIndexFieldNames(v.asString()); })
      .prop("IndexDefs",
            [](DataSetComponent& c, const Value& v, LoadContext& ctx) {
              // Definitions are added in the order written. A value that is not a collection
              // throws in asCollection before any index is added.
              for (const CollectionItem& item : v.asCollection()) c.dataSet().addIndex(indexDefOf(item, c.name(), ctx));
            })
      // After the definitions, wherever the line stands; an unknown name is a load error.
      .late("IndexName", [](DataSetComponent& c, const Value& v) { c.dataSet().setIndexName(v.asString()); })
      .prop("StoreDefs", [](DataSetComponent&, const Value& v) { v.asBool(); })  // definitions live in the resource
      .prop("LogChanges", [](DataSetComponent& c, const Value& v) { c.dataSet().setLogChanges(v.asBool()); })
      // Opened once the fields declared inside it are in place.
      .late("Active", [](DataSetComponent& c, const Value& v) {
        // False does nothing and does not close the data set. The active() test keeps a data set
        // that is already open from being created a second time.
        if (v.asBool() && !c.dataSet().active()) c.dataSet().createDataSet();
      });
  // The DataSet line names another component, so it goes through ref and its handler gets a
  // ClientDataSet pointer instead of a Value.
  r.define<DataSourceComponent>("TDataSource", "TComponent")
      .creatable()
      .loaded([](DataSourceComponent& c, LoadContext&) { c.dataSource().setName(c.name()); })
      .ref<ClientDataSet>("DataSet", [](DataSourceComponent& c, ClientDataSet* ds) { c.dataSource().setDataSet(ds); })
      .prop("AutoEdit", [](DataSourceComponent& c, const Value& v) { c.dataSource().setAutoEdit(v.asBool()); })
      .prop("Enabled", [](DataSourceComponent& c, const Value& v) { c.dataSource().setEnabled(v.asBool()); });
}

}  // namespace pp::resource
