/*
 * Drives the tab on which a branch's monthly leftover targets, two checklists of dish-type groups
 * and a set of weights are edited and saved together. The constructor hooks the handlers below to
 * the form's controls and data sets; the shell then calls the tab on entry, insert, alter, confirm
 * and cancel. Posting or deleting a month, or confirming, ends in SetPesoMetaRISL, which sends the
 * pending changes of the four lists in one server call. The form's confirm and cancel commands
 * serve as shared state: while either is enabled, the enter handlers leave the commands as they
 * are.
 */
#include "branch/risl.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <memory>
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/grid/dbgrid.h"
#include "host/adoibquery.h"

#include "branch/coluna_marca.h"
#include "core/errors.h"
#include "core/packet.h"
#include "core/variant.h"
#include "data/text_format.h"
#include "forms/edit.h"
#include "forms/panels.h"
#include "host/consiste.h"
#include "host/consiste_controls.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"

namespace pp {

// The form's controls must already exist, since ligaEventos dereferences them at once. The
// handlers keep this tab's address, so the tab must outlive any event the form can still raise.
TabRISL::TabRISL(TfrmParamPla& form) : AbaParamPla(form, *form.tshRISL, form.mnuMetas) { ligaEventos(); }

// --- the shell's rows for this tab

void TabRISL::entrar() { tshRISLEnter(); }
void TabRISL::aoEntrarPagina() { tshRISLEnter(); }

// A page change reloads the lists unconditionally, while a tab change keeps lists that are already
// loaded.
void TabRISL::aoMudarPagina() {
  f.carregaRISL();
  f.qryFilial->open();
  f.Habilita(false, false, false, false, true);
}

void TabRISL::aoMudarAba() {
  // Loading just when a list is closed keeps unsaved edits from being replaced when the user comes
  // back to the tab.
  if (f.rislFechado()) f.carregaRISL();
  f.dtsPadrao->setDataSet(f.cdsMetaRISL);
  if (f.cdsMetaRISL->state() == DataSetState::Browse) f.habilitaLista(*f.cdsMetaRISL);
}

void TabRISL::incluir() {
  // The grid is enabled before the insert because the afterInsert handler already moves the focus
  // into it.
  f.dbgMetas->setEnabled(true);
  f.cdsMetaRISL->insert();
  focaColuna(*f.dbgMetas, "VRPEMETAREIN");
}

// Alter in the month grid edits the month row; anywhere else, the weights.
bool TabRISL::alterar() {
  // The result tells the caller which record went into edit: false for the weights, true for the
  // month row.
  if (f.activeControl() != f.dbgMetas) {
    f.cdsPesoMetaRISL->edit();
    return false;
  }
  focaColuna(*f.dbgMetas, "VRPEMETAREIN");
  f.cdsMetaRISL->edit();
  return true;
}

void TabRISL::depoisExcluir() {
  // The deletion itself was already saved by the afterDelete handler. The commands are refreshed
  // here unless confirm or cancel is enabled, since another list may still hold an unsaved change.
  if (!f.comandoHabilitado(TfrmPadraoGrid::Comando::Confirmar) &&
      !f.comandoHabilitado(TfrmPadraoGrid::Comando::Cancelar))
    f.habilitaLista(*f.cdsMetaRISL);
}

bool TabRISL::mudouEstado(bool) {
  // There may be no current data set, hence the null test. The form's general state handling runs
  // for the month list alone, but the result is true either way.
  const ClientDataSet* atual = f.dataSetPadrao();
  if (atual && atual->name() == f.cdsMetaRISL->name()) f.TfrmPadraoGrid::dtsPadraoStateChange(*f.dtsPadrao);
  return true;
}

void TabRISL::depoisConfirmar() {
  // The month list comes first: its afterPost handler posts the other three and saves everything,
  // so the rest of the loop finds nothing in edit and the call below has nothing left to send.
  // With no month row in edit, the loop posts the others and that call does the saving.
  for (ClientDataSet* ds : {f.cdsMetaRISL, f.cdsGrTipoPrRI, f.cdsGrTipoPrSL, f.cdsPesoMetaRISL})
    if (ds->editing()) ds->post();
  SetPesoMetaRISL();
  if (f.dbgMetas->canFocus()) f.dbgMetas->setFocus();
  // Rebinding comes before Habilita_Pagina, which is handed dtsPadrao and so needs it to point at
  // the month list again.
  tshRISLEnter();
  f.Habilita_Pagina(*f.dtsPadrao);
  f.habilitaLista(*f.cdsMetaRISL);
  f.habilitaGravacao(false);
}

bool TabRISL::cancelar() {
  // The call gives back nothing that is tested here, so the cancels below run unless it throws.
  f.confirmaCancelamento();
  ClientDataSet* const listas[] = {f.cdsMetaRISL, f.cdsGrTipoPrRI, f.cdsGrTipoPrSL, f.cdsPesoMetaRISL};
  for (ClientDataSet* ds : listas)
    if (ds->editing()) ds->cancel();
  if (f.dbgMetas->canFocus()) f.dbgMetas->setFocus();
  tshRISLEnter();
  f.Habilita_Pagina(*f.dtsPadrao);
  f.sbtVerificarClick(*f.sbtVerificar);
  f.habilitaLista(*f.cdsMetaRISL);
  return true;
}

void TabRISL::verificar() {
  f.carregaRISL();
  if (f.cdsMetaRISL->state() == DataSetState::Browse && !f.comandoHabilitado(TfrmPadraoGrid::Comando::Confirmar) &&
      !f.comandoHabilitado(TfrmPadraoGrid::Comando::Cancelar))
    f.habilitaLista(*f.cdsMetaRISL);
}

void TabRISL::tshRISLEnter() {
  f.Atualiza_DataSources();
  if (f.rislFechado()) f.carregaRISL();
  // A month list that is empty or in edit keeps the bindings made by Atualiza_DataSources, so a
  // running insert is not rebound halfway.
  if (!f.cdsMetaRISL->isEmpty() && !f.cdsMetaRISL->editing()) {
    f.dtsPadrao->setDataSet(f.cdsMetaRISL);
    f.dbgMetas->setDataSource(f.dtsPadrao);
  }
}

// --- the tab's own handlers

void TabRISL::ligaEventos() {
  Field& mes = f.cdsMetaRISL->fieldByName("DTREFMETRISL");
  mes.onGetText = [this](Field& s, std::string& t, bool d) { cdsMetaRISLDTREFMETRISLGetText(s, t, d); };
  mes.onSetText = [this](Field& s, const std::string& t) { cdsMetaRISLDTREFMETRISLSetText(s, t); };
  ClientDataSet& metas = *f.cdsMetaRISL;
  metas.beforeInsert = [this](ClientDataSet& ds) { cdsMetaRISLBeforeInsert(ds); };
  metas.afterInsert = [this](ClientDataSet& ds) { cdsMetaRISLAfterInsert(ds); };
  metas.beforePost = [this](ClientDataSet& ds) { cdsMetaRISLBeforePost(ds); };
  // One handler serves both events, so deleting a month reaches the server at once, just as
  // posting one does.
  metas.afterPost = metas.afterDelete = [this](ClientDataSet& ds) { cdsMetaRISLAfterPost(ds); };
  metas.afterCancel = [this](ClientDataSet& ds) { cdsMetaRISLAfterCancel(ds); };
  f.dtsMetaRISL->onStateChange = [this](DataSource& s) { dtsMetaRISLStateChange(s); };
  DBGrid& g = *f.dbgMetas;
  g.onColExit = [this](Control& c) { dbgMetasColExit(c); };
  g.onEnter = [this](Control& c) { dbgMetasEnter(c); };
  g.onKeyDown = [this](Control& c, Key& k, ShiftState s) { dbgMetasKeyDown(c, k, s); };
  g.onKeyPress = [this](Control& c, char32_t& k) { dbgMetasKeyPress(c, k); };
  f.pnlMetas->onEnter = [this](Control& c) { pnlMetasEnter(c); };
  f.grbMetaMensal->onEnter = [this](Control& c) { grbMetaMensalEnter(c); };
  f.pnlPesoPorcRISL->onEnter = [this](Control& c) { pnlPesoPorcRISLEnter(c); };

  // The two group lists are hooked event by event in parallel blocks and meet again in the shared
  // ListaGrupos methods. An event added for one list has to be hooked for the other as well.
  DBGrid& ri = *f.dbgGrTipoPrRi;
  ri.onDrawColumnCell = [this](DBGrid& s, const Rect& r, int d, Column& c, GridDrawState st) {
    dbgGrTipoPrRiDrawColumnCell(s, r, d, c, st);
  };
  ri.onDblClick = [this](Control& c) { dbgGrTipoPrRiDblClick(c); };
  ri.onKeyDown = [this](Control& c, Key& k, ShiftState s) { dbgGrTipoPrRiKeyDown(c, k, s); };
  ri.onTitleClick = [this](Column& c) { dbgGrTipoPrRiTitleClick(c); };
  f.cdsGrTipoPrRI->beforePost = [this](ClientDataSet& ds) { cdsGrTipoPrRIBeforePost(ds); };
  f.cdsGrTipoPrRI->afterCancel = [this](ClientDataSet& ds) { cdsGrTipoPrRIAfterCancel(ds); };
  f.dtsGrTipoPrRI->onStateChange = [this](DataSource& s) { dtsGrTipoPrRIStateChange(s); };

  DBGrid& sl = *f.dbgGrTipoPrSl;
  sl.onDrawColumnCell = [this](DBGrid& s, const Rect& r, int d, Column& c, GridDrawState st) {
    dbgGrTipoPrSlDrawColumnCell(s, r, d, c, st);
  };
  sl.onDblClick = [this](Control& c) { dbgGrTipoPrSlDblClick(c); };
  sl.onKeyDown = [this](Control& c, Key& k, ShiftState s) { dbgGrTipoPrSlKeyDown(c, k, s); };
  sl.onTitleClick = [this](Column& c) { dbgGrTipoPrSlTitleClick(c); };
  f.cdsGrTipoPrSL->beforePost = [this](ClientDataSet& ds) { cdsGrTipoPrSLBeforePost(ds); };
  f.cdsGrTipoPrSL->afterCancel = [this](ClientDataSet& ds) { cdsGrTipoPrSLAfterCancel(ds); };
  f.dtsGrTipoPrSL->onStateChange = [this](DataSource& s) { dtsGrTipoPrSLStateChange(s); };

  // The weights have no beforePost handler, so this tab neither checks them nor writes the branch
  // code into them.
  f.cdsPesoMetaRISL->afterCancel = [this](ClientDataSet& ds) { cdsPesoMetaRISLAfterCancel(ds); };
  f.dtsPesoMetaRISL->onStateChange = [this](DataSource& s) { dtsPesoMetaRISLStateChange(s); };
}

namespace {

constexpr const char* kMes = "DTREFMETRISL";

DateTime primeiroDiaDoMesAtual() {
  const std::time_t agora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&agora, &local);
  // std::tm counts years from 1900 and months from 0: tm_year 124 and tm_mon 2 give 1 March 2024.
  return DateTime::fromDate(local.tm_year + 1900, local.tm_mon + 1, 1);
}

std::string maiusculas(std::string s) {
  // The cast to unsigned char is required: std::toupper has undefined behaviour for negative
  // values, which accented characters can have in a signed char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string apara(const std::string& s) {
  // Trims spaces but not tabs: " 3" has its first and last non-space at index 1 and gives "3". A
  // blank text gives an empty string, on which std::stoi throws in the month setter.
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

// --- saving the four data sets of the tab

void TabRISL::SetPesoMetaRISL() {
  // This order fixes the positions in the array sent to the server: months, Resto Ingesta groups,
  // Sobra Limpa groups, weights. Reordering it would put one list's changes in another's place.
  ClientDataSet* const conjuntos[] = {f.cdsMetaRISL, f.cdsGrTipoPrRI, f.cdsGrTipoPrSL, f.cdsPesoMetaRISL};
  VariantArray elementos(4);
  std::string nulos;
  bool algum = false;
  for (std::size_t i = 0; i < 4; ++i) {
    ClientDataSet& ds = *conjuntos[i];
    // A closed or unchanged list leaves its element at the default value, so the other lists keep
    // their positions.
    if (!ds.active() || ds.changeCount() < 1) continue;
    elementos[i] = Variant(std::make_shared<DataPacket>(ds.delta()));
    algum = true;
    // Deleting the last row leaves changes but no current row to inspect. Otherwise the null
    // fields of the current row are named, not those of every changed row: nulls in fields A and B
    // add "_A_B".
    if (ds.isEmpty()) continue;
    for (const Field* campo : ds.fields())
      if (campo->isNull()) nulos += "_" + campo->fieldName();
  }
  // With nothing pending there is no server call, which makes a second call right after a save
  // harmless.
  if (!algum) return;
  VariantArray args{Variant(std::move(elementos)), Variant(nulos)};
  const Variant result = f.netParamPla->appServer().call("SetMetaRISL", args);
  // A failed check or a non-empty text answer throws before the change logs are merged, so the
  // changes stay pending and can be sent again.
  Consiste::CheckResultServ(result, true, 0);
  const std::string texto = result.toString();
  if (!texto.empty()) throw Error(texto);
  for (ClientDataSet* ds : conjuntos)
    if (ds->active()) ds->mergeChangeLog();
}

// --- the month of a target row, shown and typed as MM/YYYY

void TabRISL::cdsMetaRISLDTREFMETRISLGetText(Field& sender, std::string& text, bool) {
  // Without rows the field has no record to read, and a null date would otherwise be formatted as
  // if it were a real one.
  if (f.cdsMetaRISL->isEmpty() || sender.isNull()) {
    text.clear();
    return;
  }
  text = formatDateTime("mm/yyyy", sender.value().asDateTime());
}

// The year comes from the text read as the first day of that month, the
// month from its first two characters; the field keeps its value otherwise.
void TabRISL::cdsMetaRISLDTREFMETRISLSetText(Field& sender, const std::string& text) {
  auto invalido = [&] { return Error("'" + text + "' " + f.msgPadrao->msg("MES_INV")); };
  std::string compacto;
  // Spaces are dropped before parsing: " 3/2024" is read as "01/3/2024" and formatted back as
  // "03/2024". The year is then the four characters from index 3, and the month is 3, taken from
  // the trimmed " 3".
  for (char c : text)
    if (c != ' ') compacto += c;
  DateTime dia;
  if (compacto.empty() || !parseDateTime("01/" + compacto, dia)) throw invalido();
  const std::string mesAno = formatDateTime("mm/yyyy", dia);
  int ano = 0, mes = 0;
  // std::stoi throws on an empty or non-numeric piece and stops at the first non-digit, so "3/"
  // still reads as 3. Its exceptions become the same invalid-month error as a failed parse.
  try {
    ano = std::stoi(mesAno.substr(3, 4));
    mes = std::stoi(apara(text.substr(0, 2)));
  } catch (const std::exception&) {
    throw invalido();
  }
  if (mes < 1 || mes > 12) throw invalido();
  sender.setValue(Variant(DateTime::fromDate(ano, mes, 1)));
}

// --- a new month row proposes the month after the latest one

void TabRISL::cdsMetaRISLBeforeInsert(ClientDataSet& ds) { f.cdsMetaRISLAux->copyFrom(ds); }

void TabRISL::cdsMetaRISLAfterInsert(ClientDataSet& ds) {
  // The copy made before the insert is searched instead of ds, which now stands on the new row and
  // must not be moved. Its last row is taken as the latest month: 12/2024 proposes 01/2025.
  // Without stored months, the month after the current one is proposed.
  ClientDataSet& copia = *f.cdsMetaRISLAux;
  DateTime base = primeiroDiaDoMesAtual();
  if (copia.active() && !copia.isEmpty()) {
    copia.last();
    const Field& ultimo = copia.fieldByName(kMes);
    if (!ultimo.isNull()) base = ultimo.value().asDateTime();
  }
  ds.fieldByName(kMes).setValue(Variant(Consiste::SomaMes(base, 1)));
  focaColuna(*f.dbgMetas, "VRPEMETAREIN");
}

void TabRISL::vdMes() {
  DBGrid& grid = *f.dbgMetas;
  const Field* selecionado = grid.selectedField();
  ClientDataSet& metas = *f.cdsMetaRISL;
  // The server is asked just for a row being inserted, with a month filled in and the month column
  // selected. Other columns and stored rows return at once, so this can be called on each column
  // exit and post.
  if (!selecionado || maiusculas(selecionado->fieldName()) != kMes || metas.state() != DataSetState::Insert ||
      metas.fieldByName(kMes).isNull())
    return;
  try {
    const Variant result =
        f.netParamPla->appServer().call("VdMetaRISL", {Variant(f.branchCode()), metas.fieldByName(kMes).value()});
    Consiste::CheckResultServ(result, true, 0);
    if (result.asBool()) Consiste::MensErro(f.msgPadrao->msg("MES_JA_CAD"));
  } catch (...) {
    focaColuna(grid, kMes);
    throw;
  }
}

void TabRISL::exigeMeta(const char* field, const char* vazio, const char* negativo) {
  const Field& meta = f.cdsMetaRISL->fieldByName(field);
  // Null selects the first message and a negative value the second; zero is accepted. For
  // VRPEMETAREIN, null gives "ResIn_inf", -0.5 gives "ResIn_Maior" and 0 returns without a
  // message.
  const char* chave = meta.isNull() ? vazio : meta.asFloat() < 0 ? negativo : nullptr;
  if (!chave) return;
  focaColuna(*f.dbgMetas, field);
  Consiste::MensErro(f.msgPadrao->msg(chave));
}

void TabRISL::cdsMetaRISLBeforePost(ClientDataSet& ds) {
  // The branch code and the checks belong before the post, because the afterPost handler sends the
  // row to the server straight away.
  ds.fieldByName("CDFILIAL").setAsString(f.branchCode());
  vdMes();
  exigeMeta("VRPEMETAREIN", "ResIn_inf", "ResIn_Maior");
  exigeMeta("VRPEMETASOLI", "SobLim_inf", "SobLim_Maior");
}

// A posted or deleted month saves every pending change of the tab with it.
void TabRISL::cdsMetaRISLAfterPost(ClientDataSet&) {
  // Rows still in edit are posted first so that their changes are in the logs SetPesoMetaRISL
  // sends. The month list is left out, having just been posted or deleted.
  for (ClientDataSet* ds : {f.cdsGrTipoPrRI, f.cdsGrTipoPrSL, f.cdsPesoMetaRISL})
    if (ds->editing()) ds->post();
  SetPesoMetaRISL();
}

void TabRISL::cdsMetaRISLAfterCancel(ClientDataSet& ds) {
  // Besides the cancelled row, this drops month changes that were posted but not saved, such as
  // those left by a refused save.
  ds.cancelUpdates();
  if (ds.isEmpty())
    f.Habilita_Vazio();
  else
    f.Habilita(kEditarLinhas);
}

void TabRISL::dtsMetaRISLStateChange(DataSource& sender) {
  if (!metas_.mudou(sender.state()) || f.medCdFilial->focused()) return;
  const DataSetState s = sender.state();
  const bool editando = s == DataSetState::Edit || s == DataSetState::Insert;
  // While editing, the five flags are all false and saving is on. Browsing with rows gives true,
  // true, true, false, true; browsing an empty list leaves just the first true.
  const bool x = !editando && f.cdsMetaRISL->active() && !f.cdsMetaRISL->isEmpty();
  f.Habilita(!editando, x, x, false, x);
  f.habilitaGravacao(editando);
}

void TabRISL::dbgMetasColExit(Control&) { vdMes(); }

// --- commands on entering the parts of the tab (not while an edit is pending)

bool TabRISL::gravando() const {
  // The commands are read instead of the data sets because marcaGrupos leaves its list posted and
  // browsing while the marks are still unsaved.
  return f.comandoHabilitado(TfrmPadraoGrid::Comando::Confirmar) ||
         f.comandoHabilitado(TfrmPadraoGrid::Comando::Cancelar);
}

void TabRISL::pnlMetasEnter(Control&) {
  if (gravando()) return;
  const bool y = !f.cdsMetaRISL->editing();
  const bool z = y && f.cdsMetaRISL->active() && !f.cdsMetaRISL->isEmpty();
  f.Habilita(y, z, z, false, true);
}

void TabRISL::grbMetaMensalEnter(Control&) {
  if (gravando()) return;
  if (f.cdsMetaRISL->active() && !f.cdsMetaRISL->isEmpty()) f.Habilita(kAlterarVerificar);
}

void TabRISL::dbgMetasEnter(Control&) {
  if (gravando()) return;
  if (!f.cdsMetaRISL->active() || f.cdsMetaRISL->isEmpty())
    f.Habilita(kIncluirVerificar);
  else
    f.Habilita(kEditarLinhas);
}

void TabRISL::pnlPesoPorcRISLEnter(Control&) {
  if (!gravando()) f.Habilita(kAlterarVerificar);
}

// The month of a stored row cannot be typed over nor erased.
void TabRISL::dbgMetasKeyDown(Control&, Key& key, ShiftState) {
  // Delete produces no character, so dbgMetasKeyPress cannot stop it; the two handlers together
  // protect the month.
  if (key != keys::del && key != keys::backspace) return;
  const DBGrid& grid = *f.dbgMetas;
  const Field* campo = grid.selectedField();
  const ClientDataSet* ds = grid.dataSet();
  if (f.activeControl() == &grid && grid.hasCellEditor() && campo && (campo->tag() & 1) && ds &&
      ds->state() != DataSetState::Insert)
    key = keys::none;
}

void TabRISL::dbgMetasKeyPress(Control&, char32_t& key) {
  const DBGrid& grid = *f.dbgMetas;
  const Field* campo = grid.selectedField();
  const ClientDataSet* ds = grid.dataSet();
  // Clearing the character drops the keystroke. A row being inserted passes, since its proposed
  // month may still be changed.
  if (ds && ds->state() != DataSetState::Insert && campo && campo->fieldName() == kMes) key = chars::none;
}

// --- the dish-type group lists of both measures

TabRISL::ListaGrupos TabRISL::restoIngesta() const { return {f.dbgGrTipoPrRi, f.cdsGrTipoPrRI, "R", "X"}; }
TabRISL::ListaGrupos TabRISL::sobraLimpa() const { return {f.dbgGrTipoPrSl, f.cdsGrTipoPrSL, "S", "Y"}; }

void TabRISL::desenhaGrupo(const ListaGrupos& l, const Rect& rect, Column& column, GridDrawState state) {
  // A closed or empty list has no value to test, so its cells get the default drawing. Otherwise
  // any value but the list's checked code shows as unchecked.
  if (!l.lista->active() || l.lista->isEmpty() || column.fieldName() != "IDCUSTOREINSOLI") {
    l.grid->defaultDrawColumnCell(rect, 0, column, state);
    return;
  }
  const bool marcado = l.lista->fieldByName("IDCUSTOREINSOLI").asString() == l.marcado;
  desenhaMarca(*l.grid, rect, marcado ? *f.imgCheck : *f.imgUncheck, 2);
}

// Left in edit: confirm, a month row or a row change posts it.
void TabRISL::inverteGrupo(const ListaGrupos& l) {
  const Field* selecionado = l.grid->selectedField();
  if (!selecionado || selecionado->fieldName() != "IDCUSTOREINSOLI" || !l.lista->active() || l.lista->isEmpty()) return;
  l.lista->edit();
  Field& marca = l.lista->fieldByName("IDCUSTOREINSOLI");
  // Any value other than the checked code becomes checked: in the Resto Ingesta list "R" turns
  // into "X", and "X" into "R".
  marca.setAsString(marca.asString() == l.marcado ? l.desmarcado : l.marcado);
}

void TabRISL::teclaGrupo(const ListaGrupos& l, Key& key, ShiftState shift) {
  if (key != keys::space) return;
  inverteGrupo(l);
  // Ctrl+Space first toggles the current row, if the mark column is selected, and then marks the
  // whole list, which overwrites that toggle. The column is looked up by name, so the second step
  // works from any column.
  if (shift.ctrlOnly()) {
    const int col = l.grid->columnOf("IDCUSTOREINSOLI");
    if (col >= 0) marcaGrupos(l, l.grid->column(col));
  }
  key = keys::none;
}

// The first row goes into edit once more, so that the list's edit state
// reaches the screen.
void TabRISL::marcaGrupos(const ListaGrupos& l, const Column& column) {
  if (column.fieldName() != "IDCUSTOREINSOLI" || !l.lista->active() || l.lista->isEmpty()) return;
  ClientDataSet& lista = *l.lista;
  // A row left in edit by inverteGrupo is posted before the whole list is marked.
  if (lista.editing()) lista.post();
  // boIdTodos alternates between checking and unchecking on successive calls, and both group lists
  // share it.
  marcaTodas(lista, "IDCUSTOREINSOLI", boIdTodos ? l.marcado : l.desmarcado);
  // Entering edit fires editaLista, which enables saving. It ignores the return to browse, so the
  // commands stay as they are after the post below.
  lista.edit();
  boIdTodos = !boIdTodos;
  lista.post();
}

void TabRISL::dbgGrTipoPrRiDrawColumnCell(DBGrid&, const Rect& rect, int, Column& column, GridDrawState state) {
  desenhaGrupo(restoIngesta(), rect, column, state);
}
void TabRISL::dbgGrTipoPrRiDblClick(Control&) { inverteGrupo(restoIngesta()); }
void TabRISL::dbgGrTipoPrRiKeyDown(Control&, Key& key, ShiftState shift) { teclaGrupo(restoIngesta(), key, shift); }
void TabRISL::dbgGrTipoPrRiTitleClick(Column& column) { marcaGrupos(restoIngesta(), column); }
void TabRISL::cdsGrTipoPrRIBeforePost(ClientDataSet& ds) { ds.fieldByName("CDFILIAL").setAsString(f.branchCode()); }
// This also takes back marks that a title click or Ctrl+Space already posted but that were not
// saved.
void TabRISL::cdsGrTipoPrRIAfterCancel(ClientDataSet& ds) { ds.cancelUpdates(); }
void TabRISL::dtsGrTipoPrRIStateChange(DataSource& sender) { editaLista(sender); }

void TabRISL::dbgGrTipoPrSlDrawColumnCell(DBGrid&, const Rect& rect, int, Column& column, GridDrawState state) {
  desenhaGrupo(sobraLimpa(), rect, column, state);
}
void TabRISL::dbgGrTipoPrSlDblClick(Control&) { inverteGrupo(sobraLimpa()); }
void TabRISL::dbgGrTipoPrSlKeyDown(Control&, Key& key, ShiftState shift) { teclaGrupo(sobraLimpa(), key, shift); }
void TabRISL::dbgGrTipoPrSlTitleClick(Column& column) { marcaGrupos(sobraLimpa(), column); }
void TabRISL::cdsGrTipoPrSLBeforePost(ClientDataSet& ds) { ds.fieldByName("CDFILIAL").setAsString(f.branchCode()); }
void TabRISL::cdsGrTipoPrSLAfterCancel(ClientDataSet& ds) { ds.cancelUpdates(); }
void TabRISL::dtsGrTipoPrSLStateChange(DataSource& sender) { editaLista(sender); }

// --- the weights (no checks)

void TabRISL::cdsPesoMetaRISLAfterCancel(ClientDataSet& ds) { ds.cancelUpdates(); }
void TabRISL::dtsPesoMetaRISLStateChange(DataSource& sender) { editaLista(sender); }

// Entering edit locks the screen in its edit state until confirm or
// cancel; going back to browse changes nothing.
void TabRISL::editaLista(DataSource& sender) {
  // State changes that arrive while the branch code has the focus do not lock the screen, and
  // neither does an insert.
  if (f.medCdFilial->focused() || sender.state() != DataSetState::Edit) return;
  f.somenteGravacao();
  f.Habilita_Pagina(sender);
}

}  // namespace pp
