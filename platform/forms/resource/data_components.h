#pragma once
// Data sets, data sources and fields are not components; on a form each
// sits in a holder component that carries its name in the component tree,
// so resources create them, references find them and typed access
// (bind<ClientDataSet>) reaches them.
#include <memory>
#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/field.h"
#include "forms/component.h"

namespace pp {

class DataSetComponent : public Component {
 public:
  DataSetComponent(Component* owner, std::unique_ptr<ClientDataSet> dataSet, std::string className = "TClientDataSet")
      : Component(owner), dataSet_(std::move(dataSet)), className_(std::move(className)) {}
  std::string_view className() const override { return className_; }
  ClientDataSet& dataSet() const { return *dataSet_; }

 private:
  std::unique_ptr<ClientDataSet> dataSet_;
  std::string className_;
};

class DataSourceComponent : public Component {
 public:
  explicit DataSourceComponent(Component* owner) : Component(owner), source_(std::make_unique<DataSource>()) {}
  std::string_view className() const override { return "TDataSource"; }
  DataSource& dataSource() const { return *source_; }

 private:
  std::unique_ptr<DataSource> source_;
};

// A persistent field: held here until the resource hands it to its data
// set, which owns it from then on.
class FieldComponent : public Component {
 public:
  FieldComponent(Component* owner, std::unique_ptr<Field> field)
      : Component(owner), pending_(std::move(field)), field_(pending_.get()) {}
  std::string_view className() const override { return field_->className(); }
  Field& field() const { return *field_; }
  // The data set the field is declared in; attach() hands it over once its
  // properties are set.
  void setTarget(ClientDataSet* dataSet) { target_ = dataSet; }
  ClientDataSet* target() const { return target_; }
  void attach() {
    if (pending_ && target_) target_->addField(std::move(pending_));
  }

 private:
  std::unique_ptr<Field> pending_;
  ClientDataSet* target_ = nullptr;
  Field* field_;
};

// The object a holder carries, for typed access and references; null when
// `c` holds no T.
template <class T>
T* heldObject(Component* c) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(c);
  } else if constexpr (std::is_base_of_v<ClientDataSet, T>) {
    auto* h = dynamic_cast<DataSetComponent*>(c);
    return h ? dynamic_cast<T*>(&h->dataSet()) : nullptr;
  } else if constexpr (std::is_base_of_v<Field, T>) {
    auto* h = dynamic_cast<FieldComponent*>(c);
    return h ? dynamic_cast<T*>(&h->field()) : nullptr;
  } else {
    static_assert(std::is_same_v<T, DataSource>, "components, data sets, fields and data sources only");
    auto* h = dynamic_cast<DataSourceComponent*>(c);
    return h ? &h->dataSource() : nullptr;
  }
}

}  // namespace pp
