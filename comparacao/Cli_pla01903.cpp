/*
 * Runs the branch comparison window from choices to grid and export. The first activation connects
 * and loads the parameter groups; confirming checks the choices, sends them to the server and
 * hands the answer to comparacao, which fills cdsComparacao and dbgComparacao. Filtering redraws
 * from the answer already held, while the differences-only box asks the server again. The checks
 * count on Consiste::MensErro not returning, so nothing after a refusal runs. CriaComparaFiliais
 * keeps a single window, found through frmComparaFiliais.
 */
#include "comparacao/Cli_pla01903.h"

#include <utility>

#include "comparacao/exporta_csv.h"
#include "core/errors.h"
#include "data/client_dataset.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "forms/resource/loader.h"
#include "forms/services.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/pesquisa.h"
#include "host/showavi.h"
#include "resources/resource_files.h"

namespace pp {

// Null while no window exists; CriaComparaFiliais sets it and the destructor clears it, so it must
// not be kept as a sign of ownership.
TfrmComparaFiliais* frmComparaFiliais = nullptr;

namespace {

// Strips spaces and tabs at both ends: " 12 " has its first character at 1 and its last at 2, so
// two characters are kept. Text made only of blanks gives "", which is what the checks in
// comparaFiliais look for.
std::string aparado(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The order matters: the resource creates the components, the binding fills the typed members, and
// only then can ligaEventos dereference them.
TfrmComparaFiliais::TfrmComparaFiliais(Component* owner) : TfrmRotiGeral(owner) {
  resource::loadResource(*this, resources::kComparaFiliaisForm);
  bindComparaFiliaisComponents(*this);
  ligaEventos();
  FormCreate(*this);
}

// The test keeps the destruction of one window from clearing a pointer that already refers to
// another.
TfrmComparaFiliais::~TfrmComparaFiliais() {
  if (frmComparaFiliais == this) frmComparaFiliais = nullptr;
}

void TfrmComparaFiliais::ligaEventos() {
  onActivate = [this](Form& sender) { FormActivate(sender); };
  netComparaFiliais->beforeConnect = [this](TNetConnection& sender) { netComparaFiliaisBeforeConnect(sender); };
  for (RadioButton* r : {rbtListaFili, rbtPadraoFili, rbtTodasFili})
    r->onClick = [this](Control& sender) { rbtFiliaisClick(sender); };
  for (RadioButton* r : {rbtRefPadrao, rbtRefFilial})
    r->onClick = [this](Control& sender) { rbtReferenciaClick(sender); };
  btnFiliais->onClick = [this](Control& sender) { btnFiliaisClick(sender); };
  btnFiliPadrao->onClick = [this](Control& sender) { btnFiliPadraoClick(sender); };
  btnFiliRef->onClick = [this](Control& sender) { btnFiliRefClick(sender); };
  sbtConfirma->onClick = [this](Control& sender) { sbtConfirmaClick(sender); };
  chkSomenteDif->onClick = [this](Control& sender) { chkSomenteDifClick(sender); };
  edtFiltro->onChange = [this](Control& sender) { edtFiltroChange(sender); };
  dbgComparacao->onTitleClick = [this](Column& column) { dbgComparacaoTitleClick(column); };
  dbgComparacao->onDblClick = [this](Control& sender) { dbgComparacaoDblClick(sender); };
  // The row number is ignored: the answer comes from the record on which cdsComparacao stands at
  // the moment of the call.
  dbgComparacao->onHighlightCell = [this](DBGrid&, int, Column& column) {
    return comparacao.difere(*cdsComparacao, column.fieldName());
  };
  sbtExportaCSV->onClick = [this](Control& sender) { sbtExportaCSVClick(sender); };
}

void TfrmComparaFiliais::FormCreate(Component& sender) {
  TfrmRotiGeral::FormCreate(sender);
  boPrimeiraAtivacao = true;
}

// Host and port are set just before each connection, so they come from the running host and not
// from what the form resource holds.
void TfrmComparaFiliais::netComparaFiliaisBeforeConnect(TNetConnection& sender) {
  sender.setHost(Vindmar::WebURL());
  sender.setPort(Vindmar::WebPort());
}

void TfrmComparaFiliais::FormActivate(Form& /*sender*/) {
  // Later activations leave the groups alone, so the user's ticks survive switching between
  // windows.
  if (!boPrimeiraAtivacao) return;
  if (!netComparaFiliais->connected()) netComparaFiliais->setConnected(true);
  const Variant groups = netComparaFiliais->appServer().call("GetParametros");
  Consiste::CheckResultServ(groups, true);
  cdsParametros->setData(*groups.asPacket());
  // Cleared last: when the connection or the load throws, the flag stays true and the next
  // activation tries again.
  boPrimeiraAtivacao = false;
}

void TfrmComparaFiliais::FormClose(Form& sender, CloseAction& action) {
  netComparaFiliais->setConnected(false);
  TfrmRotiGeral::FormClose(sender, action);
}

void TfrmComparaFiliais::rbtFiliaisClick(Control& /*sender*/) {
  edtListaFili->setEnabled(rbtListaFili->checked());
  btnFiliais->setEnabled(rbtListaFili->checked());
  medCdPadrao->setEnabled(rbtPadraoFili->checked());
  btnFiliPadrao->setEnabled(rbtPadraoFili->checked());
}

void TfrmComparaFiliais::rbtReferenciaClick(Control& /*sender*/) {
  medCdReferencia->setEnabled(rbtRefFilial->checked());
  btnFiliRef->setEnabled(rbtRefFilial->checked());
}

void TfrmComparaFiliais::carregaFiliais() {
  const Variant branches = netComparaFiliais->appServer().call("GetPesqFilial", {Variant(std::string())});
  Consiste::CheckResultServ(branches, true);
  cdsPesqFilial->setData(*branches.asPacket());
}

// The branches are fetched anew for each search, and a search that is given up leaves the code as
// it was.
void TfrmComparaFiliais::escolheFilial(Edit& codigo) {
  carregaFiliais();
  if (Pesquisa::Pesquisar(dtsPesqFilial, msgPadrao->msg("FILIAL") + "|" + msgPadrao->msg("filial_cad"), false, true))
    codigo.setText(cdsPesqFilial->fieldByName("CDFILIAL").asString());
}

void TfrmComparaFiliais::btnFiliPadraoClick(Control& /*sender*/) { escolheFilial(*medCdPadrao); }

void TfrmComparaFiliais::btnFiliRefClick(Control& /*sender*/) { escolheFilial(*medCdReferencia); }

void TfrmComparaFiliais::btnFiliaisClick(Control& /*sender*/) {
  carregaFiliais();
  // The list already typed goes in as the starting selection; the box changes only when the choice
  // is accepted.
  std::string selection = edtListaFili->text();
  if (Pesqlista::PesquisaLista(dtsPesqFilial, "CDFILIAL", msgPadrao->msg("FILIAL") + "|" + msgPadrao->msg("filial_cad"),
                               false, selection))
    edtListaFili->setText(selection);
}

// Walks the controls of the group box, so a new DBCheckBox placed there joins the list without a
// change here. Controls of other kinds are passed over, and no tick at all gives "".
std::string TfrmComparaFiliais::gruposMarcados() const {
  std::string out;
  for (Control* c : grbParametros->controls()) {
    const auto* check = dynamic_cast<const DBCheckBox*>(c);
    if (check && check->checked()) out += (out.empty() ? "" : ",") + check->dataField();
  }
  return out;
}

void TfrmComparaFiliais::sbtConfirmaClick(Control& /*sender*/) { comparaFiliais(); }

// Each refusal ends the method, so the server is asked only with complete choices and the previous
// comparison stays on screen.
void TfrmComparaFiliais::comparaFiliais() {
  const auto recusa = [this](WinControl& where, const char* key) {
    // Focus moves first because MensErro does not return.
    if (where.canFocus()) where.setFocus();
    Consiste::MensErro(msgPadrao->msg(key));
  };
  if (rbtListaFili->checked() && aparado(edtListaFili->text()).empty()) recusa(*edtListaFili, "FILIAL_NAO_INF");
  if (rbtPadraoFili->checked() && aparado(medCdPadrao->text()).empty()) recusa(*medCdPadrao, "PADRAO_NAO_INF");
  if (rbtRefFilial->checked() && aparado(medCdReferencia->text()).empty()) recusa(*medCdReferencia, "REFER_NAO_INF");
  // The record of cdsParametros leaves edit mode before the ticks are read from the boxes.
  cdsParametros->checkBrowseMode();
  const std::string grupos = gruposMarcados();
  if (grupos.empty()) recusa(*chbPlanejamento, "PARAM_NAO_INF");

  const std::string modo = rbtTodasFili->checked() ? "TODAS" : rbtPadraoFili->checked() ? "PADRAO" : "LISTA";
  const std::string filiais = rbtPadraoFili->checked() ? medCdPadrao->text() : edtListaFili->text();
  // The server takes these by position: mode, branches, groups, reference, differences only. With
  // "Todas" and the box ticked they are "TODAS", "", the groups, the reference and 1. An empty
  // reference means that no reference branch was chosen.
  VariantArray args{Variant(modo), Variant(rbtTodasFili->checked() ? std::string() : filiais), Variant(grupos),
                    Variant(rbtRefFilial->checked() ? medCdReferencia->text() : std::string()),
                    Variant(std::int64_t{chkSomenteDif->checked() ? 1 : 0})};
  // The guard restores the cursor on leaving the method, also when the call or the check of its
  // answer throws.
  CursorGuard hourglass(Cursor::HourGlass);
  const Variant answer = netComparaFiliais->appServer().call("GetComparaFiliais", args);
  Consiste::CheckResultServ(answer, true);
  const VariantArray& packets = answer.asArray();
  // The grid must be rebuilt straight after this load: the display handlers set by the last mostra
  // refer to the columns that carrega discards.
  comparacao.carrega(*packets.at(0).asPacket(), std::move(*packets.at(1).asPacket()));
  mostraComparacao();
}

// The summary counts the whole answer and not the filtered rows: with 30 branches loaded and 2
// shown, it still says 30.
void TfrmComparaFiliais::mostraComparacao() {
  comparacao.mostra(*cdsComparacao, *dbgComparacao, aparado(edtFiltro->text()));
  sbtExportaCSV->setEnabled(!comparacao.vazia());
  lblResumo->setCaption(std::to_string(comparacao.filiais()) + " " + msgPadrao->msg("FILIAIS") + ", " +
                        std::to_string(comparacao.filiaisComDiferencas()) + " " + msgPadrao->msg("COM_DIFERENCAS"));
}

void TfrmComparaFiliais::chkSomenteDifClick(Control& /*sender*/) {
  // Which branches come back is decided by the server, so the box needs a new request. Before the
  // first comparison it only waits for the confirmation.
  if (!comparacao.vazia()) comparaFiliais();
}

void TfrmComparaFiliais::edtFiltroChange(Control& /*sender*/) {
  // Runs at each change of the text without going to the server, since comparacao keeps the
  // unfiltered rows.
  if (!comparacao.vazia()) mostraComparacao();
}

void TfrmComparaFiliais::dbgComparacaoTitleClick(Column& column) {
  // The order chosen here outlives a new filter or comparison, because mostra reads the index and
  // puts it back.
  if (cdsComparacao->active()) cdsComparacao->setIndexFieldNames(column.fieldName());
}

void TfrmComparaFiliais::dbgComparacaoDblClick(Control& /*sender*/) {
  // An empty abreFilial must be caught here, as calling an empty std::function throws.
  if (!cdsComparacao->active() || cdsComparacao->isEmpty() || !abreFilial) return;
  const Column* column = dbgComparacao->selectedColumn();
  // Without a selected column, or on one of the branch's own columns, the tab name is "".
  abreFilial(cdsComparacao->fieldByName("CDFILIAL").asString(),
             column ? comparacao.abaDe(column->fieldName()) : std::string());
}

void TfrmComparaFiliais::sbtExportaCSVClick(Control& /*sender*/) {
  if (!cdsComparacao->active()) Consiste::MensErro(msgPadrao->msg("NADA_EXPORTAR"));
  std::string arquivo = "comparacao_filiais.csv";
  // arquivo goes in as the suggested name; giving up the dialog writes nothing.
  if (!services().fileSaver().save(msgPadrao->msg("CSV_TITULO"), msgPadrao->msg("CSV_FILTRO"), arquivo)) return;
  gravaCsv(*dbgComparacao, arquivo);
}

TfrmComparaFiliais& CriaComparaFiliais(AbreFilial abreFilial) {
  Application* app = Application::current();
  if (!app) throw Error("Aplicação não iniciada.");
  if (!frmComparaFiliais) {
    CursorGuard hourglass(Cursor::HourGlass);
    frmComparaFiliais = &app->createForm<TfrmComparaFiliais>();
  }
  TfrmComparaFiliais& window = *frmComparaFiliais;
  // Replaced on each call, also for a window already open, so a double click reaches the latest
  // caller.
  window.abreFilial = std::move(abreFilial);
  try {
    window.showForm();
  } catch (...) {
    // The window could not open (its groups did not load): it goes with
    // the error instead of staying behind hidden.
    window.release();
    throw;
  }
  return window;
}

}  // namespace pp
