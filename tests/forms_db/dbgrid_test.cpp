#include <gtest/gtest.h>

#include "test_form.h"

namespace pp::testing {
namespace {

class Grid : public ::testing::Test, public FormFixture {
 protected:
  DBGrid& grid() { return *form.dbgItem; }
  ClientDataSet& ds() { return *form.cdsItem; }
};

TEST_F(Grid, ColumnExitCanRefuseTheColumnChange) {
  std::string log;
  grid().onColExit = [&](Control& g) {
    log += "exit:" + std::to_string(static_cast<DBGrid&>(g).selectedIndex()) + ";";
    if (ds().fieldByName("CDITEM").asString().empty()) throw Error("Código deve ser informado.");
  };
  grid().onColEnter = [&](Control& g) { log += "enter:" + std::to_string(static_cast<DBGrid&>(g).selectedIndex()) + ";"; };
  ASSERT_TRUE(Input::moveToCell(grid(), 0, 0));
  ASSERT_TRUE(Input::editCell(grid(), ""));  // clears the code in the editor
  EXPECT_FALSE(Input::press(keys::tab));
  EXPECT_EQ(grid().selectedIndex(), 0);
  EXPECT_EQ(errors(), std::vector<std::string>{"Código deve ser informado."});
  ASSERT_TRUE(Input::editCell(grid(), "A9"));
  ASSERT_TRUE(Input::press(keys::tab));
  EXPECT_EQ(grid().selectedIndex(), 1);
  EXPECT_EQ(grid().selectedField()->fieldName(), "NMITEM");
  EXPECT_EQ(log, "exit:0;exit:0;enter:1;");
  EXPECT_EQ(ds().fieldByName("CDITEM").asString(), "A9");
}

TEST_F(Grid, MovingToAnotherRowPostsTheEditedRow) {
  ASSERT_TRUE(Input::moveToCell(grid(), 0, "NMITEM"));
  ASSERT_TRUE(Input::editCell(grid(), "Arroz branco"));
  EXPECT_EQ(ds().state(), DataSetState::Edit);
  EXPECT_EQ(grid().cellText(0, 1), "Arroz branco");
  ASSERT_TRUE(Input::moveToCell(grid(), 2, "NMITEM"));
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  EXPECT_EQ(grid().row(), 2);
  EXPECT_EQ(grid().cellText(0, 1), "Arroz branco");
  EXPECT_EQ(ds().changeCount(), 1);
}

TEST_F(Grid, DownArrowPastTheLastRowAppendsUnlessTheDataSetRefuses) {
  ASSERT_TRUE(Input::moveToCell(grid(), 2, 0));
  ASSERT_TRUE(Input::press(keys::down));
  EXPECT_EQ(ds().state(), DataSetState::Insert);
  EXPECT_EQ(grid().rowCount(), 4);
  EXPECT_EQ(grid().row(), 3);
  // Leaving the untouched new row drops it.
  ASSERT_TRUE(Input::press(keys::up));
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  EXPECT_EQ(grid().rowCount(), 3);

  ds().beforeInsert = [](ClientDataSet&) { throw Abort(); };
  ASSERT_TRUE(Input::moveToCell(grid(), 2, 0));
  EXPECT_FALSE(Input::press(keys::down));
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  EXPECT_EQ(grid().rowCount(), 3);
  EXPECT_TRUE(errors().empty());
}

TEST_F(Grid, LeavingTheGridCancelsAnUnchangedInsert) {
  ASSERT_TRUE(Input::focus(grid()));
  ASSERT_TRUE(Input::press(keys::insert));
  EXPECT_EQ(ds().state(), DataSetState::Insert);
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  EXPECT_EQ(ds().recordCount(), 3);
}

TEST_F(Grid, DeleteAsksForConfirmation) {
  ASSERT_TRUE(Input::moveToCell(grid(), 1, 0));
  Input::answerNext(ModalResult::No);
  ASSERT_TRUE(Input::press(keys::del, ShiftState::withCtrl()));
  EXPECT_EQ(ds().recordCount(), 3);
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::press(keys::del, ShiftState::withCtrl()));
  EXPECT_EQ(ds().recordCount(), 2);
  ASSERT_EQ(services.messages().asked.size(), 2u);
  EXPECT_EQ(services.messages().asked[0].text, "Excluir o registro?");
}

TEST_F(Grid, DrawingHandlerSeesThePaintedRowAndIsRecorded) {
  grid().onDrawColumnCell = [&](DBGrid& g, const Rect& rect, int, Column& column, GridDrawState) {
    if (column.fieldName() != "CDITEM") return;
    g.canvas().fillRect(rect);
    if (ds().fieldByName("IDATIVO").asString() == "S")
      g.canvas().drawImage(Rect{rect.left + 2, rect.top, rect.left + 18, rect.bottom}, *form.imgCheck, colors::olive);
  };
  const std::vector<DrawOp> checked = grid().paintCell(0, 0);
  ASSERT_EQ(checked.size(), 4u);  // default background and text, then the handler's
  EXPECT_EQ(checked[1].text, "A1");
  EXPECT_EQ(checked[3].kind, DrawOp::Kind::DrawImage);
  EXPECT_EQ(checked[3].image, form.imgCheck);
  EXPECT_EQ(checked[3].transparent, colors::olive);
  EXPECT_EQ(checked[3].rect.height(), grid().cellRect(0, 0).height());
  EXPECT_EQ(grid().paintCell(1, 0).size(), 3u);
  EXPECT_EQ(ds().recNo(), 1);  // painting moves no cursor
}

TEST_F(Grid, HiddenColumnsAreSkippedAndAGridWithoutColumnsShowsTheVisibleFields) {
  grid().addColumn().setFieldName("IDATIVO");
  grid().column(1).setVisible(false);
  ASSERT_TRUE(Input::moveToCell(grid(), 0, 0));
  ASSERT_TRUE(Input::press(keys::tab));
  EXPECT_EQ(grid().selectedField()->fieldName(), "IDATIVO");
  EXPECT_FALSE(Input::moveToCell(grid(), 0, 1));

  DBGrid plain(&form);
  plain.setParent(&form);
  plain.setDataSource(form.dtsItem);
  ASSERT_EQ(plain.columnCount(), 3);
  EXPECT_EQ(plain.column(1).titleCaption(), "Nome");
  EXPECT_EQ(plain.cellText(1, 1), "Batata");
  form.cdsItem->fieldByName("IDATIVO").setVisible(false);
  EXPECT_EQ(plain.columnCount(), 2);
}

TEST_F(Grid, TitleClickAndEditButton) {
  std::vector<std::string> clicks;
  grid().onTitleClick = [&](Column& c) { clicks.push_back("title:" + c.fieldName()); };
  grid().onEditButtonClick = [&](Control&) { clicks.push_back("button"); };
  ASSERT_TRUE(Input::clickTitle(grid(), 1));
  ASSERT_TRUE(Input::moveToCell(grid(), 0, 0));
  EXPECT_FALSE(Input::clickEditButton(grid()));  // no button on the code column
  ASSERT_TRUE(Input::moveToCell(grid(), 0, 1));
  ASSERT_TRUE(Input::clickEditButton(grid()));
  EXPECT_EQ(clicks, (std::vector<std::string>{"title:NMITEM", "button"}));
}

}  // namespace
}  // namespace pp::testing

