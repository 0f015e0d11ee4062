/*
 * Loads form resources, mostly written inline, into live forms and checks the components,
 * properties and references that come out. Each test makes an Application first, because the forms
 * are created through it; the loader then fills the form using a class registry. Tests reach the
 * resulting components by name through bind, or through the members of TestForm. The failure tests
 * pin down the reported line and wording, so a change to either has to be made here too.
 */
#include <gtest/gtest.h>

#include "forms/checklistbox.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/resource/loader.h"
#include "forms/resource/register.h"
#include "test_form.h"

namespace pp::testing {
namespace {

TEST(ResourceLoader, BuildsTheTreeAndResolvesReferences) {
  Application app;
  // The TestForm constructor has already loaded frmTeste.dfm and bound its members, so a missing
  // component would throw here, before the first check.
  TestForm& f = app.createForm<TestForm>();
  EXPECT_EQ(f.name(), "frmTeste");
  EXPECT_EQ(f.caption(), "Teste");
  EXPECT_EQ(f.clientWidth(), 400);
  EXPECT_EQ(f.pnlTopo->parent(), &f);
  // The edit sits inside the panel, not directly on the form, so nesting in the resource has to
  // become the parent chain.
  EXPECT_EQ(f.dbeNome->parent(), f.pnlTopo);
  EXPECT_EQ(f.dbgItem->parent(), &f);
  // The resource holds references as bare names. Comparing pointers proves that each became the
  // very component the form owns, not merely one of the same name.
  EXPECT_EQ(f.dtsItem->dataSet(), f.cdsItem);
  EXPECT_EQ(f.dbeNome->dataSource(), f.dtsItem);
  EXPECT_EQ(f.cdsItem->fieldCount(), 3);
  EXPECT_EQ(f.cdsItemNMITEM->name(), "cdsItemNMITEM");
  EXPECT_EQ(f.cdsItemNMITEM->displayLabel(), "Nome");
  EXPECT_EQ(f.dckAtivo->valueChecked(), "S");
  // Stops the test if a column is missing, since column(0) and column(1) are read below.
  ASSERT_EQ(f.dbgItem->columnCount(), 2);
  EXPECT_TRUE(f.dbgItem->options().tabs);
  EXPECT_FALSE(f.dbgItem->options().indicator);
  EXPECT_TRUE(f.dbgItem->titleFont().bold);
  EXPECT_EQ(f.dbgItem->column(0).titleCaption(), "Código");
  EXPECT_EQ(f.dbgItem->column(0).width(), 50);
  EXPECT_EQ(f.dbgItem->column(1).buttonStyle(), ColumnButtonStyle::Ellipsis);
  // The explicit length 3 keeps the trailing zero byte; a string built from the literal alone
  // would stop before it.
  EXPECT_EQ(f.imgCheck->picture(), std::string("\x42\x4d\x00", 3));
}

TEST(ResourceLoader, InheritedBlocksChangeWhatTheBaseResourceCreated) {
  Application app;
  Form& f = app.createForm<Form>();
  const resource::ClassRegistry& r = resource::platformClasses();
  // The base resource makes lblCod with caption X, a value the second load must replace.
  resource::loadResourceText(f, "object frmBase: TForm\n  object lblCod: TLabel\n    Caption = 'X'\n  end\nend\n",
                             "base.dfm", r);
  // This goes into the same form as the base. The inherited block finds the existing lblCod and
  // changes its caption from X to PLA01900, while the two object blocks add new components.
  resource::loadResourceText(
      f,
      "inherited frmFilho: TForm\n  inherited lblCod: TLabel\n    Caption = 'PLA01900'\n  end\n"
      "  object edtNovo: TEdit\n  end\n  object lblNovo: TLabel\n    FocusControl = edtNovo\n  end\nend\n",
      "filho.dfm", r);
  // The form takes its name from the resource loaded last, so frmBase is gone.
  EXPECT_EQ(f.name(), "frmFilho");
  EXPECT_EQ(resource::bind<Label>(f, "lblCod").caption(), "PLA01900");
  // One label reused from the base plus edtNovo and lblNovo make 3; a count of 4 would mean the
  // inherited block had created a second label.
  EXPECT_EQ(f.components().size(), 3u);
}

// An embedded resource is parsed and resolved once; a form made from it
// later still follows the registry it is loaded with, as that is now.
TEST(ResourceLoader, AFormMadeAgainFollowsTheRegistryAsItIsNow) {
  Application app;
  // A registry of the test's own, so that redefining TForm below does not touch the shared
  // platform classes.
  resource::ClassRegistry r;
  resource::registerControlClasses(r);
  // Makes a new form on each call, so the caption can only come from the load just done with the
  // given registry.
  auto captionOf = [&](const resource::ClassRegistry& registry) {
    Form& f = app.createForm<Form>();
    resource::loadResource(f, "sample.dfm", registry);
    return f.caption();
  };
  EXPECT_EQ(captionOf(r), "Exportar Parâmetros");
  // Replaces the Caption setter after sample.dfm has already been loaded once through r. The
  // brackets show which setter ran: the same text now has to arrive as [Exportar Parâmetros].
  r.define<Form>("TForm", "TWinControl").prop("Caption", [](Form& f, const resource::Value& v) {
    f.setCaption("[" + v.asString() + "]");
  });
  EXPECT_EQ(captionOf(r), "[Exportar Parâmetros]");
  // Switching to the platform registry and back shows that neither load leaves its setters behind
  // in the parsed resource: the brackets go, then return with r.
  EXPECT_EQ(captionOf(resource::platformClasses()), "Exportar Parâmetros");
  EXPECT_EQ(captionOf(r), "[Exportar Parâmetros]");
}

// ActiveControl names the control that has the focus once the form is
// shown; a form whose resource names none focuses its first control.
TEST(ResourceLoader, TheActiveControlTakesTheFocusWhenTheFormIsShown) {
  struct Case {
    const char* activeControl;  // empty: none named
    const char* focused;
  };
  // edtSegundo is neither created first nor lowest in TabOrder, so it can get the focus only by
  // being named. With no name given, edtPrimeiro with TabOrder 0 gets it.
  const Case cases[] = {{"edtSegundo", "edtSegundo"}, {"", "edtPrimeiro"}};
  for (const Case& c : cases) {
    // Locals are destroyed in reverse order, so the services declared first outlive the
    // application.
    ScriptedServices services;
    Application app;
    Form& f = app.createForm<Form>();
    std::string text = "object frmFoco: TForm\n";
    // The property stands before the edit it names, so the reference can be resolved only after
    // the objects further down exist.
    if (*c.activeControl) text += std::string("  ActiveControl = ") + c.activeControl + "\n";
    text +=
        "  object edtPrimeiro: TEdit\n    TabOrder = 0\n  end\n"
        "  object edtSegundo: TEdit\n    TabOrder = 1\n  end\nend\n";
    resource::loadResourceText(f, text, "foco.dfm", resource::platformClasses());
    f.show();
    // The focus may be unset, and the name is read through this pointer on the next line.
    ASSERT_NE(f.activeControl(), nullptr) << c.activeControl;
    EXPECT_EQ(f.activeControl()->name(), c.focused) << c.activeControl;
  }
}

// Look and layout properties the resources carry reach the model.
TEST(ResourceLoader, FontsFollowTheParentAndBordersAnchorsAndItemHeightsAreKept) {
  Application app;
  Form& f = app.createForm<Form>();
  // Two separate trees: grbNegrito carries the font, border, anchor and item height cases, and
  // pnlBorda the client alignment case. The sizes written here are the starting values for the
  // arithmetic further down.
  resource::loadResourceText(f,
                             "object frmLayout: TForm\n"
                             "  object grbNegrito: TGroupBox\n    Width = 300\n    Height = 200\n"
                             "    Font.Style = [fsBold]\n"
                             "    object lblHerda: TLabel\n      Caption = 'Herda'\n    end\n"
                             "    object lblPropria: TLabel\n      Caption = 'Própria'\n"
                             "      ParentFont = False\n      Font.Style = []\n    end\n"
                             "    object grbDentro: TGroupBox\n      Width = 100\n      Height = 50\n"
                             "      object clbLista: TCheckListBox\n        ItemHeight = 12\n      end\n    end\n"
                             "    object scbRolagem: TScrollBox\n      Left = 10\n      Top = 60\n"
                             "      Width = 200\n      Height = 100\n      BorderStyle = bsNone\n"
                             "      Anchors = [akLeft, akTop, akRight, akBottom]\n    end\n"
                             "  end\n"
                             "  object pnlBorda: TPanel\n    Top = 200\n    Width = 300\n    Height = 100\n"
                             "    BorderWidth = 2\n"
                             "    object pnlDentro: TPanel\n      Align = alClient\n    end\n  end\n"
                             "end\n",
                             "layout.dfm", resource::platformClasses());
  auto& group = resource::bind<GroupBox>(f, "grbNegrito");
  struct FontCase {
    const char* control;
    bool bold;
  };
  // lblHerda and clbLista set no font, so bold reaches them from grbNegrito, for clbLista through
  // grbDentro in between. lblPropria turns ParentFont off and clears its style, so it stays
  // regular.
  const FontCase fonts[] = {{"lblHerda", true}, {"lblPropria", false}, {"grbDentro", true}, {"clbLista", true}};
  for (const FontCase& c : fonts) EXPECT_EQ(resource::bind<Control>(f, c.control).font().bold, c.bold) << c.control;
  // Children that follow their parent follow a later change of its font.
  Font regular = group.font();
  regular.bold = false;
  regular.size = 10;
  group.setFont(regular);
  // The new size has to travel two levels, from grbNegrito through grbDentro to the list.
  EXPECT_EQ(resource::bind<Control>(f, "clbLista").font().size, 10);
  // With ParentFont off the label is cut off from the group, so it keeps size 8 while the others
  // move to 10.
  EXPECT_EQ(resource::bind<Control>(f, "lblPropria").font().size, 8);

  EXPECT_EQ(resource::bind<CheckListBox>(f, "clbLista").itemHeight(), 12);
  auto& scroll = resource::bind<ScrollBox>(f, "scbRolagem");
  EXPECT_EQ(scroll.border(), ControlBorder::None);
  // This box gives no BorderStyle, so it shows the default of its class beside the explicit bsNone
  // above.
  EXPECT_EQ(resource::bind<GroupBox>(f, "grbDentro").border(), ControlBorder::Single);
  EXPECT_EQ(scroll.anchors(), (Anchors{true, true, true, true}));
  // Anchored on all four sides, the scroll box keeps its distance to each edge and grows as much
  // as the group does. The group goes from 300 to 340 wide and from 200 to 230 high, so the box
  // goes from 200 to 240 and from 100 to 130.
  group.setBounds(0, 0, 340, 230);
  EXPECT_EQ(scroll.width(), 240);
  EXPECT_EQ(scroll.height(), 130);
  auto& inner = resource::bind<Panel>(f, "pnlDentro");
  // alClient fills the outer panel less its BorderWidth of 2 on each side: it starts at 2, 2 and
  // measures 300 - 4 = 296 by 100 - 4 = 96.
  EXPECT_EQ(inner.left(), 2);
  EXPECT_EQ(inner.top(), 2);
  EXPECT_EQ(inner.width(), 296);
  EXPECT_EQ(inner.height(), 96);
}

TEST(ResourceLoader, NamedIndexesOrderTheDataSet) {
  Application app;
  Form& f = app.createForm<Form>();
  // The index definitions and IndexName come before the field objects they depend on, so loading
  // must not demand that the fields exist at that point.
  resource::loadResourceText(f, R"(object f: TForm
  object cdsMsg: TClientDataSet
    IndexDefs = <
      item
        Name = 'idxQt'
        Fields = 'QTDIAMENS'
        Options = [ixDescending]
      end
      item
        Name = 'idxTexto'
        Fields = 'DSMSG'
        CaseInsFields = 'DSMSG'
      end>
    IndexName = 'idxQt'
    StoreDefs = True
    object cdsMsgQTDIAMENS: TFloatField
      FieldName = 'QTDIAMENS'
    end
    object cdsMsgDSMSG: TStringField
      FieldName = 'DSMSG'
    end
  end
end
)",
                             "frmX.dfm", resource::platformClasses());
  ClientDataSet& ds = resource::bind<ClientDataSet>(f, "cdsMsg");
  // Guards the two element accesses that follow.
  ASSERT_EQ(ds.indexDefs().size(), 2u);
  EXPECT_TRUE(ds.indexDefs()[0].descending);
  // The second index gets this flag because CaseInsFields repeats the field listed in Fields.
  EXPECT_TRUE(ds.indexDefs()[1].caseInsensitive);
  EXPECT_EQ(ds.indexName(), "idxQt");
  ds.createDataSet();
  // The rows go in as 5, 30, 0, which is neither ascending nor descending, so the order read back
  // must come from the index.
  for (double days : {5.0, 30.0, 0.0}) ds.appendRecord({days, "m"});
  std::vector<double> order;
  // Walks the data set with its own cursor, which follows the active index.
  for (ds.first(); !ds.eof(); ds.next()) order.push_back(ds.fieldByName("QTDIAMENS").asFloat());
  EXPECT_EQ(order, (std::vector<double>{30, 5, 0}));  // largest number of days first
}

TEST(ResourceLoader, MenuItemsHangInTheirMenuAndBelongToTheForm) {
  Application app;
  Form& f = app.createForm<Form>();
  resource::loadResourceText(f, R"(object f: TForm
  object mnuPadrao: TMainMenu
    object mnuRegistro: TMenuItem
      Caption = 'Registro'
      object mnuIncluir: TMenuItem
        Caption = 'Incluir'
        ShortCut = 'F2'
      end
    end
  end
end
)",
                             "frmX.dfm", resource::platformClasses());
  auto& menu = resource::bind<MainMenu>(f, "mnuPadrao");
  auto& incluir = resource::bind<MenuItem>(f, "mnuIncluir");
  // Only mnuRegistro hangs directly in the menu. mnuIncluir is one level lower, so a count of 2
  // would mean the nesting had been flattened.
  ASSERT_EQ(menu.items().size(), 1u);
  EXPECT_EQ(menu.items()[0]->items(), std::vector<MenuItem*>{&incluir});
  // Nesting decides the place in the menu, not the owner: even an item two levels down belongs to
  // the form.
  EXPECT_EQ(incluir.owner(), &f);
  // The text F2 is turned into a key with an empty set of modifiers.
  EXPECT_EQ(incluir.shortCutStroke(), (KeyStroke{keys::f2, {}}));
}

