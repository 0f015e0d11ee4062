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
  grid().onColEnter = [&](Control& g) {
    log += "enter:" + std::to_string(static_cast<DBGrid&>(g).selectedIndex()) + ";";
  };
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

// A click on a cell of another row and another column: OnColExit judges
// the row being left, before it is posted; refusing keeps the user there.
TEST_F(Grid, AClickOnAnotherRowAndColumnRunsTheColumnExitOnTheRowLeft) {
  for (const bool refuse : {false, true}) {
    ASSERT_TRUE(Input::moveToCell(grid(), 0, 0));
    ASSERT_TRUE(Input::editCell(grid(), "Z9"));
    std::string seen;
    grid().onColExit = [&](Control&) {
      seen += ds().fieldByName("CDITEM").asString() + (ds().editing() ? ":editando" : ":gravado");
      if (refuse) throw Error("Código inválido.");
    };
    EXPECT_EQ(Input::moveToCell(grid(), 2, 1), !refuse);
    EXPECT_EQ(seen, "Z9:editando") << refuse;
    EXPECT_EQ(grid().row(), refuse ? 0 : 2) << refuse;
    EXPECT_EQ(grid().selectedIndex(), refuse ? 0 : 1) << refuse;
    EXPECT_EQ(ds().state(), refuse ? DataSetState::Edit : DataSetState::Browse) << refuse;
    grid().onColExit = nullptr;
    ds().cancel();
  }
}