namespace pp::testing {
namespace {

class GridKeys : public ::testing::Test, public FormFixture {
 protected:
  DBGrid& grid() { return *form.dbgItem; }
  ClientDataSet& ds() { return *form.cdsItem; }
};

TEST_F(GridKeys, TheCellEditorAppliesTheFieldsMask) {
  ds().fieldByName("CDITEM").setEditMask(">aaaa;0; ");
  ASSERT_TRUE(Input::moveToCell(grid(), 1, 0));
  ASSERT_TRUE(Input::editCell(grid(), "ab-9"));  // '-' does not fit the mask
  EXPECT_TRUE(grid().editorMode());
  EXPECT_EQ(grid().editorText(), "AB9");
  ASSERT_TRUE(Input::press(keys::tab));
  EXPECT_EQ(ds().fieldByName("CDITEM").asString(), "AB9");
}

TEST_F(GridKeys, EscapeDropsTheTypedTextThenTheEdit) {
  ASSERT_TRUE(Input::moveToCell(grid(), 0, 1));
  ASSERT_TRUE(Input::editCell(grid(), "Xis"));
  ASSERT_TRUE(Input::press(keys::escape));
  EXPECT_EQ(grid().cellText(0, 1), "Arroz");
  EXPECT_EQ(ds().state(), DataSetState::Edit);
  ASSERT_TRUE(Input::press(keys::escape));
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  EXPECT_EQ(ds().fieldByName("NMITEM").asString(), "Arroz");
}

TEST_F(GridKeys, KeyHandlersDropKeysBeforeTheCellSeesThem) {
  grid().onKeyPress = [](Control& g, char32_t& ch) {
    if (static_cast<DBGrid&>(g).selectedField()->fieldName() == "CDITEM" && ch == U'-') ch = 0;
  };
  ASSERT_TRUE(Input::moveToCell(grid(), 1, 0));
  ASSERT_TRUE(Input::press(keys::del));  // no editor open: nothing happens
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  ASSERT_TRUE(Input::typeText("-"));
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  EXPECT_FALSE(grid().editorModified());
  ASSERT_TRUE(Input::typeText("Z"));
  EXPECT_EQ(ds().state(), DataSetState::Edit);
  EXPECT_EQ(grid().editorText(), "Z");
}

TEST_F(GridKeys, ReadOnlyColumnsAndRowSelectGridsAreNotEdited) {
  grid().column(1).setReadOnly(true);
  ASSERT_TRUE(Input::moveToCell(grid(), 0, 1));
  ASSERT_TRUE(Input::typeText("abc"));
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  GridOptions o = grid().options();
  o.rowSelect = true;
  grid().setOptions(o);
  ASSERT_TRUE(Input::moveToCell(grid(), 1, 0));
  ASSERT_TRUE(Input::typeText("abc"));
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  EXPECT_EQ(grid().row(), 1);
}

}  // namespace
}  // namespace pp::testing

namespace pp::testing {
namespace {

class GridFocus : public ::testing::Test, public FormFixture {};

TEST_F(GridFocus, AFailingRuleFocusesItsColumn) {
  DBGrid& grid = *form.dbgItem;
  ClientDataSet& ds = *form.cdsItem;
  ds.beforePost = [&](ClientDataSet&) {
    if (ds.fieldByName("CDITEM").asString().empty()) {
      ds.fieldByName("CDITEM").focusControl();
      throw Error("Código deve ser informado.");
    }
  };
  ASSERT_TRUE(Input::moveToCell(grid, 0, 0));
  ASSERT_TRUE(Input::editCell(grid, ""));
  ASSERT_TRUE(Input::press(keys::tab));  // column 1, the code stays blank
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_FALSE(Input::moveToCell(grid, 2, 1));  // the post of row 0 fails
  EXPECT_EQ(errors(), std::vector<std::string>{"Código deve ser informado."});
  EXPECT_TRUE(grid.focused());
  EXPECT_EQ(grid.selectedIndex(), 0);
  EXPECT_EQ(grid.row(), 0);
  EXPECT_EQ(ds.state(), DataSetState::Edit);
}

}  // namespace
}  // namespace pp::testing