TEST(ResourceLoader, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* text;
    // Counted from 1 in the text above, blank lines included.
    int line;
    // A part of the expected message; it may stand anywhere in it.
    const char* message;
  };
  const Case cases[] = {
      {"object f: TForm\n  object x: TNoSuch\n  end\nend\n", 2, "classe desconhecida 'TNoSuch'"},
      {"object f: TForm\n  object e: TEdit\n\n    Colour = clRed\n  end\nend\n", 4,
       "propriedade desconhecida 'Colour' em 'e' (TEdit)"},
      {"object f: TForm\n  object e: TEdit\n    Left = 'a'\n  end\nend\n", 3,
       "propriedade 'Left' de 'e': esperado inteiro"},
      {"object f: TForm\n  object d: TDBEdit\n    DataSource = dtsNada\n  end\nend\n", 3,
       "componente 'dtsNada' não encontrado"},
      {"object f: TForm\n  object p: TPanel\n  end\n  object d: TDBEdit\n    DataSource = p\n  end\nend\n", 5,
       "'p' é da classe TPanel"},
      {"object f: TForm\n  inherited lblX: TLabel\n  end\nend\n", 2, "componente herdado 'lblX' não existe"},
      {"object f: TForm\n  object a: TLabel\n  end\n  object a: TEdit\n  end\nend\n", 4, "nome repetido 'a'"},
      {"object f: TForm\n  object c: TClientDataSet\n    object l: TLabel\n    end\n  end\nend\n", 3,
       "'l' não pode ficar dentro de 'c'"},
      {"object f: TForm\n  object s: TStringField\n    FieldName = 'X'\n  end\nend\n", 2,
       "'s' não pode ficar dentro de 'f'"},
      {"object f: TForm\n  object g: TDBGrid\n    Columns = <\n      item\n        Titulo = 'x'\n      end>\n  "
       "end\nend\n",
       5, "propriedade desconhecida 'Titulo' de coluna de 'g'"},
      {"object f: TForm\n  object g: TDBGrid\n    Options = [dgEditing, dgNada]\n  end\nend\n", 3,
       "propriedade 'Options' de 'g': elemento desconhecido 'dgNada'"},
      {"object f: TForm\n  object c: TClientDataSet\n    IndexDefs = <\n      item\n        Fields = 'A'\n      end>\n"
       "  end\nend\n",
       4, "índice de 'c' sem Name"},
      {"object f: TForm\n  object c: TClientDataSet\n    IndexDefs = <\n      item\n        Name = 'i'\n"
       "        Options = [ixExpression]\n      end>\n  end\nend\n",
       6, "propriedade 'Options' de índice de 'c': elemento desconhecido 'ixExpression'"},
      {"object f: TForm\n  object c: TClientDataSet\n    IndexName = 'idxFalta'\n  end\nend\n", 3,
       "Índice 'idxFalta' não encontrado"},
      {"object f: TForm\n  object m: TMainMenu\n    object i: TMenuItem\n      ShortCut = 'Ctlr+E'\n    end\n  "
       "end\nend\n",
       4, "propriedade 'ShortCut' de 'i': atalho desconhecido 'Ctlr+E'"},
  };
  for (const Case& c : cases) {
    // A fresh form for each case, because a failed load may leave some components behind and their
    // names would clash with the next case.
    Application app;
    Form& f = app.createForm<Form>();
    try {
      resource::loadResourceText(f, c.text, "frmX.dfm", resource::platformClasses());
      // Reached only when the load did not throw; it records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const resource::ResourceError& e) {
      EXPECT_EQ(e.file(), "frmX.dfm");
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(TypedAccess, FailsAtLoadOnAMissingOrMistypedName) {
  Application app;
  TestForm& f = app.createForm<TestForm>();
  // The upper-case name finds dbgItem, so component names are matched without regard to case.
  EXPECT_EQ(&resource::bind<DBGrid>(f, "DBGITEM"), f.dbgItem);
  EXPECT_EQ(&resource::bind<ClientDataSet>(f, "cdsItem"), f.cdsItem);
  // PP_BIND takes the component name from the variable's name, so these locals deliberately bear
  // such names: the first exists nowhere on the form, the other two exist but with another class.
  Edit* edtNada = nullptr;
  DBGrid* dbeNome = nullptr;
  DataSource* cdsItem = nullptr;
  resource::Binder b(f);
  PP_BIND(b, edtNada);
  PP_BIND(b, dbeNome);
  PP_BIND(b, cdsItem);
  try {
    // The failed binds above do not throw by themselves. They are gathered and raised here as one
    // Error, whose text must hold all three problems.
    b.check();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("frmTeste: componente 'edtNada' não encontrado"), std::string::npos) << text;
    EXPECT_NE(text.find("componente 'dbeNome' é da classe TDBEdit, esperado pp::DBGrid"), std::string::npos) << text;
    EXPECT_NE(text.find("componente 'cdsItem' é da classe TClientDataSet, esperado pp::DataSource"), std::string::npos)
        << text;
  }
  // Unlike the binder, a single bind throws at once when the component is of another class.
  EXPECT_THROW(resource::bind<Label>(f, "dbgItem"), Error);
}

}  // namespace
}  // namespace pp::testing
