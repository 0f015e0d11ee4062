#pragma once
// TADOIBQuery: a read-only query on the suite's database. It carries one SQL
// text per dialect (a dialect without its own text runs the generic one) and
// string parameters; open() runs the text of the connection's dialect with
// every parameter bound (never spliced into the SQL) and loads the rows.
// It is a client data set, so a data source can show it and its persistent
// fields carry labels, widths and masks.
#include <memory>
#include <string>
#include <vector>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "db/dialect.h"

namespace pp::db {
class Connection;
}

namespace pp {

// A parameter of a query: a text or null.
class QueryParam {
 public:
  explicit QueryParam(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const Variant& value() const { return value_; }
  void setValue(const Variant& v);  // stored as its text; null stays null
  std::string asString() const { return value_.toString(); }
  void setAsString(const std::string& s) { value_ = Variant(s); }
  bool isNull() const { return value_.isNull(); }
  void clear() { value_ = Variant(); }

 private:
  std::string name_;
  Variant value_;
};

class TADOIBQuery : public ClientDataSet {
 public:
  explicit TADOIBQuery(std::string name = {});
  ~TADOIBQuery() override;

  // SQL texts. Setting a text (re)declares the parameters it names; values
  // of parameters that remain are kept.
  const db::DialectTexts& sql() const { return sql_; }
  void setSql(const std::string& generic);
  void setSql(const db::DialectTexts& texts);
  void setSqlFor(db::Dialect dialect, const std::string& text);

  const std::vector<QueryParam>& params() const { return params_; }
  // Case-insensitive; throws pp::Error naming the query for an unknown name.
  QueryParam& paramByName(const std::string& name);
  QueryParam* findParam(const std::string& name);

  // The database the query runs on; by default the host's (host context).
  void setConnection(std::shared_ptr<db::Connection> connection) { connection_ = std::move(connection); }

  // The SQL text the query runs on `dialect`.
  const std::string& textFor(db::Dialect dialect) const { return sql_.textFor(dialect); }

 protected:
  std::optional<DataPacket> fetchOnOpen() override;

 private:
  void declareParams();
  db::Connection& connection() const;

  db::DialectTexts sql_;
  std::vector<QueryParam> params_;
  std::shared_ptr<db::Connection> connection_;
};

}  // namespace pp
