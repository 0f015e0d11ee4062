/*
 * Fills a class registry with the host's forms and components, so that a resource loader can find
 * them by class name and set their properties from parsed values. Each definition names a parent
 * class, and most map property names to small setters, with helpers converting the values that
 * need it. The query class is defined last, through its own function, and its name is what a later
 * call looks up to see that the work is done.
 */
#include "host/register_host.h"

#include <memory>

#include "forms/resource/class_registry.h"
#include "forms/resource/data_components.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/padrao_grid.h"
#include "host/roti_geral.h"

namespace pp::host {
namespace {

// Puts a line break between items and none after the last, so "SELECT 1" and "FROM T" become two
// lines. The break depends on the text so far being non-empty, so empty items at the start add
// nothing.
std::string joinedLines(const resource::Value& v) {
  std::string text;
  for (const std::string& line : v.asStrings()) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// An identifier other than these three throws, so a misspelt value in a resource stops the load
// instead of falling back to a default.
PictType pictTypeOf(const resource::Value& v) {
  const std::string& name = v.asIdentifier();
  if (name == "ptPrato") return PictType::ptPrato;
  if (name == "ptProduto") return PictType::ptProduto;
  if (name == "ptNenhum") return PictType::ptNenhum;
  throw std::invalid_argument("PictType desconhecido '" + name + "'");
}

// The cast is unchecked. It relies on the component having been made by the creator in
// defineQuery, which puts a TADOIBQuery inside.
TADOIBQuery& queryOf(DataSetComponent& c) { return static_cast<TADOIBQuery&>(c.dataSet()); }

void defineQuery(resource::ClassRegistry& r) {
  // Makes one setter per SQL dialect. The dialect is captured by value because the setter outlives
  // this call.
  auto sqlFor = [](db::Dialect d) {
    return [d](DataSetComponent& c, const resource::Value& v) { queryOf(c).setSqlFor(d, joinedLines(v)); };
  };
  r.define<DataSetComponent>("TADOIBQuery", "TClientDataSet")
      .creatable(
          [](Component& owner) { return new DataSetComponent(&owner, std::make_unique<TADOIBQuery>(), "TADOIBQuery"); })
      .prop("SQL.Strings", sqlFor(db::Dialect::Generic))
      .prop("SQLOracle.Strings", sqlFor(db::Dialect::Oracle))
      .prop("SQLMSSQL.Strings", sqlFor(db::Dialect::MSSQL))
      .prop("SQLInterBase.Strings", sqlFor(db::Dialect::InterBase))
      .prop("SQLSQLite.Strings", sqlFor(db::Dialect::SQLite))
      .prop("SQLPostgreSQL.Strings", sqlFor(db::Dialect::PostgreSQL));
}

}  // namespace

void registerHostClasses(resource::ClassRegistry& r) {
  // Makes a repeated call harmless. The class tested is the last one defined below, so finding it
  // means the definitions before it were made too; keep it last.
  if (r.find("TADOIBQuery")) return;
  r.define<TfrmPadraoGrid>("TfrmPadraoGrid", "TForm");
  r.define<TfrmRotiGeral>("TfrmRotiGeral", "TForm");
  r.define<TMessages>("TMessages", "TComponent")
      .creatable()
      .prop("Messages", [](TMessages& m, const resource::Value& v) { m.setMessages(v.asString()); });
  r.define<TBtnPesquisa>("TBtnPesquisa", "TSpeedButton")
      .creatable()
      .ref<Control>("Associate", [](TBtnPesquisa& b, Control* c) { b.setAssociate(c); })
      .ref<DataSource>("DataSource", [](TBtnPesquisa& b, DataSource* s) { b.setDataSource(s); })
      .prop("Title", [](TBtnPesquisa& b, const resource::Value& v) { b.setTitle(v.asString()); })
      .prop("EmptyError", [](TBtnPesquisa& b, const resource::Value& v) { b.setEmptyError(v.asString()); })
      .prop("PictType", [](TBtnPesquisa& b, const resource::Value& v) { b.setPictType(pictTypeOf(v)); })
      .prop("PesqNivCompleto", [](TBtnPesquisa& b, const resource::Value& v) { b.setPesqNivCompleto(v.asBool()); });
  r.define<TButtonFlat>("TButtonFlat", "TSpeedButton").creatable();
  r.define<TNetConnection>("TNetConnection", "TComponent")
      .creatable()
      .prop("ServerName", [](TNetConnection& n, const resource::Value& v) { n.setServerName(v.asString()); })
      .prop("Host", [](TNetConnection& n, const resource::Value& v) { n.setHost(v.asString()); })
      .prop("Port", [](TNetConnection& n, const resource::Value& v) { n.setPort(v.asInt32()); })
      .prop("ThrowException", [](TNetConnection& n, const resource::Value& v) { n.setThrowException(v.asBool()); })
      .get("Connected", [](const TNetConnection& n) { return std::string(n.connected() ? "True" : "False"); });
  defineQuery(r);
}

void registerHostClasses() { registerHostClasses(resource::platformClasses()); }

}  // namespace pp::host
