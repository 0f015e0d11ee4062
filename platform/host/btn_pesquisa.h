#pragma once
// TBtnPesquisa: the lookup button beside a code edit. A click runs the
// search protocol:
//   1. OnBeforePesq(sender, proceed) prepares the list (a handler may set
//      `proceed` to false to stop here);
//   2. the data set of DataSource is opened: a query is run again with the
//      parameters the handler set, a closed data set is opened, an open
//      one is searched as it stands;
//   3. an empty list shows EmptyError (or the standard empty-list text) and
//      stops;
//   4. the search window lists the visible fields under Title;
//   5. OnAfterPesq(sender) runs only when the user picked a row, with the
//      data set on that row; a cancelled window does nothing more.
// A button with an OnClick handler runs that handler instead, and the
// handler searches by itself.
#include <functional>
#include <string>

#include "forms/buttons.h"

namespace pp {

class DataSource;

// Which code picture the button's codes follow.
enum class PictType { ptNenhum, ptProduto, ptPrato };

class TBtnPesquisa : public SpeedButton {
 public:
  using BeforeHandler = std::function<void(TBtnPesquisa& sender, bool& proceed)>;
  using AfterHandler = std::function<void(TBtnPesquisa& sender)>;

  explicit TBtnPesquisa(Component* owner = nullptr);
  std::string_view className() const override { return "TBtnPesquisa"; }

  // The code edit the button serves.
  Control* associate() const { return associate_; }
  void setAssociate(Control* c) { associate_ = c; }
  const std::string& title() const { return title_; }
  void setTitle(const std::string& t) { title_ = t; }
  DataSource* dataSource() const { return dataSource_; }
  void setDataSource(DataSource* s) { dataSource_ = s; }
  const std::string& emptyError() const { return emptyError_; }
  void setEmptyError(const std::string& t) { emptyError_ = t; }
  PictType pictType() const { return pictType_; }
  void setPictType(PictType t) { pictType_ = t; }
  // The codes searched are codes of the last level of the picture.
  bool pesqNivCompleto() const { return pesqNivCompleto_; }
  void setPesqNivCompleto(bool on) { pesqNivCompleto_ = on; }

  void click() override;

  BeforeHandler onBeforePesq;
  AfterHandler onAfterPesq;

 private:
  void search();

  Control* associate_ = nullptr;
  std::string title_;
  DataSource* dataSource_ = nullptr;
  std::string emptyError_;
  PictType pictType_ = PictType::ptNenhum;
  bool pesqNivCompleto_ = false;
};

// TButtonFlat: the host's flat push button (a flat speed button).
class TButtonFlat : public SpeedButton {
 public:
  explicit TButtonFlat(Component* owner = nullptr);
  std::string_view className() const override { return "TButtonFlat"; }
};

}  // namespace pp
