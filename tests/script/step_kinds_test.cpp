// Every kind of step of the scenario language, once each, on a small form of
// the test's own: the step reaches the right input action, an expectation
// that holds passes, and a refused action is a failure unless the script
// says it expects the refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/errors.h"
#include "forms/application.h"
#include "forms/checklistbox.h"
#include "forms/db/platform_classes.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/resource/data_components.h"
#include "forms/resource/loader.h"
#include "forms/services.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "host/search_service.h"
#include "script_parser.h"
#include "script_runner.h"

namespace pp {
namespace {

// child() and the scripts find these components by name, so a rename must be made in all three
// places. edtBloqueado is disabled and edtOculto hidden to give two different refusals, and the
// NMITEM column has its ellipsis button for the editbutton step.
const char* const kForm = R"(object frmPassos: TForm
  Caption = 'Passos'
  ClientWidth = 400
  ClientHeight = 400
  object mnuPrincipal: TMainMenu
    object mniArquivo: TMenuItem
      Caption = 'Arquivo'
      object mniLimpar: TMenuItem
        Caption = 'Limpar'
      end
    end
  end
  object cdsItem: TClientDataSet
    object cdsItemCDITEM: TStringField
      FieldName = 'CDITEM'
      Size = 4
    end
    object cdsItemNMITEM: TStringField
      FieldName = 'NMITEM'
      Size = 20
    end
  end
  object dtsItem: TDataSource
    DataSet = cdsItem
  end
  object edtCodigo: TEdit
    Left = 8
    Top = 8
    Width = 100
    Height = 21
    TabOrder = 0
  end
  object edtNome: TEdit
    Left = 120
    Top = 8
    Width = 200
    Height = 21
    TabOrder = 1
  end
  object edtBloqueado: TEdit
    Left = 8
    Top = 36
    Width = 100
    Height = 21
    Enabled = False
  end
  object edtOculto: TEdit
    Left = 120
    Top = 36
    Width = 100
    Height = 21
    Visible = False
  end
  object rdgRefeicao: TRadioGroup
    Top = 64
    Width = 200
    Height = 60
    Items.Strings = (
      'Almoço'
      'Jantar')
  end
  object cklDias: TCheckListBox
    Top = 130
    Width = 200
    Height = 40
    Items.Strings = (
      'Segunda'
      'Terça')
  end
  object cbbCusto: TComboBox
    Top = 176
    Width = 200
    Height = 21
    Style = csDropDownList
    Items.Strings = (
      'Custo médio'
      'Último custo')
  end
  object btnAcao: TButton
    Top = 204
    Width = 80
    Height = 25
    Caption = 'Ação'
  end
  object dbgItem: TDBGrid
    Top = 236
    Width = 300
    Height = 100
    DataSource = dtsItem
    Options = [dgEditing, dgTitles]
    Columns = <
      item
        FieldName = 'CDITEM'
      end
      item
        FieldName = 'NMITEM'
        ButtonStyle = cbsEllipsis
      end>
  end
  object pgcAbas: TPageControl
    Top = 340
    Width = 300
    Height = 50
    object tshUm: TTabSheet
      Caption = 'Um'
    end
    object tshDois: TTabSheet
      Caption = 'Dois'
    end
  end
end
)";

// Finds a component by its exact name in the form's component list, nested ones such as mniLimpar
// included. It never returns null: an unknown name throws std::logic_error carrying that name, and
// a component of another type makes the reference dynamic_cast throw std::bad_cast.
template <class T>
T& child(Form& f, const char* name) {
  for (Component* c : f.components())
    if (c->name() == name) return dynamic_cast<T&>(*c);
  throw std::logic_error(name);
}

// The form, its data and its handlers: each handler leaves a trace in
// edtNome, so a script can see which action reached which handler.
void openStepsForm(Application& app) {
  Form& f = app.createForm<Form>();
  resource::loadResourceText(f, kForm, "frmPassos.dfm");
  auto& nome = child<Edit>(f, "edtNome");
  auto& codigo = child<Edit>(f, "edtCodigo");
  ClientDataSet& items = child<DataSetComponent>(f, "cdsItem").dataSet();
  items.createDataSet();
  items.appendRecord({"A1", "Arroz"});
  items.appendRecord({"B2", "Batata"});
  // Merging the change log makes the two rows plain data rather than pending inserts, and first()
  // then puts the cursor on A1. The case that selects row 1 and expects B2 therefore has to move
  // the cursor to pass.
  items.mergeChangeLog();
  items.first();
  auto* net = new TNetConnection(&f);
  net->setName("netServidor");
  net->setServerName("PLA01900.rdmParamPla");
  net->setHost(host::context().webUrl);

  // What the button does depends on the code typed: the form's one way to
  // reach every dialog.
  child<Control>(f, "btnAcao").onClick = [&nome, &codigo, net](Control&) {
    // The code is read at each click, through references to edits of the same form. A code outside
    // this chain, an empty one included, makes the click do nothing; the unused-answer test relies
    // on that for a click that opens no dialog.
    const std::string what = codigo.text();
    if (what == "erro") throw Error("Código inválido.");
    // Abort ends the handler without a message: the step counts as refused, yet a following
    // "expect no error" still holds. The Error above does leave a message for "expect error" to
    // find.
    if (what == "parar") throw Abort();
    if (what == "cor") {
      Color c = colors::black;
      // The colour is applied only when pick returns true. The script answers clRed and reads back
      // $000000FF because this colour format keeps red in its lowest byte.
      if (services().colorPicker().pick(colors::black, c)) nome.setColor(c);
    } else if (what == "pasta") {
      std::string dir = "/tmp";
      if (services().directoryPicker().select("Pasta", dir, true)) nome.setText(dir);
    } else if (what == "nome") {
      std::string n = nome.text();
      // The brackets tell an accepted text from a cancelled dialog: the typed word "cancel" gives
      // "[cancel]", while a real cancel gives "cancelado".
      nome.setText(inputQuery("Nome", "Nome:", n) ? "[" + n + "]" : "cancelado");
    } else if (what == "pergunta") {
      nome.setText(messageDlg("Gravar?", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) ==
                           ModalResult::Yes
                       ? "sim"
                       : "não");
    } else if (what == "busca") {
      host::SearchRequest r;
      r.title = "Item";
      r.columns = {{"CDITEM", "Código", 4}, {"NMITEM", "Nome", 20}};
      r.rows = {{"A1", "Arroz"}, {"B2", "Batata"}};
      const host::SearchAnswer a = host::searchService().show(r);
      // The answer's row is an index into the request's rows and is read only once confirmed. Key
      // B2 is row 1, whose second cell is "Batata".
      if (a.confirmed) nome.setText(r.rows[a.row][1]);
    } else if (what == "servidor") {
      try {
        net->appServer().call("GetPesqFaixa", {Variant("1")});
      } catch (const Error&) {
        // The call is what the script looks for, not its answer.
      }
    }
  };
  // The code "fixo" vetoes the page change, so a tab step can be refused by the form itself rather
  // than by a disabled or hidden control.
  child<PageControl>(f, "pgcAbas").onChanging = [&codigo](Control&, bool& allow) { allow = codigo.text() != "fixo"; };
  child<Control>(f, "btnAcao").onDblClick = [&nome](Control&) { nome.setText("duplo"); };
  child<MenuItem>(f, "mniLimpar").onClick = [&nome](MenuItem&) { nome.setText("limpo"); };
  child<CheckListBox>(f, "cklDias").onClickCheck = [&nome](Control&) { nome.setText("marcado"); };
  auto& grid = child<DBGrid>(f, "dbgItem");
  grid.onTitleClick = [&nome](Column& c) { nome.setText("título " + c.fieldName()); };
  grid.onEditButtonClick = [&nome](Control&) { nome.setText("reticências"); };
  // Each activation counts in the form's tag.
  f.onActivate = [](Form& form) { form.setTag(form.tag() + 1); };
  // Closing frees it: its server calls must stay known to the script.
  f.onClose = [](Form&, CloseAction& action) { action = CloseAction::Free; };
  // Shown last, once every handler is in place: the first activation already counts, and the
  // scripts expect Tag to be 1 right after the open step and 2 after one activate step.
  f.showForm();
}

std::vector<script::Failure> run(const std::string& text) {
  script::RunnerOptions options;
  options.forms["frmpassos"] = openStepsForm;
  script::ScriptRunner runner(options);
  return runner.run(script::parseScript("open frmPassos\n" + text, "t.pps"), "t.pps");
}

TEST(ScriptSteps, EachKindReachesItsAction) {
  // Each pair is a label for failure messages and a script whose later steps prove that the action
  // arrived. Some also guard against side effects: toggling item 0 must leave item 1 unchecked,
  // and moving to the last grid row must leave RecordCount at 2.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"context", "context operator=JOSE branch= module=56 locked=S language=EN"},
      {"sql",
       "sql \"UPDATE FILIAL SET NMFILIAL = 'Nova' WHERE CDFILIAL = '0001'\"\n"
       "expect row \"SELECT 1 FROM FILIAL WHERE NMFILIAL = 'Nova'\""},
      {"expect no row", "expect no row \"SELECT 1 FROM FILIAL WHERE CDFILIAL = 'XXXX'\""},
      {"focus", "focus edtNome\nexpect edtNome.Focused = True"},
      {"type", "type edtCodigo \"ab\"\nexpect edtCodigo.Text = \"ab\""},
      {"type focused", "focus edtNome\ntype \"xy\"\nexpect edtNome.Text = \"xy\""},
      {"replace", "type edtNome \"antes\"\nreplace edtNome \"depois\"\nexpect edtNome.Text = \"depois\""},
      {"key", "type edtNome \"ab\"\nkey edtNome Backspace\nexpect edtNome.Text = \"a\""},
      {"key modifiers", "key edtCodigo Tab shift\nexpect edtCodigo.Focused = False"},
      {"press", "focus edtCodigo\npress Tab\nexpect edtNome.Focused = True"},
      {"click",
       "type edtCodigo \"pergunta\"\nanswer Yes\nclick btnAcao\nexpect edtNome.Text = \"sim\"\n"
       "expect dialog \"Gravar?\""},
      {"dblclick", "dblclick btnAcao\nexpect edtNome.Text = \"duplo\""},
      {"menu", "menu mniLimpar\nexpect edtNome.Text = \"limpo\""},
      {"pick combo", "pick cbbCusto \"Último custo\"\nexpect cbbCusto.ItemIndex = 1"},
      {"pick radio", "pick rdgRefeicao #1\nexpect rdgRefeicao.ItemIndex = 1"},
      {"pick list", "pick cklDias \"Terça\"\nexpect cklDias.ItemIndex = 1"},
      {"toggle",
       "toggle cklDias #0\nexpect edtNome.Text = \"marcado\"\nexpect cklDias.Checked[0] = True\n"
       "expect cklDias.Checked[1] = False"},
      {"tab", "tab pgcAbas Dois\nexpect pgcAbas.ActivePage = tshDois"},
      {"cell", "cell dbgItem 1 NMITEM\nexpect cdsItem.CDITEM = \"B2\"\nexpect cdsItem.RecordCount = 2"},
      {"edit", "cell dbgItem 0 1\nedit dbgItem \"Aveia\"\nexpect cdsItem.State = Edit"},
      {"title", "title dbgItem NMITEM\nexpect edtNome.Text = \"título NMITEM\""},
      {"editbutton", "cell dbgItem 0 NMITEM\neditbutton dbgItem\nexpect edtNome.Text = \"reticências\""},
      {"answer color", "type edtCodigo \"cor\"\nanswer color clRed\nclick btnAcao\nexpect edtNome.Color = $000000FF"},
      {"answer directory",
       "type edtCodigo \"pasta\"\nanswer directory \"/srv/novo\"\nclick btnAcao\n"
       "expect edtNome.Text = \"/srv/novo\""},
      {"answer text",
       "type edtNome \"antes\"\ntype edtCodigo \"nome\"\nanswer text \"Safra\"\nclick btnAcao\n"
       "expect edtNome.Text = \"[Safra]\"\nanswer text \"cancel\"\nclick btnAcao\nexpect edtNome.Text = \"[cancel]\"\n"
       "answer text \"\"\nclick btnAcao\nexpect edtNome.Text = \"[]\""},
      {"answer text cancel",
       "type edtCodigo \"nome\"\nanswer text cancel\nclick btnAcao\nexpect edtNome.Text = \"cancelado\""},
      {"search key", "type edtCodigo \"busca\"\nsearch key B2\nclick btnAcao\nexpect edtNome.Text = \"Batata\""},
      {"expect error", "type edtCodigo \"erro\"\nclick btnAcao\nexpect error \"Código inválido.\"\nexpect no error"},
      {"expect called",
       "expect not called GetPesqFaixa\ntype edtCodigo \"servidor\"\nclick btnAcao\n"
       "expect called GetPesqFaixa\nclear calls\nexpect not called GetPesqFaixa"},
      {"expect enabled",
       "expect edtBloqueado.Enabled = False\nexpect btnAcao.Caption = \"Ação\"\n"
       "expect edtNome.Visible = True\nexpect mniLimpar.Caption = \"Limpar\""},
      {"refused focus", "refused focus edtBloqueado"},
      {"refused handler", "type edtCodigo \"parar\"\nrefused click btnAcao\nexpect no error"},
      {"close", "type edtCodigo \"servidor\"\nclick btnAcao\nclose frmPassos\nexpect called GetPesqFaixa"},
      {"expect called with",
       "type edtCodigo \"servidor\"\nclick btnAcao\nclick btnAcao\n"
       "expect called GetPesqFaixa 2 times with \"1\"\nexpect not called GetPesqFaixa with \"2\""},
      {"activate", "expect frmPassos.Tag = 1\nactivate\nexpect frmPassos.Tag = 2"},
      {"published properties",
       "expect edtCodigo.Left = 8\nexpect edtOculto.Visible = False\nexpect cbbCusto.Items = "
       "\"Custo médio\\nÚltimo custo\"\n"
       "cell dbgItem 1 NMITEM\nexpect dbgItem.SelectedIndex = 1\nexpect dbgItem.Cells[1,1] = \"Batata\""},
  };
  for (const auto& [name, text] : cases) {
    // Subtracting 1 takes off the added open step, so the number counts lines of the case's own
    // text. ADD_FAILURE does not stop the test, so one broken step kind does not hide the others.
    for (const auto& f : run(text)) ADD_FAILURE() << name << ": line " << f.line - 1 << ": " << f.text;
  }
}

