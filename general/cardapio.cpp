/*
 * Ties the controls of the menu tab to the general record: it reads the record on entry, checks it
 * before a post, sends it to the server afterwards and undoes it when the save fails. The shell's
 * calls lead into tshCardapioEnter, which makes cdsParamGeral the current data set; the data set's
 * own events then lead through the checks and the save. A check refuses by raising, so the save
 * sees a record that passed. The operator group tab shares this record, so the handlers look at
 * the active page first.
 */
#include "general/cardapio.h"

#include <utility>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/code_lookup.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/pagecontrol.h"
#include "general/grupo_operador.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

// The handlers capture this tab but live in components of the form, so the destructor clears the
// same set. A handler added here needs its reset there.
TabCardapio::TabCardapio(TfrmParamPla& form) : AbaParamPla(form, *form.tshCardapio, form.mnuCardapio) {
  f.dbeBloqAlt->onKeyPress = [this](Control& c, char32_t& key) { dbeBloqAltKeyPress(c, key); };
  f.dbeHistCard->onKeyPress = [this](Control& c, char32_t& key) { dbeHistCardKeyPress(c, key); };
  f.dbeBloqAlt->onExit = [this](Control& c) { dbeBloqAltExit(c); };
  f.dbeAgrupProd->onChange = [this](Control& c) { dbeAgrupProdChange(c); };
  f.dbeAgrupProd->onExit = [this](Control& c) { dbeAgrupProdExit(c); };
  ClientDataSet& geral = *f.cdsParamGeral;
  geral.beforePost = [this](ClientDataSet& ds) { cdsParamGeralBeforePost(ds); };
  geral.afterPost = geral.afterDelete = [this](ClientDataSet& ds) { cdsParamGeralAfterPost(ds); };
  geral.afterCancel = [this](ClientDataSet& ds) { cdsParamGeralAfterCancel(ds); };
}

// The handlers go before the form's components are destroyed.
TabCardapio::~TabCardapio() {
  f.dbeBloqAlt->onKeyPress = f.dbeHistCard->onKeyPress = nullptr;
  f.dbeBloqAlt->onExit = f.dbeAgrupProd->onChange = f.dbeAgrupProd->onExit = nullptr;
  ClientDataSet& geral = *f.cdsParamGeral;
  geral.beforePost = geral.afterPost = geral.afterDelete = geral.afterCancel = nullptr;
}

// --- the shell's rows for this tab

void TabCardapio::entrar() { tshCardapioEnter(); }
void TabCardapio::aoEntrarPagina() { tshCardapioEnter(); }

void TabCardapio::aoMudarAba() {
  tshCardapioEnter();
  f.Habilita(kAlterarVerificar);
  f.mostraNutrientesGeral(false);
  // Last, because the boxes read the flags of the record loaded above, and because it cancels an
  // edit still open on that record.
  mostraMarcas();
}

bool TabCardapio::alterar() {
  if (f.dbeCdCarboi->canFocus()) f.dbeCdCarboi->setFocus();
  return true;
}

bool TabCardapio::mudouEstado(bool navegando) {
  // The second and fifth switches follow navegando and the other three stay off, so during an edit
  // all five are off.
  f.Habilita(false, navegando, false, false, navegando);
  return true;
}

void TabCardapio::depoisConfirmar() { f.Habilita(kAlterarVerificar); }

void TabCardapio::verificar() {
  // Read first, so that the names below are updated for the codes now stored.
  f.carregaParamGeral();
  const std::pair<Edit*, Edit*> pares[] = {
      {f.dbeCdCarboi, f.edtCarboi},     {f.dbeCdProteinas, f.edtProteinas}, {f.dbeCdAlcool, f.edtAlcool},
      {f.dbeCdLipidios, f.edtLipidios}, {f.dbeCdProtVeg, f.edtProtVeg},     {f.dbeCdProtAni, f.edtProtAni},
      {f.dbeAcidGraxo, f.edtAcidGraxo}, {f.dbeAcucar, f.edtAcucar},         {f.dbeCalorias, f.edtCalorias},
      {f.dbeFibras, f.edtFibras},       {f.dbeGordSat, f.edtGordSat},       {f.dbeSodio, f.edtSodio},
  };
  for (const auto& [code, name] : pares) f.Atualiza_Codigos(*code, *name);
}