// With dgAlwaysShowEditor the editor is open over the current cell while
// the grid has the focus, without starting an edit; read-only cells show none.
TEST_F(Grid, AlwaysShowEditorKeepsTheEditorOpenOverTheCurrentCell) {
  GridOptions o = grid().options();
  o.alwaysShowEditor = true;
  grid().setOptions(o);
  grid().column(1).setReadOnly(true);
  EXPECT_FALSE(grid().editorMode());  // not focused yet
  ASSERT_TRUE(Input::focus(grid()));
  EXPECT_TRUE(grid().editorMode());
  EXPECT_EQ(grid().editorText(), "A1");
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  ASSERT_TRUE(Input::press(keys::down));
  EXPECT_TRUE(grid().editorMode());
  EXPECT_EQ(grid().editorText(), "B2");
  ASSERT_TRUE(Input::press(keys::tab));
  EXPECT_FALSE(grid().editorMode());  // the read-only name column
  ASSERT_TRUE(Input::press(keys::tab, ShiftState::withShift()));
  EXPECT_TRUE(grid().editorMode());
  ASSERT_TRUE(Input::typeText("Z"));
  EXPECT_EQ(grid().editorText(), "Z");
  EXPECT_EQ(ds().state(), DataSetState::Edit);
  ASSERT_TRUE(Input::press(keys::enter));  // stores the text, the editor stays
  EXPECT_EQ(ds().fieldByName("CDITEM").asString(), "Z");
  EXPECT_TRUE(grid().editorMode());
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

// A highlighted cell is a property of the cell, read with the data set on
// its row, and is drawn on the highlight colour unless it is the selected one.
TEST_F(Grid, HighlightedCellsAreReadPerCellAndDrawnOnTheirColour) {
  EXPECT_FALSE(grid().cellHighlighted(1, 1));  // no handler: nothing is
  grid().onHighlightCell = [&](DBGrid&, int, Column& column) {
    return column.fieldName() == "NMITEM" && ds().fieldByName("IDATIVO").asString() == "S";
  };
  grid().setHighlightColor(colors::yellow);
  EXPECT_TRUE(grid().cellHighlighted(0, 1));
  EXPECT_FALSE(grid().cellHighlighted(0, 0));
  EXPECT_FALSE(grid().cellHighlighted(1, 1));
  EXPECT_FALSE(grid().cellHighlighted(7, 1));  // out of range
  EXPECT_EQ(ds().recNo(), 1);                  // reading moves no cursor
  ASSERT_TRUE(Input::moveToCell(grid(), 1, 0));
  EXPECT_EQ(grid().paintCell(0, 1).at(0).color, colors::yellow);
  EXPECT_NE(grid().paintCell(1, 1).at(0).color, colors::yellow);
  ASSERT_TRUE(Input::moveToCell(grid(), 0, 1));
  EXPECT_EQ(grid().paintCell(0, 1).at(0).color, colors::highlight);  // the selected cell shows as selected
}

// A grid laid out again column by column, its data set reloaded, tells its
// views once at the end instead of at every step.
TEST_F(Grid, AnUpdateTellsTheViewsOnceAtItsEnd) {
  std::vector<std::string> heard;
  const int id = grid().addObserver([&](Component&, std::string_view p) { heard.emplace_back(p); });
  {
    const GridUpdate update(grid());
    grid().clearColumns();
    for (const char* f : {"CDITEM", "NMITEM", "IDATIVO"}) grid().addColumn().setFieldName(f);
    ds().next();
    EXPECT_TRUE(heard.empty());
  }
  EXPECT_EQ(heard, std::vector<std::string>{"columns"});
  EXPECT_EQ(grid().columnCount(), 3);
  ds().next();
  EXPECT_EQ(heard.size(), 2u);  // outside an update every change is told
  grid().removeObserver(id);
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
  EXPECT_FALSE(Input::editCell(grid(), "ab-9"));  // '-' does not fit the mask: the rest is typed
  EXPECT_TRUE(grid().editorMode());
  EXPECT_EQ(grid().editorText(), "AB9");
  ASSERT_TRUE(Input::press(keys::tab));
  EXPECT_EQ(ds().fieldByName("CDITEM").asString(), "AB9");
}

// A character the mask refuses, typed over a browsing cell, is refused as
// a masked edit refuses it: no edit starts and the input API says so.
TEST_F(GridKeys, ACharacterTheMaskRefusesStartsNoEdit) {
  struct Case {
    const char* mask;
    const char* typed;
    bool applied;
  };
  const Case cases[] = {
      {">aaaa;0; ", "-", false},
      {"999;0; ", "a", false},
      {"!99/9900;1; ", "x", false},
      {">aaaa;0; ", "b", true},
  };
  for (const Case& c : cases) {
    ds().fieldByName("NMITEM").setEditMask(c.mask);
    ASSERT_TRUE(Input::moveToCell(grid(), 1, "NMITEM"));
    ASSERT_TRUE(Input::moveToCell(grid(), 0, "NMITEM"));  // browsing, no editor open
    EXPECT_EQ(Input::typeText(c.typed), c.applied) << c.mask << " / " << c.typed;
    EXPECT_EQ(ds().state(), c.applied ? DataSetState::Edit : DataSetState::Browse) << c.mask << " / " << c.typed;
    EXPECT_EQ(grid().editorModified(), c.applied) << c.mask << " / " << c.typed;
    ds().cancel();
  }
  EXPECT_TRUE(errors().empty());
}

// What the user types over a cell ends as it ends in a masked edit with the
// same mask: the same value stored, or the same refusal.
TEST_F(GridKeys, ACellFollowsTheMaskRulesOfAMaskedEdit) {
  struct Case {
    const char* mask;
    const char* typed;
  };
  const Case cases[] = {
      {"!99/9900;1; ", "3/25"},    {"!99/9900;1; ", "03/2025"}, {"!99/9900;1; ", "3/2"},
      {"!99/9900;1; ", "12/2026"}, {">aaaa;0; ", "ab-9"},       {"999;0; ", "1a2"},
  };
  for (const Case& c : cases) {
    MaskEdit med(&form);
    med.setParent(form.pnlTopo);
    med.setEditMask(c.mask);
    ASSERT_TRUE(Input::focus(med));
    Input::typeText(c.typed);
    const bool editTook = Input::focus(*form.edtOutro);
    const std::string editValue = med.text();
    if (!editTook) Input::press(keys::escape);  // drops the text so the focus may leave
    errors().clear();

    ds().fieldByName("NMITEM").setEditMask(c.mask);
    ASSERT_TRUE(Input::moveToCell(grid(), 1, "NMITEM"));
    ASSERT_TRUE(Input::moveToCell(grid(), 0, "NMITEM"));
    Input::typeText(c.typed);
    const bool cellTook = Input::press(keys::tab, ShiftState::withShift()) && grid().selectedIndex() == 0;
    EXPECT_EQ(cellTook, editTook) << c.mask << " / " << c.typed;
    if (editTook) {
      EXPECT_EQ(ds().fieldByName("NMITEM").asString(), editValue) << c.mask << " / " << c.typed;
    } else {
      EXPECT_EQ(errors(),
                std::vector<std::string>{"Valor de entrada inválido. Use a tecla Esc para abandonar as alterações."})
          << c.mask << " / " << c.typed;
    }
    Input::press(keys::escape);
    ds().cancel();
    errors().clear();
  }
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
  EXPECT_FALSE(Input::typeText("-"));  // not typed: the answer says so
  EXPECT_EQ(ds().state(), DataSetState::Browse);
  EXPECT_FALSE(grid().editorModified());
  ASSERT_TRUE(Input::typeText("Z"));
  EXPECT_EQ(ds().state(), DataSetState::Edit);
  EXPECT_EQ(grid().editorText(), "Z");
}

// A cell that cannot be edited takes no key: typing over it and editing it
// are refused, and the record stays as it was.
TEST_F(GridKeys, ReadOnlyColumnsAndRowSelectGridsAreNotEdited) {
  auto rowSelect = [&](bool on) {
    GridOptions o = grid().options();
    o.rowSelect = on;
    grid().setOptions(o);
  };
  struct Case {
    const char* name;
    std::function<void(bool)> set;
  };
  const Case cases[] = {
      {"read-only column", [&](bool on) { grid().column(1).setReadOnly(on); }},
      {"read-only field", [&](bool on) { ds().fieldByName("NMITEM").setReadOnly(on); }},
      {"read-only grid", [&](bool on) { grid().setReadOnly(on); }},
      {"row select", rowSelect},
  };
  for (const Case& c : cases) {
    c.set(true);
    ASSERT_TRUE(Input::moveToCell(grid(), 1, 1)) << c.name;
    EXPECT_FALSE(Input::typeText("abc")) << c.name;
    EXPECT_FALSE(Input::editCell(grid(), "abc")) << c.name;
    EXPECT_FALSE(Input::editCell(grid(), "")) << c.name;
    EXPECT_EQ(ds().state(), DataSetState::Browse) << c.name;
    EXPECT_EQ(ds().fieldByName("NMITEM").asString(), "Batata") << c.name;
    EXPECT_EQ(grid().row(), 1) << c.name;
    c.set(false);
  }
  ASSERT_TRUE(Input::editCell(grid(), "Beterraba"));  // editable again
  EXPECT_EQ(grid().editorText(), "Beterraba");
  EXPECT_TRUE(errors().empty());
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

// When a focus rule sends the focus elsewhere the grid's actions do nothing
// and say so.
TEST_F(GridFocus, AGridThatCannotTakeTheFocusRefusesItsActions) {
  DBGrid& grid = *form.dbgItem;
  std::vector<std::string> done;
  grid.onTitleClick = [&](Column& c) { done.push_back("title:" + c.fieldName()); };
  grid.onEditButtonClick = [&](Control&) { done.push_back("button"); };
  ASSERT_TRUE(Input::moveToCell(grid, 0, 1));  // the name column has a button
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  grid.onEnter = [&](Control&) { form.edtOutro->setFocus(); };
  struct Case {
    const char* name;
    std::function<bool()> action;
  };
  const Case cases[] = {
      {"title", [&] { return Input::clickTitle(grid, 1); }},
      {"cell", [&] { return Input::moveToCell(grid, 2, 0); }},
      {"edit", [&] { return Input::editCell(grid, "Xis"); }},
      {"button", [&] { return Input::clickEditButton(grid); }},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.action()) << c.name;
    EXPECT_FALSE(grid.focused()) << c.name;
  }
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(grid.row(), 0);
  EXPECT_EQ(form.cdsItem->state(), DataSetState::Browse);
  grid.onEnter = nullptr;
  EXPECT_TRUE(Input::clickTitle(grid, 1));
  EXPECT_EQ(done, std::vector<std::string>{"title:NMITEM"});
  EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace pp::testing