TEST(ScriptSteps, ContextStepHandsTheTokenToTheServerConnections) {
  std::string seen;
  script::RunnerOptions options;
  // This opener builds no form. It only notes the default token at the moment the open step runs,
  // which shows that the context step before it had already taken effect.
  options.forms["sonda"] = [&seen](Application&) { seen = TNetConnection::defaultToken(); };
  script::ScriptRunner runner(options);
  // run() is not used because it would put an open of frmPassos ahead of the context step. With no
  // line added, the failure lines below need no correction.
  const auto failures =
      runner.run(script::parseScript("context token=s3gr3d0 branch=0004\nopen sonda\n", "t.pps"), "t.pps");
  for (const auto& f : failures) ADD_FAILURE() << f.line << ": " << f.text;
  EXPECT_EQ(seen, "s3gr3d0");
  EXPECT_EQ(host::context().filiProc, "0004");
}

TEST(ScriptSteps, RefusalsAndTheirExpectationsAreReportedWithTheirLine) {
  // A refused action quotes the step with its reason in parentheses, while a component or item
  // text that cannot be found is named alone. So index #5 in a group of two is a refusal, but the
  // unknown text "Nenhum" is not. An expected refusal that does not come is a failure too.
  const std::vector<std::pair<const char*, const char*>> cases = {
      // The failure says why: each kind of refusal by its own text.
      {"focus edtBloqueado", "a ação foi recusada: focus edtBloqueado (controle desabilitado)"},
      {"type edtOculto \"x\"", "a ação foi recusada: type edtOculto \"x\" (controle oculto)"},
      {"type edtCodigo \"fixo\"\ntab pgcAbas Dois", "a ação foi recusada: tab pgcAbas Dois (vetada pela tela)"},
      {"type edtCodigo \"parar\"\nclick btnAcao",
       "a ação foi recusada: click btnAcao (interrompida pela tela (Abort))"},
      {"pick rdgRefeicao #5", "a ação foi recusada: pick rdgRefeicao #5 (item inexistente)"},
      {"refused focus edtNome", "esperada a recusa, a ação foi aceita: focus edtNome"},
      {"pick cbbCusto \"Nenhum\"", "item não encontrado: Nenhum"},
      {"click btnNenhum", "componente não encontrado: btnNenhum"},
      {"close frmPassos\nclick btnAcao", "componente não encontrado: btnAcao"},
  };
  for (const auto& [text, message] : cases) {
    const auto failures = run(text);
    // Exactly one failure, so the steps leading up to the last one must pass. The assertion also
    // has to end the test here, since the lines below index the first failure.
    ASSERT_EQ(failures.size(), 1u) << text;
    EXPECT_EQ(failures[0].line, 1 + int(std::count(text, text + std::strlen(text), '\n')) + 1) << text;
    EXPECT_EQ(failures[0].text, message);
  }
}

// An answer no dialog used fails its own line when the action after the one
// it was queued for starts, or when the script ends, and answers no later
// dialog: the question below gets its default button, not the stale "No".
TEST(ScriptSteps, AnAnswerNoDialogUsedFailsItsLine) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"answer No\nclick btnAcao\ntype edtCodigo \"pergunta\"\nclick btnAcao\nexpect edtNome.Text = \"sim\"",
       {"2: resposta não usada: answer No"}},
      {"type edtCodigo \"cor\"\nanswer color clRed\nanswer directory \"/srv\"\nclick btnAcao",
       {"4: resposta não usada: answer directory \"/srv\""}},
      {"answer Yes", {"2: resposta não usada: answer Yes"}},
      {"type edtCodigo \"nome\"\nanswer text \"A\"\nanswer text \"B\"\nclick btnAcao\nclick btnAcao",
       {"4: resposta não usada: answer text \"B\""}},
      {"type edtCodigo \"pergunta\"\nanswer No\nclick btnAcao\nexpect edtNome.Text = \"não\"", {}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> found;
    for (const auto& f : run(text)) found.push_back(std::to_string(f.line) + ": " + f.text);
    EXPECT_EQ(found, expected) << text;
  }
}

}  // namespace
}  // namespace pp