void TabCardapio::tshCardapioEnter() {
  f.Atualiza_DataSources();
  // An edit in progress keeps its data set and its commands, since reading the record again would
  // replace what is being typed. No current data set counts as not editing.
  if (f.dataSetPadrao() && f.dataSetPadrao()->editing()) return;
  f.dtsPadrao->setDataSet(f.cdsParamGeral);
  f.Habilita(kAlterarVerificar);
  f.carregaParamGeral();
}

// --- the tab's own handlers

namespace {

// The twelve nutrient codes of the general record, in the order the
// record checks them: code edit, name edit, field.
struct Nutriente {
  // A pointer to a member of the form, so the table can be constexpr and is resolved against the
  // tab's own form when used, as in f.*n.nome.
  DBEdit* TfrmParamPla::*codigo;
  Edit* TfrmParamPla::*nome;
  const char* campo;
};
constexpr Nutriente kNutrientes[] = {
    {&TfrmParamPla::dbeCdCarboi, &TfrmParamPla::edtCarboi, "CDCARBOHIDRA"},
    {&TfrmParamPla::dbeCdProteinas, &TfrmParamPla::edtProteinas, "CDPROTEINA"},
    {&TfrmParamPla::dbeCdAlcool, &TfrmParamPla::edtAlcool, "CDALCOOL"},
    {&TfrmParamPla::dbeCdLipidios, &TfrmParamPla::edtLipidios, "CDLIPIDIOS"},
    {&TfrmParamPla::dbeCdProtVeg, &TfrmParamPla::edtProtVeg, "CDPROTVEGETA"},
    {&TfrmParamPla::dbeCdProtAni, &TfrmParamPla::edtProtAni, "CDPROTANIMAL"},
    {&TfrmParamPla::dbeAcidGraxo, &TfrmParamPla::edtAcidGraxo, "CDACIDGRAXOS"},
    {&TfrmParamPla::dbeAcucar, &TfrmParamPla::edtAcucar, "CDACUCARES"},
    {&TfrmParamPla::dbeCalorias, &TfrmParamPla::edtCalorias, "CDCALORIAS"},
    {&TfrmParamPla::dbeFibras, &TfrmParamPla::edtFibras, "CDFIBRAS"},
    {&TfrmParamPla::dbeGordSat, &TfrmParamPla::edtGordSat, "CDGORDURASATURADA"},
    {&TfrmParamPla::dbeSodio, &TfrmParamPla::edtSodio, "CDSODIO"},
};

// Flags written from their boxes before a post, so that a flag the user
// never touched is stored as "N" rather than left empty.
struct Marca {
  const char* campo;
  DBCheckBox* TfrmParamPla::*caixa;
};
constexpr Marca kMarcas[] = {
    {"IDUTRPADCA", &TfrmParamPla::chbPermIncPra},
    {"IDPESQPRATNOME", &TfrmParamPla::chbPesqPrat},
    {"IDCONSMINEFE", &TfrmParamPla::chbConsMin},
    {"IDBLOQEFET", &TfrmParamPla::chbBloqEfet},
    {"IDPERCOMENSPRAT", &TfrmParamPla::chbComens},
    {"IDBLOPRATLOC", &TfrmParamPla::chbBloPratLoc},
    {"IDOCULTRECINATOPFI", &TfrmParamPla::chbOcultRecInatOpeFi},
    {"IDPERMSELCENTRALPLA", &TfrmParamPla::chbPermiteCentralPrato},
};

// A key set to 0 is dropped: "5" and backspace pass, "-" and "," do not. The value is still tested
// for being negative on exit and before a post.
void soDigitos(char32_t& key) {
  if (!((key >= U'0' && key <= U'9') || key == U'\b')) key = 0;
}

// The focus moves first, because MensErro raises and nothing after it would run.
[[noreturn]] void recusa(Control& control, const std::string& text) {
  if (control.canFocus()) control.setFocus();
  Consiste::MensErro(text);
}

// A box without a field counts as unmarked, and so does a flag that is empty or "N".
bool marcado(const DBCheckBox& box) { return box.field() && box.field()->asString() == "S"; }

}  // namespace

