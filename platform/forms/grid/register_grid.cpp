// Resource class of the data grid, its options and its columns.
#include <functional>
#include <map>

#include "forms/db/platform_classes.h"
#include "forms/grid/dbgrid.h"
#include "forms/resource/data_components.h"
#include "forms/resource/value_convert.h"

namespace pp::resource {

namespace {

// Builds a complete GridOptions from a set value: an option is on when the set names it and off
// otherwise. A set of dgEditing and dgTitles gives those two true and the other ten false; an
// empty set turns off all twelve. A name that is not recognised throws std::invalid_argument.
GridOptions optionsOf(const Value& v) {
  // Pairs each resource name with a pointer to its GridOptions member, so a new option needs just
  // one more row. The names are compared with std::string's own operator, so case matters here.
  static const std::pair<const char*, bool GridOptions::*> names[] = {
      {"dgEditing", &GridOptions::editing},
      {"dgAlwaysShowEditor", &GridOptions::alwaysShowEditor},
      {"dgTitles", &GridOptions::titles},
      {"dgIndicator", &GridOptions::indicator},
      {"dgColumnResize", &GridOptions::columnResize},
      {"dgColLines", &GridOptions::colLines},
      {"dgRowLines", &GridOptions::rowLines},
      {"dgTabs", &GridOptions::tabs},
      {"dgRowSelect", &GridOptions::rowSelect},
      {"dgAlwaysShowSelection", &GridOptions::alwaysShowSelection},
      {"dgConfirmDelete", &GridOptions::confirmDelete},
      {"dgCancelOnExit", &GridOptions::cancelOnExit},
  };
  GridOptions o;
  // The set replaces the defaults instead of adding to them, so any flag that GridOptions starts
  // with as true has to be cleared first.
  for (const auto& [name, member] : names) o.*member = false;
  for (const std::string& member : v.asSet()) {
    // The name is accepted without setting a flag; otherwise a set that holds it would end in the
    // exception below.
    bool known = member == "dgMultiSelect";  // no multi-row selection here
    for (const auto& [name, flag] : names) {
      if (member != name) continue;
      o.*flag = true;
      known = true;
    }
    if (!known) throw std::invalid_argument("elemento desconhecido '" + member + "'");
  }
  return o;
}

using ColumnSetter = std::function<void(Column&, const Value&)>;

// Adds the five font properties under `prefix`, such as "Title.Font." for "Title.Font.Name". Each
// setter keeps its own copy of `font` and calls it when a value is applied, because the map is
// filled before there is a column to take the font from.
void fontProperty(std::map<std::string, ColumnSetter, NoCaseLess>& m, const std::string& prefix,
                  std::function<Font&(Column&)> font) {
  m[prefix + "Name"] = [font](Column& c, const Value& v) { font(c).name = v.asString(); };
  m[prefix + "Style"] = [font](Column& c, const Value& v) { applyFontStyle(font(c), v); };
  m[prefix + "Color"] = [font](Column& c, const Value& v) { font(c).color = colorValue(v); };
  m[prefix + "Size"] = [font](Column& c, const Value& v) { font(c).size = v.asInt32(); };
  // Height is converted and stored in the same field as Size, so when a column gives both, the one
  // applied later wins.
  m[prefix + "Height"] = [font](Column& c, const Value& v) { font(c).size = fontSizeFromHeight(v); };
}

// The table is built on the first call and shared by later ones. Dotted names are plain keys:
// "Title.Font.Name" is looked up as one string, not step by step through the title and its font.
const std::map<std::string, ColumnSetter, NoCaseLess>& columnProperties() {
  static const auto props = [] {
    std::map<std::string, ColumnSetter, NoCaseLess> m;
    m["FieldName"] = [](Column& c, const Value& v) { c.setFieldName(v.asString()); };
    m["Title.Caption"] = [](Column& c, const Value& v) { c.setTitleCaption(v.asString()); };
    m["Title.Alignment"] = [](Column& c, const Value& v) { c.title().alignment = alignmentValue(v); };
    m["Width"] = [](Column& c, const Value& v) { c.setWidth(v.asInt32()); };
    m["ReadOnly"] = [](Column& c, const Value& v) { c.setReadOnly(v.asBool()); };
    m["Visible"] = [](Column& c, const Value& v) { c.setVisible(v.asBool()); };
    m["Alignment"] = [](Column& c, const Value& v) { c.setAlignment(alignmentValue(v)); };
    m["Color"] = [](Column& c, const Value& v) { c.setColor(colorValue(v)); };
    m["ButtonStyle"] = [](Column& c, const Value& v) {
      c.setButtonStyle(enumValue<ColumnButtonStyle>(v, {{"cbsAuto", ColumnButtonStyle::Auto},
                                                        {"cbsEllipsis", ColumnButtonStyle::Ellipsis},
                                                        {"cbsNone", ColumnButtonStyle::None}}));
    };
    // The value is read and then dropped, so the column stays as it is.
    m["Expanded"] = [](Column&, const Value& v) { v.asBool(); };  // only for object fields
    fontProperty(m, "Title.Font.", [](Column& c) -> Font& { return c.title().font; });
    fontProperty(m, "Font.", [](Column& c) -> Font& { return c.font(); });
    // The charsets are accepted without effect. Without these entries loadColumns() would report
    // them as unknown properties.
    m["Title.Font.Charset"] = [](Column&, const Value&) {};
    m["Font.Charset"] = [](Column&, const Value&) {};
    return m;
  }();
  return props;
}

// Replaces the grid's columns with the items of a collection, in the order of the collection. Each
// property goes through columnProperties(), and problems are reported through `ctx` with the line
// of the property concerned.
void loadColumns(DBGrid& grid, const Value& v, LoadContext& ctx) {
  const auto& props = columnProperties();
  // Loading again must not append to columns already there; an empty collection leaves the grid
  // without columns.
  grid.clearColumns();
  for (const CollectionItem& item : v.asCollection()) {
    // The column joins the grid before its properties are applied, so a failure part way leaves
    // this column and the earlier ones in place.
    Column& c = grid.addColumn();
    for (const Property& p : item.properties) {
      const auto it = props.find(p.name);
      // The lookup result is dereferenced further down, so this relies on ctx.fail() not
      // returning.
      if (it == props.end())
        ctx.fail(p.line, "propriedade desconhecida '" + p.name + "' de coluna de '" + grid.name() + "'");
      try {
        // The setters know neither the line nor the grid. Their exceptions are caught here to add
        // the line, the property and the grid name to the message.
        it->second(c, p.value);
      } catch (const std::exception& e) {
        ctx.fail(p.line, "propriedade '" + p.name + "' de coluna de '" + grid.name() + "': " + e.what());
      }
    }
  }
}

}  // namespace

// Registers the grid's class with its properties. Entries with a second lambda can also be read
// back as text, and SelectedIndex can only be read. Columns takes the load context as well, since
// its nested properties have lines of their own to report.
void registerGridClass(ClassRegistry& r) {
  r.define<DBGrid>("TDBGrid", "TWinControl")
      .creatable()
      .ref<DataSource>("DataSource", [](DBGrid& g, DataSource* s) { g.setDataSource(s); })
      .prop("Options", [](DBGrid& g, const Value& v) { g.setOptions(optionsOf(v)); })
      .prop(
          "ReadOnly", [](DBGrid& g, const Value& v) { g.setReadOnly(v.asBool()); },
          [](const DBGrid& g) { return boolText(g.readOnly()); })
      .get("SelectedIndex", [](const DBGrid& g) { return std::to_string(g.selectedIndex()); })
      .prop(
          "FrozenColumns", [](DBGrid& g, const Value& v) { g.setFrozenColumns(v.asInt32()); },
          [](const DBGrid& g) { return std::to_string(g.frozenColumns()); })
      .prop("HighlightColor", [](DBGrid& g, const Value& v) { g.setHighlightColor(colorValue(v)); })
      .prop("DefaultRowHeight", [](DBGrid& g, const Value& v) { g.setDefaultRowHeight(v.asInt32()); })
      .prop("TitleFont.Name", [](DBGrid& g, const Value& v) { g.titleFont().name = v.asString(); })
      .prop("TitleFont.Style", [](DBGrid& g, const Value& v) { applyFontStyle(g.titleFont(), v); })
      .prop("TitleFont.Color", [](DBGrid& g, const Value& v) { g.titleFont().color = colorValue(v); })
      .prop("TitleFont.Height", [](DBGrid& g, const Value& v) { g.titleFont().size = fontSizeFromHeight(v); })
      .prop("TitleFont.Size", [](DBGrid& g, const Value& v) { g.titleFont().size = v.asInt32(); })
      .prop("Columns", [](DBGrid& g, const Value& v, LoadContext& ctx) { loadColumns(g, v, ctx); });
}

}  // namespace pp::resource
