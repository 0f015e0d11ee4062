/*
 * Drives a window with two linked, paged grids: batches of parameter changes, and the field
 * changes of the current batch. The first activation connects and loads the first page of batches.
 * Scrolling in cdsLotes then loads the first page of that batch's changes and sets the command
 * buttons. Server requests for both grids pass through chama, which shows a busy indicator and
 * checks the result. The page numbers in paginaLotes and paginaAlteracoes are the base from which
 * the paging buttons step.
 */
#include "historico/Cli_pla01902.h"

#include <memory>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/lookup_queries.h"
#include "data/text_format.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/pagecontrol.h"
#include "forms/resource/loader.h"
#include "forms/services.h"
#include "historico/descricao_lote.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/showavi.h"
#include "host/valida_filial.h"
#include "resources/resource_files.h"

namespace pp {

TfrmHistorico* frmHistorico = nullptr;

// Cells are found by field name, so the server may order its columns freely. The result has
// exactly one cell per name, and callers rely on that when they append a cell or read one by
// position.
Row colunasDe(const DataPacket& packet, const Row& row, std::initializer_list<const char*> fields) {
  Row out;
  out.reserve(fields.size());
  for (const char* f : fields) {
    const int i = packet.fieldIndex(f);
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    out.push_back(i < 0 ? Variant() : row[static_cast<std::size_t>(i)]);
  }
  return out;
}

// The order matters: the form resource is loaded and its components bound before qryFilial,
// ligaEventos and FormCreate use them. FormCreate is called while the object is still being built,
// so this class's version runs even if a derived class overrides it.
TfrmHistorico::TfrmHistorico(Component* owner) : TfrmRotiGeral(owner), rotulos_(RotulosCampos::daTela()) {
  resource::loadResource(*this, resources::kHistoricoForm);
  bindHistoricoComponents(*this);
  data::configuraConsulta(*qryFilial, data::consultaDePesquisa("qryFilial"));
  ligaEventos();
  FormCreate(*this);
}

TfrmHistorico::~TfrmHistorico() {
  // Another instance being destroyed must not clear the pointer to the window CriaHistorico
  // opened.
  if (frmHistorico == this) frmHistorico = nullptr;
}

// The lambdas capture this, so none of them may run once the window is gone.
void TfrmHistorico::ligaEventos() {
  onActivate = [this](Form& sender) { FormActivate(sender); };
  netHistorico->beforeConnect = [this](TNetConnection& sender) { netHistoricoBeforeConnect(sender); };
  btnFilial->onBeforePesq = [this](TBtnPesquisa& sender, bool& proceed) { btnFilialBeforePesq(sender, proceed); };
  btnFilial->onAfterPesq = [this](TBtnPesquisa& sender) { btnFilialAfterPesq(sender); };
  medCdFilial->onExit = [this](Control& sender) { medCdFilialExit(sender); };
  sbtConfirma->onClick = [this](Control& sender) { sbtConfirmaClick(sender); };
  sbtLotesAnteriores->onClick = [this](Control& sender) { sbtLotesAnterioresClick(sender); };
  sbtLotesRecentes->onClick = [this](Control& sender) { sbtLotesRecentesClick(sender); };
  sbtAlteracoesAnteriores->onClick = [this](Control& sender) { sbtAlteracoesAnterioresClick(sender); };
  sbtAlteracoesSeguintes->onClick = [this](Control& sender) { sbtAlteracoesSeguintesClick(sender); };
  cdsLotes->afterScroll = [this](ClientDataSet& sender) { cdsLotesAfterScroll(sender); };
  sbtDesfazer->onClick = [this](Control& sender) { sbtDesfazerClick(sender); };
  sbtVerComoEstava->onClick = [this](Control& sender) { sbtVerComoEstavaClick(sender); };
}

void TfrmHistorico::FormCreate(Component& sender) {
  TfrmRotiGeral::FormCreate(sender);
  boPrimeiraAtivacao = true;
  std::vector<std::string> items{msgPadrao->msg("TODOS_GRUPOS")};
  // stGrupos runs parallel to the combo's items: each group is pushed to both lists, so an item
  // index is also the index of its flag. filtros depends on this.
  stGrupos = {""};
  for (const GrupoParametros& g : gruposParametros()) {
    items.push_back(g.caption);
    stGrupos.push_back(g.flag);
  }
  cbbGrupo->setItems(std::move(items));
  cbbGrupo->setItemIndex(0);
}

void TfrmHistorico::netHistoricoBeforeConnect(TNetConnection& sender) {
  sender.setHost(Vindmar::WebURL());
  sender.setPort(Vindmar::WebPort());
}

void TfrmHistorico::FormActivate(Form& /*sender*/) {
  if (!boPrimeiraAtivacao) return;
  // Cleared before connecting and loading, so an activation that arrives meanwhile returns at once
  // instead of starting a second load.
  boPrimeiraAtivacao = false;
  if (!netHistorico->connected()) netHistorico->setConnected(true);
  carregaLotes(1);
  Screen::setCursor(Cursor::Default);
}

void TfrmHistorico::FormClose(Form& sender, CloseAction& action) {
  netHistorico->setConnected(false);
  TfrmRotiGeral::FormClose(sender, action);
}

// --- filters

void TfrmHistorico::btnFilialBeforePesq(TBtnPesquisa& /*sender*/, bool& /*proceed*/) {
  // Closed before the parameters change, so that the next opening runs with the new values.
  qryFilial->close();
  qryFilial->paramByName("P_TCDFILIAL").setAsString("T");
  qryFilial->paramByName("P_CDFILIAL").setAsString("");
}

void TfrmHistorico::btnFilialAfterPesq(TBtnPesquisa& /*sender*/) {
  medCdFilial->setText(qryFilial->fieldByName("CDFILIAL").asString());
  edtNmFilial->setText(qryFilial->fieldByName("NMFILIAL").asString());
}

void TfrmHistorico::medCdFilialExit(Control& /*sender*/) {
  try {
    const std::string code = Consiste::EmptyString(medCdFilial->text()) ? "" : Consiste::Ajusta(medCdFilial->text(), 4);
    medCdFilial->setText(code);
    edtNmFilial->setText(Consiste::ValidaFilial(code, Vindmar::Operador(), false));
  } catch (...) {
    // The old name goes, so it cannot stand beside a code it does not belong to. Rethrowing after
    // the focus change lets the caller still report the error.
    edtNmFilial->setText("");
    if (medCdFilial->canFocus()) medCdFilial->setFocus();
    throw;
  }
}

// An edit holding only spaces and slashes is an untouched mask and gives null, meaning no limit.
// With fimDoDia, 86,400,000 - 1,000 ms are added, so midnight of the typed day becomes 23:59:59 of
// the same day.
Variant TfrmHistorico::dataDoFiltro(MaskEdit& edit, bool fimDoDia) const {
  std::string typed = edit.text();
  if (typed.find_first_not_of(" /") == std::string::npos) return Variant();
  DateTime d;
  if (!parseDateTime(typed, d)) {
    if (edit.canFocus()) edit.setFocus();
    Consiste::MensErro(texto("DATA_INVALIDA", {typed}));
  }
  // "Até" a day takes the whole day.
  if (fimDoDia) d.ms += 24LL * 60 * 60 * 1000 - 1000;
  return Variant(d.toIso());
}

VariantArray TfrmHistorico::filtros() const {
  const int group = cbbGrupo->itemIndex();
  // Item 0 and a negative index (nothing selected) both send an empty group flag. The braced list
  // is evaluated left to right, so the start date is checked before the end date.
  return {Variant(medCdFilial->text()), Variant(group > 0 ? stGrupos[static_cast<std::size_t>(group)] : std::string()),
          Variant(edtOperador->text()), dataDoFiltro(*medDataIni, false), dataDoFiltro(*medDataFim, true)};
}

void TfrmHistorico::sbtConfirmaClick(Control& /*sender*/) { carregaLotes(1); }
// Batches are paged from newest to oldest, so older ones are a page up; the pages of changes run
// forwards, so their previous page is a page down.
void TfrmHistorico::sbtLotesAnterioresClick(Control& /*sender*/) { carregaLotes(paginaLotes + 1); }
void TfrmHistorico::sbtLotesRecentesClick(Control& /*sender*/) { carregaLotes(paginaLotes - 1); }
void TfrmHistorico::sbtAlteracoesAnterioresClick(Control& /*sender*/) { carregaAlteracoes(paginaAlteracoes - 1); }
void TfrmHistorico::sbtAlteracoesSeguintesClick(Control& /*sender*/) { carregaAlteracoes(paginaAlteracoes + 1); }

// --- server calls and texts

std::string TfrmHistorico::texto(const std::string& chave, const std::vector<std::string>& valores) const {
  return preenche(msgPadrao->msg(chave), valores);
}

// One has its own text; other counts, zero included, use the plural with the number filled in.
std::string TfrmHistorico::filiais(std::int64_t n) const {
  return n == 1 ? texto("FILIAL_UMA") : texto("FILIAIS", {milhares(n)});
}

std::string TfrmHistorico::campos(std::int64_t n) const {
  return n == 1 ? texto("CAMPO_UM") : texto("CAMPOS", {milhares(n)});
}

Variant TfrmHistorico::chama(const std::string& metodo, VariantArray args, const std::string& espera) {
  Showavi::ActiveShowAvi(this, 6, espera);
  Variant result;
  try {
    result = netHistorico->appServer().call(metodo, args);
    // Checked inside the try, so a refusal that comes back as a result also closes the busy
    // indicator before it leaves as an exception.
    Consiste::CheckResultServ(result, true);
  } catch (...) {
    Showavi::DeactiveShowAvi();
    throw;
  }
  Showavi::DeactiveShowAvi();
  return result;
}

// --- the grids

void TfrmHistorico::carregaLotes(int pagina) {
  if (pagina < 1) pagina = 1;
  // Read once and used for both requests below, so the page and the look-ahead see the same
  // conditions. args is a copy because it is moved into the call.
  const VariantArray filters = filtros();
  VariantArray args = filters;
  args.push_back(Variant(pagina));
  args.push_back(Variant(kLotesPorPagina));
  const Variant answer = chama("GetLotes", std::move(args), texto("CARREGANDO"));
  const DataPacket& got = *answer.asPacket();
  // Older batches follow a full page when the one after its last exists.
  bool older = false;
  if (got.rows.size() == static_cast<std::size_t>(kLotesPorPagina)) {
    // With a page size of 1, the page number is a row number: after page 2 of 50 rows it asks for
    // row 101. A short page has nothing after it, so it costs no second call.
    VariantArray next = filters;
    next.push_back(Variant(pagina * kLotesPorPagina + 1));
    next.push_back(Variant(1));
    older = !chama("GetLotes", std::move(next), texto("CARREGANDO")).asPacket()->rows.empty();
  }
  // Cells are matched to fields by position, so this list and the names passed to colunasDe must
  // keep the same order. DSALTERACAO comes last because its cell is appended after the copied
  // ones.
  DataPacket shown;
  shown.fields = {FieldDef("IDLOTE", FieldType::Integer),       FieldDef("DTLOTE", FieldType::DateTime),
                  FieldDef("CDOPERADOR", FieldType::Text, 10),  FieldDef("QTFILIAIS", FieldType::Integer),
                  FieldDef("QTALTERACOES", FieldType::Integer), FieldDef("CDFILIAL", FieldType::Text, 4),
                  FieldDef("IDLOTEDESFEZ", FieldType::Integer), FieldDef("IDLOTECAUSA", FieldType::Integer),
                  FieldDef("DSALTERACAO", FieldType::Text, 200)};
  for (const Row& r : got.rows) {
    Row& row = shown.rows.emplace_back(colunasDe(
        got, r,
        {"IDLOTE", "DTLOTE", "CDOPERADOR", "QTFILIAIS", "QTALTERACOES", "CDFILIAL", "IDLOTEDESFEZ", "IDLOTECAUSA"}));
    // Built from the server's row rather than the copied one, which holds only the selected
    // columns.
    row.push_back(Variant(descricaoLote(*msgPadrao, got, r)));
  }
  // The window's state changes only after the server calls; if one raises, the page number,
  // buttons and grid stay as they were.
  paginaLotes = pagina;
  sbtLotesRecentes->setEnabled(pagina > 1);
  sbtLotesAnteriores->setEnabled(older);
  lblPaginaLotes->setCaption(shown.rows.empty() ? texto("SEM_LOTES") : texto("PAGINA", {std::to_string(pagina)}));
  // Taken before the packet is moved into the dataset.
  const bool empty = shown.rows.empty();
  cdsLotes->setData(std::move(shown));
  // With no batch to stand on, loteAtual gives 0, and this call empties the changes grid without
  // asking the server.
  if (empty) carregaAlteracoes(1);
  habilitaComandos();
}

std::int64_t TfrmHistorico::loteAtual() const {
  // A closed dataset is ruled out before its records are counted or its fields read.
  if (!cdsLotes->active() || cdsLotes->recordCount() == 0) return 0;
  return cdsLotes->fieldByName("IDLOTE").asInteger();
}

void TfrmHistorico::cdsLotesAfterScroll(ClientDataSet& /*sender*/) {
  carregaAlteracoes(1);
  habilitaComandos();
}

void TfrmHistorico::carregaAlteracoes(int pagina) {
  if (pagina < 1) pagina = 1;
  DataPacket shown;
  shown.fields = {FieldDef("CDFILIAL", FieldType::Text, 4),  FieldDef("VLANTIGO", FieldType::Text, 1000),
                  FieldDef("VLNOVO", FieldType::Text, 1000), FieldDef("NMTABELA", FieldType::Text, 30),
                  FieldDef("NMCAMPO", FieldType::Text, 30),  FieldDef("DSCHAVE", FieldType::Text, 200),
                  FieldDef("DSCAMPO", FieldType::Text, 200)};
  const std::int64_t lote = loteAtual();
  std::int64_t total = 0;
  if (lote) {
    // The total comes from the batch's own row; the answer holds just one page.
    total = cdsLotes->fieldByName("QTALTERACOES").asInteger();
    const Variant answer = chama("GetAlteracoesLote", {Variant(lote), Variant(pagina), Variant(kAlteracoesPorPagina)},
                                 texto("CARREGANDO"));
    const DataPacket& got = *answer.asPacket();
    for (const Row& r : got.rows) {
      Row& row = shown.rows.emplace_back(
          colunasDe(got, r, {"CDFILIAL", "VLANTIGO", "VLNOVO", "NMTABELA", "NMCAMPO", "DSCHAVE"}));
      // row[4] is NMCAMPO, the fifth name in the list above; reordering that list would label the
      // wrong cell.
      row.push_back(Variant(rotulos_.rotulo(row[4].toString())));
    }
  }
  paginaAlteracoes = pagina;
  // first counts the rows before this page. Page 2 with 130 rows gives first 200 and last 330,
  // shown as 201 to 330; with a total of 330 the next button is off.
  const std::int64_t first = static_cast<std::int64_t>(pagina - 1) * kAlteracoesPorPagina;
  const std::int64_t last = first + static_cast<std::int64_t>(shown.rows.size());
  sbtAlteracoesAnteriores->setEnabled(pagina > 1);
  sbtAlteracoesSeguintes->setEnabled(last < total);
  // The larger of total and last is shown, so the caption's total is never below its last row.
  lblPaginaAlteracoes->setCaption(shown.rows.empty() ? std::string()
                                                     : texto("PAGINA_ALTERACOES", {milhares(first + 1), milhares(last),
                                                                                   milhares(std::max(total, last))}));
  cdsAlteracoes->setData(std::move(shown));
}

void TfrmHistorico::habilitaComandos() {
  const bool lote = loteAtual() != 0;
  // The batch test comes first, so the field is read only when there is a current row. A batch
  // with IDLOTEDESFEZ filled in cannot be undone from here.
  sbtDesfazer->setEnabled(lote && cdsLotes->fieldByName("IDLOTEDESFEZ").isNull());
  sbtVerComoEstava->setEnabled(lote);
}

void CriaHistorico(const std::string& cdFilial) {
  CursorGuard hourglass(Cursor::HourGlass);
  Application* app = Application::current();
  if (!app) throw Error("Aplicação não iniciada.");
  // Tells the two paths apart: a new window leaves its first load to FormActivate, while one that
  // has already been activated is reloaded at the end of this function.
  const bool nova = !frmHistorico;
  if (nova) frmHistorico = &app->createForm<TfrmHistorico>();
  if (!cdFilial.empty()) {
    // Set before the window is shown, because the first activation reads the filters when it
    // loads.
    frmHistorico->medCdFilial->setText(cdFilial);
    frmHistorico->edtNmFilial->setText(Consiste::ValidaFilial(cdFilial, Vindmar::Operador(), false));
  }
  frmHistorico->showForm();
  frmHistorico->setWindowState(WindowState::Normal);
  // A window already open shows the batches of the branch it was asked for.
  if (!nova && !frmHistorico->boPrimeiraAtivacao) frmHistorico->carregaLotes(1);
}

}  // namespace pp