// Three boxes are only ever checked from their flags, the others follow
// them; an edit the boxes started is cancelled, so the tab is left browsing.
void TabCardapio::mostraMarcas() {
  for (DBCheckBox* box : {f.chbConsMin, f.chbBloqEfet, f.chbComens})
    if (marcado(*box)) box->setChecked(true);
  for (DBCheckBox* box :
       {f.chbPermIncPra, f.chbPesqPrat, f.chbBloPratLoc, f.chbOcultRecInatOpeFi, f.chbPermiteCentralPrato})
    box->setChecked(marcado(*box));
  // The cancel also runs cdsParamGeralAfterCancel, which drops the pending changes of the record.
  if (f.cdsParamGeral->editing()) f.cdsParamGeral->cancel();
}

void TabCardapio::dbeBloqAltKeyPress(Control&, char32_t& key) { soDigitos(key); }

void TabCardapio::dbeHistCardKeyPress(Control&, char32_t& key) { soDigitos(key); }

void TabCardapio::dbeBloqAltExit(Control&) {
  const DataSetState st = f.dtsPadrao->state();
  if (st == DataSetState::Edit || st == DataSetState::Insert) Vd_QtDiaBloqCar();
}

void TabCardapio::Vd_QtDiaBloqCar() {
  if (f.cdsParamGeral->fieldByName("QTDIABLOQCAR").asFloat() < 0)
    recusa(*f.dbeBloqAlt, f.msgPadrao->msg("DIABLOQ_INV"));
}

void TabCardapio::dbeAgrupProdChange(Control&) {
  // The name belongs to the code before the change; it stays blank until the exit handler has
  // looked up the new code.
  if (f.dtsPadrao->state() == DataSetState::Edit) f.edtNmAgrupProd->setText("");
}

void TabCardapio::dbeAgrupProdExit(Control&) { vd_AgrupProd(); }

// A blank grouping is allowed; any other must exist, and the record keeps
// the code as the server writes it.
void TabCardapio::vd_AgrupProd() {
  if (!f.cdsParamGeral->editing() || Consiste::EmptyString(f.dbeAgrupProd->text())) return;
  // The adjusted code goes both to the edit and to the server; once found, the server's spelling
  // replaces it in the edit and the field.
  const std::string code = Consiste::Ajusta(f.dbeAgrupProd->text(), 10);
  data::poeCodigo(*f.dbeAgrupProd, code);
  carregaPacote(*f.cdsAgrupProd, f.netParamPla->appServer().call("getAgrupProd", {Variant(code)}));
  if (f.cdsAgrupProd->isEmpty()) recusa(*f.dbeAgrupProd, f.msgPadrao->msg("AGRUP_N_CAD"));
  const std::string found = f.cdsAgrupProd->fieldByName("CDGRUPPROD").asString();
  data::poeCodigo(*f.dbeAgrupProd, found);
  f.cdsParamGeral->fieldByName("CDGRUPPROD").setAsString(found);
  f.edtNmAgrupProd->setText(f.cdsAgrupProd->fieldByName("NMGRUPPROD").asString());
}

// The rules of page "Geral" only: a post from page "Filial" (the
// requisition file name) runs none of them.
void TabCardapio::cdsParamGeralBeforePost(ClientDataSet&) {
  if (f.pgcPadrao->activePage() != f.tshPadrao) return;
  if (f.pgcPlanejGeral->activePage() == f.tshCardapio) antesDeGravarCardapio();
  // The exit handlers hold the checks of these codes. They are called by hand because a post can
  // start with the focus still in one of the edits, before its exit has run.
  if (f.pgcPlanejGeral->activePage() == f.tshGrupoOperador)
    for (DBEdit* code : {f.dbeCdGrupOperServ, f.dbeCdGrupOperExtr, f.dbeCdGrupOperRepa})
      if (code->onExit) code->onExit(*code);
}

// Counts, flags, nutrient codes and grouping are handled in this order. The first refusal ends the
// run, and what was written up to then stays in the record being edited.
void TabCardapio::antesDeGravarCardapio() {
  ClientDataSet& geral = *f.cdsParamGeral;
  contagem(*f.dbeBloqAlt, "QTDIABLOQCAR", "DIABLOQ_INV");
  contagem(*f.dbeHistCard, "NRMESHISTCARD", "HISTCARD_INV");
  for (const Marca& m : kMarcas) geral.fieldByName(m.campo).setAsString((f.*m.caixa)->checked() ? "S" : "N");
  for (const Nutriente& n : kNutrientes) f.CheckCodigo(*(f.*n.nome), geral.fieldByName(n.campo));
  // The edits hand their text to their fields (the post took it from
  // them), which the check above normalised.
  const std::string carboidrato = geral.fieldByName("CDCARBOHIDRA").asString();
  const std::string proteina = geral.fieldByName("CDPROTEINA").asString();
  // Two blank codes are no clash, but "12" in both is refused with the focus on the carbohydrate
  // edit.
  if (!Consiste::EmptyString(carboidrato) && carboidrato == proteina)
    recusa(*f.dbeCdCarboi, f.msgCalcNutr->msg("Cod_VIguais"));
  vd_AgrupProd();
}

// The text goes to the field before the test, so the number compared is the one that would be
// stored: "-3" is read back as -3 and refused, a blank edit as 0 and accepted.
void TabCardapio::contagem(DBEdit& edit, const char* field, const char* key) {
  Field& count = f.cdsParamGeral->fieldByName(field);
  count.setText(Consiste::EmptyString(edit.text()) ? std::string("0") : edit.text());
  if (count.asFloat() < 0) recusa(edit, f.msgPadrao->msg(key));
}

// The save; a refused one leaves the record as it was before the edit.
void TabCardapio::cdsParamGeralAfterPost(ClientDataSet& ds) {
  try {
    if (ds.changeCount() > 0) {
      const Variant r =
          f.netParamPla->appServer().call("SetParamGeral", {Variant(std::make_shared<DataPacket>(ds.delta()))});
      Consiste::CheckResultServ(r, true, 0);
      if (r.isText() && !Consiste::EmptyString(r.asText())) Consiste::MensErro(r.asText());
      // Reached only when the server accepted the changes; a refusal has raised by now.
      Vindmar::AtualizaLocalCache({"PARAMGERAL"});
    }
    // Merging waits for the server's answer, because merged changes are no longer pending and
    // cancelUpdates could not take them back.
    ds.mergeChangeLog();
    if (f.pgcPlanejGeral->activePage() == f.tshGrupoOperador) f.aba<TabGrupoOperador>().entrar();
  } catch (...) {
    // The rethrow below lets the caller know that the save failed after the record has been
    // restored.
    if (ds.active()) ds.cancelUpdates();
    f.mostraNutrientesGeral(true);
    throw;
  }
}

void TabCardapio::cdsParamGeralAfterCancel(ClientDataSet& ds) {
  f.mostraNutrientesGeral(true);
  ds.cancelUpdates();
  // That page edits these lists beside the general record, so a cancel there ends their edits too.
  // Closed lists are skipped.
  if (f.pgcPlanejGeral->activePage() == f.tshGrupoOperador)
    for (ClientDataSet* d : {f.cdsAutGrupOp, f.cdsAltRecLoc, f.cdsCardDescentr, f.cdsAutRecCus, f.cdsCustoPadrao})
      if (d->active()) d->cancel();
}

}  // namespace pp
