/*
 * Wires up the planning parameters form: it loads the components, declares the data sets' fields
 * and ties buttons, code edits, menus and pages to their handlers. A search button with handlers
 * works in three steps: the one before the search sets a query's parameters or loads a list from
 * the server, the button searches, and the one after it copies the chosen code and name. The lists
 * pesquisas_ and pesquisasGrupo_ tell the shared handlers which edits and data set belong to a
 * button. CriaParamPla() keeps one form in frmParamPla and shows it again on later calls.
 */
#include "shell/Cli_pla01900.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/errors.h"
#include "data/display_conversions.h"
#include "data/lookup_queries.h"
#include "data/param_records.h"
#include "forms/application.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/resource/loader.h"
#include "forms/services.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/pesquisa.h"
#include "resources/resource_files.h"
#include "shell/server_results.h"

namespace pp {

namespace {
// The user's data folder (the host keeps its demo database there too).
std::string pastaDados() {
  // The first variable that is set and not empty wins; the *d test skips an empty one. Only
  // PLAPARAM_DATA_DIR is used as it stands, while the others get a subfolder: HOME=/home/u gives
  // /home/u/.local/share/plaparam. With none of them the current folder is used. The folder is not
  // created here.
  if (const char* d = std::getenv("PLAPARAM_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/plaparam";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/plaparam";
  return ".";
}
}  // namespace

// Set by CriaParamPla() and reset by the destructor together with boStCriado. The two must change
// together, or a later call would show a destroyed form.
TfrmParamPla* frmParamPla = nullptr;
bool boStCriado = false;
bool boIdTodos = true;

// The order of the steps matters. The components are loaded and bound first because everything
// after uses them; the data sets get their fields before any handler can look one up by name; the
// tabs register on a form that is already wired; and FormCreate() runs last, with all handlers in
// place.
TfrmParamPla::TfrmParamPla(Component* owner, const RegistraAbas& registraAbas) : TfrmPadraoGrid(owner) {
  resource::loadResource(*this, resources::kParamPlaForm);
  bindParamPlaComponents(*this);
  preparaDados();
  ligaPesquisas();
  ligaCodigos();
  ligaExportacao();
  ligaHistorico();
  ligaComparacao();
  ligaComandos();
  // Fills abas_ through registraAba(). The enter handlers set next keep a plain pointer to each
  // tab, which stays good because abas_ owns the tabs through unique_ptr: growing the vector moves
  // the owners, not the tabs.
  registraAbas(*this);
  // A tab's enter handler also runs whenever the focus enters its sheet.
  for (const auto& a : abas_) a->folha().onEnter = [aba = a.get()](Control&) { aba->entrar(); };
  pastaDiretorio = pastaDados();
  // As the host's form creation does, an error of FormCreate (the server
  // cannot be reached) is shown and the screen is made all the same; its
  // commands reach for the server again.
  try {
    // Abort is caught first and shows nothing; any other exception gets a message. One that
    // escaped the constructor would leave no form at all.
    FormCreate(*this);
  } catch (const Abort&) {
  } catch (const std::exception& e) {
    showError(e.what());
  }
}

// The comparison keeps the end of some other instance from clearing the globals of the form in
// use.
TfrmParamPla::~TfrmParamPla() {
  if (frmParamPla == this) {
    frmParamPla = nullptr;
    boStCriado = false;
  }
}

// Runs before registraAbas() and FormCreate(), so page changes, connections and focus moves that
// those cause already reach these handlers.
void TfrmParamPla::ligaComandos() {
  onActivate = [this](Form& sender) { FormActivate(sender); };
  netParamPla->beforeConnect = [this](TNetConnection& c) { netParamPlaBeforeConnect(c); };
  netCustProd->beforeConnect = [this](TNetConnection& c) { netCustProdBeforeConnect(c); };
  netEstoque->beforeConnect = [this](TNetConnection& c) { netEstoqueBeforeConnect(c); };
  pgcPadrao->onChanging = [this](Control& c, bool& allow) { pgcPadraoChanging(c, allow); };
  pgcPadrao->onChange = [this](Control& c) { pgcPadraoChange(c); };
  tshPadrao->onEnter = [this](Control& c) { tshPadraoEnter(c); };
  tshFilial->onEnter = [this](Control& c) { tshFilialEnter(c); };
  pgcPlanejGeral->onChange = [this](Control& c) { pgcPlanejGeralChange(c); };
  pgcPlanejFili->onEnter = [this](Control& c) { pgcPlanejFiliEnter(c); };
  pgcPlanejFili->onChanging = [this](Control& c, bool& allow) { pgcPlanejFiliChanging(c, allow); };
  pgcPlanejFili->onChange = [this](Control& c) { pgcPlanejFiliChange(c); };
  panFiltro->onEnter = [this](Control& c) { panFiltroEnter(c); };
  panFiltro->onExit = [this](Control& c) { panFiltroExit(c); };
  medCdFilial->onEnter = [this](Control& c) { medCdFilialEnter(c); };
  medCdFilial->onChange = [this](Control& c) { medCdFilialChange(c); };
  medCdFilial->onExit = [this](Control& c) { medCdFilialExit(c); };
  dtsParamGeral->onStateChange = [this](DataSource& d) { dtsPadraoStateChange(d); };
  // One row per menu item: a new item needs its row here and a method with the same signature.
  const std::pair<MenuItem*, void (TfrmParamPla::*)(MenuItem&)> menus[] = {
      {mnuCardapio, &TfrmParamPla::mnuCardapioClick},
      {mnuCalNDPCAL, &TfrmParamPla::mnuCalNDPCALClick},
      {mnuSafra, &TfrmParamPla::mnuSafraClick},
      {mnuGrupoOperador, &TfrmParamPla::mnuGrupoOperadorClick},
      {mnuAvisos, &TfrmParamPla::mnuAvisosClick},
      {mnuAvaliacaoVet, &TfrmParamPla::mnuAvaliacaoVetClick},
      {mnuPlaneja, &TfrmParamPla::mnuPlanejaClick},
      {mnuSafCard, &TfrmParamPla::mnuSafCardClick},
      {mnuMetas, &TfrmParamPla::mnuMetasClick},
      {mnuMsgDiario, &TfrmParamPla::mnuMsgDiarioClick},
      {mnuMsgSemanal, &TfrmParamPla::mnuMsgSemanalClick},
      {mnuMsgMensal, &TfrmParamPla::mnuMsgMensalClick},
      {mnuImpoEfet, &TfrmParamPla::mnuImpoEfetClick},
      {mnuRequisicao, &TfrmParamPla::mnuRequisicaoClick},
      {mnuReqPrat, &TfrmParamPla::mnuReqPratClick},
      {mnuConfigPrato, &TfrmParamPla::mnuConfigPratoClick},
      {mnuDadosTransp, &TfrmParamPla::mnuDadosTranspClick},
      {mnuElaboraCard, &TfrmParamPla::mnuElaboraCardClick},
      {mnuCalcConsPlan, &TfrmParamPla::mnuCalcConsPlanClick},
  };
  // The method pointer is copied into the lambda because the table is local and gone when the menu
  // is clicked.
  for (const auto& [item, handler] : menus)
    item->onClick = [this, handler = handler](MenuItem& sender) { (this->*handler)(sender); };
}

// --- the tabs

void TfrmParamPla::registraAba(std::unique_ptr<AbaParamPla> aba) { abas_.push_back(std::move(aba)); }

// Matches by the sheet's address. A page for which no tab was registered gives nullptr, and so
// does a null page, so callers have to check the result.
AbaParamPla* TfrmParamPla::aba(const TabSheet* sheet) const {
  for (const auto& a : abas_)
    if (&a->folha() == sheet) return a.get();
  return nullptr;
}

AbaParamPla* TfrmParamPla::abaGeral() const { return aba(pgcPlanejGeral->activePage()); }

AbaParamPla* TfrmParamPla::abaFilial() const { return aba(pgcPlanejFili->activePage()); }

// Two levels decide: the outer page tells which inner page control counts, and that one's active
// page gives the tab. With any other outer page there is no active tab.
AbaParamPla* TfrmParamPla::abaAtiva() const {
  if (pgcPadrao->activePage() == tshPadrao) return abaGeral();
  if (pgcPadrao->activePage() == tshFilial) return abaFilial();
  return nullptr;
}

// The records get their persistent fields and the lookup queries their SQL
// and result fields before anything is loaded into them.
void TfrmParamPla::preparaDados() {
  // The declarations come first because the fieldByName() calls below need the fields to exist.
  data::declaraParamPlaneja(*cdsParamPlaneja);
  data::declaraParamGeral(*cdsParamGeral);
  // Looks messages up through this form's msgPadrao, so the conversions that receive it depend on
  // the form being alive.
  auto standard = [this](std::string_view key) { return msgPadrao->msg(std::string(key)); };
  data::ligaConversaoPercCome(cdsParamPlaneja->fieldByName("IDPERCCOME"), standard);
  data::ligaConversaoTipCalcFat(cdsParamPlaneja->fieldByName("IDTIPCALCFAT"), standard);
  cdsParamPlaneja->onNewRecord = [](ClientDataSet& ds) { data::preencheNovaFilial(ds); };
  // Each query finds its SQL by its own component name, so renaming one of these components in the
  // form also means changing the name that consultaDePesquisa() knows.
  for (TADOIBQuery* q : {qryNutriente, qryGrupOperServ, qryFilial, qryProduto, qryValidProd, qryTipoPrat, qryPrato,
                         qryVdPrato, qryAuxPrat, qryTipoCard, qryCentral})
    data::configuraConsulta(*q, data::consultaDePesquisa(q->name()));
}

// Fills the two lists before it attaches handlers, since the loop over the group searches reads
// pesquisasGrupo_ and the shared handlers look their button up when it is used.
void TfrmParamPla::ligaPesquisas() {
  // Button, code edit and name edit of each search. A button whose handler calls pesquisaDoBotao()
  // must have a row here, or its use ends in an exception.
  pesquisas_ = {
      {sbtCarboi, dbeCdCarboi, edtCarboi},
      {sbtProteinas, dbeCdProteinas, edtProteinas},
      {sbtPesqAlcool, dbeCdAlcool, edtAlcool},
      {sbtPesqLipid, dbeCdLipidios, edtLipidios},
      {sbtProtVeg, dbeCdProtVeg, edtProtVeg},
      {sbtProtAni, dbeCdProtAni, edtProtAni},
      {btnAcucar, dbeAcucar, edtAcucar},
      {btnAcidGraxo, dbeAcidGraxo, edtAcidGraxo},
      {btnCalorias, dbeCalorias, edtCalorias},
      {btnSodio, dbeSodio, edtSodio},
      {btnFibras, dbeFibras, edtFibras},
      {BtnGordSat, dbeGordSat, edtGordSat},
      {sbtPesqNutri1, dbeCdNutriente1, edtNmNutriente1},
      {sbyPesqNutri2, dbeCdNutriente2, edtNmNutriente2},
      {BtnPesqNutri3, dbeCdNutriente3, edtNmNutriente3},
      {BtnPesqNutri4, dbeCdNutriente4, edtNmNutriente4},
      {btnServReti, dbeServReti, edtServReti},
      {btpTPConsFix, dbeTPConsFix, edtTPConsFix},
      {btpTPConsPerc, dbeTPConsPerc, edtTPConsPerc},
      {btpPratConsFix, dbePratConsFix, edtPratConsFix},
      {btpPratConsPerc, dbePratConsPerc, edtPratConsPerc},
      {btpTipoCardFix, dbeTipoCardFix, edtTipoCardFix},
      {btpTipoCardPer, dbeTipoCardPer, edtTipoCardPer},
      {btnPesqSaiTipoOper, dbeCdSaiTipoOper, edtNmSaiTipoOper},
      {btnPesqEntTipoOper, dbeCdEntTipoOper, edtNmEntTipoOper},
      {sbtFilial, medCdFilial, edtNmFilial},
  };
  // Group searches also need a data set, a field and a kind. An empty kind means the code is a
  // field of the general record, under a name of its own; a four-letter kind goes with a separate
  // data set whose field is CDGRUPOPER. ligaCodigos() chooses the exit handler by this last value.
  pesquisasGrupo_ = {
      {btpGrupOperServ, cdsParamGeral, "CDGROPERRESE", edtNmGrupOperServ, dbeCdGrupOperServ, ""},
      {btpGrupOperExtr, cdsParamGeral, "CDGROPERREEX", edtNmGrupOperExtr, dbeCdGrupOperExtr, ""},
      {btpCdGrupOperRepa, cdsParamGeral, "CDGROPERREPA", edtNmGrupOperRepa, dbeCdGrupOperRepa, ""},
      {btpAltRecLoc, cdsAltRecLoc, "CDGRUPOPER", edtAltRecLoc, dbeAltRecLoc, "ARRV"},
      {btpGrOpRefCus, cdsAutGrupOp, "CDGRUPOPER", edtNmGrOpRefCus, dbeGrOpRefCus, "RCUS"},
      {btpGrOpRecCus, cdsAutRecCus, "CDGRUPOPER", edtGrOpRecCus, dbeGrOpRecCus, "RECC"},
      {btnLibCard, cdsAltLibCard, "CDGRUPOPER", edtAltLibCard, dbeAltLibCard, "LCMR"},
      {btnCustoPadrao, cdsCustoPadrao, "CDGRUPOPER", edtCustoPadrao, dbeCustoPadrao, "ACPS"},
      {btpCardDescentr, cdsCardDescentr, "CDGRUPOPER", edtCardDescentr, dbeCardDescentr, "LRCD"},
      {btpSubsPrato, cdsSubsPrato, "CDGRUPOPER", edtSubsPrato, dbeSubsPrato, "SBTP"},
  };
  // Turns a method into the callback a button expects. The method pointer is captured by value
  // because the callback outlives this function.
  auto before = [this](void (TfrmParamPla::*fn)(TBtnPesquisa&, bool&)) {
    return [this, fn](TBtnPesquisa& b, bool& proceed) { (this->*fn)(b, proceed); };
  };
  auto after = [this](void (TfrmParamPla::*fn)(TBtnPesquisa&)) {
    return [this, fn](TBtnPesquisa& b) { (this->*fn)(b); };
  };
  // All sixteen nutrient buttons share one pair of handlers, which find the edits of the clicked
  // button in pesquisas_.
  for (TBtnPesquisa* b :
       {sbtCarboi, sbtProteinas, sbtPesqAlcool, sbtPesqLipid, sbtProtVeg, sbtProtAni, btnAcucar, btnAcidGraxo,
        btnCalorias, btnSodio, btnFibras, BtnGordSat, sbtPesqNutri1, sbyPesqNutri2, BtnPesqNutri3, BtnPesqNutri4}) {
    b->onBeforePesq = before(&TfrmParamPla::sbtCarboiBeforePesq);
    b->onAfterPesq = after(&TfrmParamPla::sbtCarboiAfterPesq);
  }
  // Only btnLibCard prepares its query differently; what happens after the search is the same for
  // every group button.
  for (const PesquisaGrupo& g : pesquisasGrupo_) {
    g.button->onBeforePesq =
        before(g.button == btnLibCard ? &TfrmParamPla::btnLibCardBeforePesq : &TfrmParamPla::btpGrupOperServBeforePesq);
    g.button->onAfterPesq = after(&TfrmParamPla::btpGrupOperAfterPesq);
  }
  // The fixed and the percentage button search the same list, so they share the preparation. Each
  // has its own handler afterwards because the choice goes to different fields. Dishes and menu
  // types below follow the same pattern.
  btpTPConsFix->onBeforePesq = btpTPConsPerc->onBeforePesq = before(&TfrmParamPla::btpTPConsFixBeforePesq);
  btpTPConsFix->onAfterPesq = after(&TfrmParamPla::btpTPConsFixAfterPesq);
  btpTPConsPerc->onAfterPesq = after(&TfrmParamPla::btpTPConsPercAfterPesq);
  btpPratConsFix->onBeforePesq = btpPratConsPerc->onBeforePesq = before(&TfrmParamPla::btpPratConsFixBeforePesq);
  btpPratConsFix->onAfterPesq = after(&TfrmParamPla::btpPratConsFixAfterPesq);
  btpPratConsPerc->onAfterPesq = after(&TfrmParamPla::btpPratConsPercAfterPesq);
  btpTipoCardFix->onBeforePesq = btpTipoCardPer->onBeforePesq = before(&TfrmParamPla::btpTipoCardFixBeforePesq);
  btpTipoCardFix->onAfterPesq = after(&TfrmParamPla::btpTipoCardFixAfterPesq);
  btpTipoCardPer->onAfterPesq = after(&TfrmParamPla::btpTipoCardPerAfterPesq);
  btnPesqSaiTipoOper->onBeforePesq = before(&TfrmParamPla::btnPesqSaiTipoOperBeforePesq);
  btnPesqEntTipoOper->onBeforePesq = before(&TfrmParamPla::btnPesqEntTipoOperBeforePesq);
  // One handler serves both buttons, because both lists are loaded into cdsTipoOper and the edits
  // come from pesquisas_.
  btnPesqSaiTipoOper->onAfterPesq = btnPesqEntTipoOper->onAfterPesq = after(&TfrmParamPla::btnPesqTipoOperAfterPesq);
  btnServReti->onBeforePesq = before(&TfrmParamPla::btnServRetiBeforePesq);
  btnServReti->onAfterPesq = after(&TfrmParamPla::btnServRetiAfterPesq);
  sbtFilial->onBeforePesq = before(&TfrmParamPla::sbtFilialBeforePesq);
  sbtFilial->onAfterPesq = after(&TfrmParamPla::sbtFilialAfterPesq);
  // This button gets a plain click handler: btnPesqAgrupProdClick() loads the list and runs the
  // search itself.
  btnPesqAgrupProd->onClick = [this](Control& sender) { btnPesqAgrupProdClick(sender); };
}

// What typing in a code edit and leaving it do, family by family.
void TfrmParamPla::ligaCodigos() {
  // Ties a code edit to the field it stands for and to the edit that shows the name.
  struct CampoCodificado {
    DBEdit* edit;
    const char* field;
    Edit* name;
  };
  const CampoCodificado general[] = {
      {dbeCdCarboi, "CDCARBOHIDRA", edtCarboi},      {dbeCdProteinas, "CDPROTEINA", edtProteinas},
      {dbeCdAlcool, "CDALCOOL", edtAlcool},          {dbeCdLipidios, "CDLIPIDIOS", edtLipidios},
      {dbeCdProtVeg, "CDPROTVEGETA", edtProtVeg},    {dbeCdProtAni, "CDPROTANIMAL", edtProtAni},
      {dbeAcidGraxo, "CDACIDGRAXOS", edtAcidGraxo},  {dbeAcucar, "CDACUCARES", edtAcucar},
      {dbeCalorias, "CDCALORIAS", edtCalorias},      {dbeFibras, "CDFIBRAS", edtFibras},
      {dbeGordSat, "CDGORDURASATURADA", edtGordSat}, {dbeSodio, "CDSODIO", edtSodio},
  };
  // The lambdas copy what they need from the row, since these arrays are local and the handlers
  // run long after this function has returned.
  for (const CampoCodificado& c : general) {
    c.edit->onChange = [this, name = c.name](Control&) { data::mudouCodigoNutriente(*dtsPadrao, *name); };
    c.edit->onExit = [this, c](Control&) {
      // The field is looked up on leaving the edit, not now, so the handler holds only its name.
      data::saiuCodigoNutriente(*dtsPadrao, fontesCheckCodigo(), *c.name, cdsParamGeral->fieldByName(c.field));
    };
  }
  const CampoCodificado branch[] = {
      {dbeCdNutriente1, "CDNUTRRELAT1", edtNmNutriente1}, {dbeCdNutriente2, "CDNUTRRELAT2", edtNmNutriente2},
      {dbeCdNutriente3, "CDNUTRRELAT3", edtNmNutriente3}, {dbeCdNutriente4, "CDNUTRRELAT4", edtNmNutriente4},
      {dbeServReti, "CDSERVRETPME", edtServReti},
  };
  // Same scheme as the general codes, but the functions for the branch also receive
  // cdsParamPlaneja, and the exit one the edit itself.
  for (const CampoCodificado& c : branch) {
    c.edit->onChange = [this, name = c.name](Control&) { data::mudouCodigoDaFilial(*cdsParamPlaneja, *name); };
    c.edit->onExit = [this, c](Control&) {
      data::saiuCodigoDaFilial(*dtsPadrao, *cdsParamPlaneja, *c.edit, fontesCheckCodigo(), *c.name,
                               cdsParamPlaneja->fieldByName(c.field));
    };
  }
  for (const PesquisaGrupo& g : pesquisasGrupo_) {
    g.codeEdit->onChange = [this, g](Control&) { data::mudouCodigoGrupo(*qryGrupOperServ, *g.codeEdit, *g.nameEdit); };
    // Tests the first character: an empty kind takes the else branch and is checked against the
    // field of its record, while "ARRV" and the like take this one and are checked by kind.
    if (*g.kind)
      g.codeEdit->onExit = [this, g](Control&) {
        data::saiuCodigoGrupoDoTipo(*g.dataSet, g.kind, *qryGrupOperServ, *msgPadrao, *g.codeEdit, *g.nameEdit);
      };
    else
      g.codeEdit->onExit = [this, g](Control&) {
        data::saiuCodigoGrupoDoRegistro(*g.dataSet, *qryGrupOperServ, *msgPadrao, *g.codeEdit,
                                        g.dataSet->fieldByName(g.field), *g.nameEdit);
      };
  }
}

// The reference leads into pesquisas_ and is good while that list stays unchanged. The exception
// points to a button that was given a handler but no row in ligaPesquisas().
const TfrmParamPla::BotaoPesquisa& TfrmParamPla::pesquisaDoBotao(const TBtnPesquisa& button) const {
  const auto it =
      std::find_if(pesquisas_.begin(), pesquisas_.end(), [&](const BotaoPesquisa& l) { return l.button == &button; });
  if (it == pesquisas_.end()) throw std::logic_error("botão de pesquisa sem código: " + button.name());
  return *it;
}

// Bundles references to the form's own components. It is made afresh for each check and holds no
// state.
data::FontesCheckCodigo TfrmParamPla::fontesCheckCodigo() {
  return data::FontesCheckCodigo{*qryNutriente, *cdsServico, *msgCalcNutr};
}

void TfrmParamPla::CheckCodigo(Edit& nameEdit, Field& code) { data::CheckCodigo(fontesCheckCodigo(), nameEdit, code); }

// --- nutrients

bool TfrmParamPla::nutrienteDaFilial(const TBtnPesquisa& button) const {
  // Only these four of the nutrient buttons write to the branch record; the other twelve belong to
  // the general one.
  return &button == sbtPesqNutri1 || &button == sbyPesqNutri2 || &button == BtnPesqNutri3 || &button == BtnPesqNutri4;
}

// A report nutrient of the branch clicked while the branch code has the
// focus: the tabs are entered first, as a click into them enters them (the
// branch is validated and loaded).
void TfrmParamPla::sbtCarboiBeforePesq(TBtnPesquisa& sender, bool& proceed) {
  if (nutrienteDaFilial(sender) && !cdsParamPlaneja->active()) {
    Edit& code = *pesquisaDoBotao(sender).codeEdit;
    // Moving the focus runs the enter handlers, which may load the branch. The record is therefore
    // tested again afterwards: if it is still closed, the search is called off, as the choice
    // would have no record to go to.
    if (code.canFocus()) code.setFocus();
    if (!cdsParamPlaneja->active()) {
      proceed = false;
      return;
    }
  }
  data::preparaTodosNutrientes(*qryNutriente);
}

// The report nutrients belong to the branch record: its edit starts the
// normal way (with the default-branch check) and drives the commands.
void TfrmParamPla::sbtCarboiAfterPesq(TBtnPesquisa& sender) {
  const BotaoPesquisa& l = pesquisaDoBotao(sender);
  const DataSetState estado = dtsPadrao->state();
  // Switches the data source only when no edit is under way, so one already started is not
  // disturbed. This has to come before the copy, which works through dtsPadrao.
  if (nutrienteDaFilial(sender) && estado != DataSetState::Edit && estado != DataSetState::Insert)
    dtsPadrao->setDataSet(cdsParamPlaneja);
  data::copiaEscolha(*dtsPadrao, *l.codeEdit, qryNutriente->fieldByName("CDNUTRIENTE").asString(), *l.nameEdit,
                     qryNutriente->fieldByName("NMNUTRIENTE").asString());
}

// --- operator groups

void TfrmParamPla::btpGrupOperServBeforePesq(TBtnPesquisa&, bool&) { data::preparaTodosGrupos(*qryGrupOperServ); }

// Differs from the other groups' preparation only in the extra argument.
void TfrmParamPla::btnLibCardBeforePesq(TBtnPesquisa&, bool&) { data::preparaTodosGrupos(*qryGrupOperServ, true); }

// The box's own data set starts editing and becomes the current one; the
// kind code is written when the row is posted.
void TfrmParamPla::btpGrupOperAfterPesq(TBtnPesquisa& sender) {
  // The shared handler finds its row by the button's address; a missing row means the button was
  // wired outside pesquisasGrupo_.
  const auto it = std::find_if(pesquisasGrupo_.begin(), pesquisasGrupo_.end(),
                               [&](const PesquisaGrupo& g) { return g.button == &sender; });
  if (it == pesquisasGrupo_.end()) throw std::logic_error("botão de grupo desconhecido: " + sender.name());
  ClientDataSet& ds = *it->dataSet;
  // Only a browsing data set is put into edit and made current. One already in edit or insert goes
  // on as it is, so a row being added is kept.
  if (ds.state() == DataSetState::Browse) {
    ds.edit();
    dtsPadrao->setDataSet(&ds);
  }
  ds.fieldByName(it->field).setAsString(qryGrupOperServ->fieldByName("CDGRUPOPER").asString());
  // Written after the code, because a change of the code can run the code edit's onChange handler,
  // which is given this same name edit.
  it->nameEdit->setText(qryGrupOperServ->fieldByName("DSGRUPOPER").asString());
}

// --- dish types, dishes and menu types of the consumption defaults

void TfrmParamPla::copiaParaFilial(const char* field, const std::string& code, Edit& nameEdit,
                                   const std::string& name) {
  // Editing has to start before the field is written, as a data set refuses changes while
  // browsing. The name goes straight into its edit and not into a field here. Callers that set a
  // second field rely on the record being in edit when this returns.
  data::poeEmEdicao(*cdsParamPlaneja);
  cdsParamPlaneja->fieldByName(field).setAsString(code);
  nameEdit.setText(name);
}

void TfrmParamPla::btpTPConsFixBeforePesq(TBtnPesquisa&, bool&) {
  // Closed first so that the next opening runs with the new parameters instead of showing rows
  // read earlier. The handler leaves it closed.
  qryTipoPrat->close();
  qryTipoPrat->paramByName("P_CDTIPOPRAT").setAsString("X");
  qryTipoPrat->paramByName("P_TCDTIPOPRAT").setAsString("T");
}

void TfrmParamPla::btpTPConsFixAfterPesq(TBtnPesquisa&) {
  copiaParaFilial("CDTPRCONSFIX", qryTipoPrat->fieldByName("CDTIPOPRAT").asString(), *edtTPConsFix,
                  qryTipoPrat->fieldByName("NMTIPOPRAT").asString());
}

void TfrmParamPla::btpTPConsPercAfterPesq(TBtnPesquisa&) {
  copiaParaFilial("CDTPRCONSPER", qryTipoPrat->fieldByName("CDTIPOPRAT").asString(), *edtTPConsPerc,
                  qryTipoPrat->fieldByName("NMTIPOPRAT").asString());
}

// The branch's own dishes and the standard ones, of the last level of the
// dish picture.
void TfrmParamPla::btpPratConsFixBeforePesq(TBtnPesquisa&, bool&) {
  qryPrato->close();
  qryPrato->paramByName("P_CDFILIPROC").setAsString(branchCode());
  // The number of levels is sent as text, matching the one-character level column of PRATO: a
  // picture with three levels gives "3".
  qryPrato->paramByName("P_CDNIVEL").setAsString(std::to_string(Vindmar::DBPictObj(Vindmar::pkPrato).levels()));
}

void TfrmParamPla::btpPratConsFixAfterPesq(TBtnPesquisa&) {
  copiaParaFilial("CDPRACONSFIX", qryPrato->fieldByName("CDPRATO").asString(), *edtPratConsFix,
                  qryPrato->fieldByName("NMPRATO").asString());
  // A dish is identified by its code and CDFILAUXPRAT together, so both are stored; the code alone
  // could match several dishes. It follows copiaParaFilial(), which has put the record into edit.
  cdsParamPlaneja->fieldByName("CDFILCONSFIX").setAsString(qryPrato->fieldByName("CDFILAUXPRAT").asString());
}

void TfrmParamPla::btpPratConsPercAfterPesq(TBtnPesquisa&) {
  copiaParaFilial("CDPRACONSPER", qryPrato->fieldByName("CDPRATO").asString(), *edtPratConsPerc,
                  qryPrato->fieldByName("NMPRATO").asString());
  // Second half of the dish's key, as for the fixed consumption, in the field of the percentage
  // one.
  cdsParamPlaneja->fieldByName("CDFILCONSPER").setAsString(qryPrato->fieldByName("CDFILAUXPRAT").asString());
}

void TfrmParamPla::btpTipoCardFixBeforePesq(TBtnPesquisa&, bool&) {
  qryTipoCard->close();
  qryTipoCard->paramByName("P_CDTIPOCARD").setAsString("");
  qryTipoCard->paramByName("P_TCDTIPOCARD").setAsString("T");
  // Menu types are keyed by CDFILCENTPME as well as by their code, so the branch in use goes along
  // as a parameter.
  qryTipoCard->paramByName("P_CDFILCENTPME").setAsString(branchCode());
}

void TfrmParamPla::btpTipoCardFixAfterPesq(TBtnPesquisa&) {
  copiaParaFilial("CDTCACONSFIX", qryTipoCard->fieldByName("CDTIPOCARD").asString(), *edtTipoCardFix,
                  qryTipoCard->fieldByName("NMTIPOCARD").asString());
}

void TfrmParamPla::btpTipoCardPerAfterPesq(TBtnPesquisa&) {
  copiaParaFilial("CDTCACONSPER", qryTipoCard->fieldByName("CDTIPOCARD").asString(), *edtTipoCardPer,
                  qryTipoCard->fieldByName("NMTIPOCARD").asString());
}

// --- operation types of meal distribution (server list)

void TfrmParamPla::btnPesqSaiTipoOperBeforePesq(TBtnPesquisa&, bool&) {
  // Loaded at every click and not kept: the button for "E" fills the same cdsTipoOper, so the rows
  // there may belong to the other search.
  carregaPacote(*cdsTipoOper, netParamPla->appServer().call("GetTipoOper", {Variant("S"), Variant("T")}));
}

void TfrmParamPla::btnPesqEntTipoOperBeforePesq(TBtnPesquisa&, bool&) {
  carregaPacote(*cdsTipoOper, netParamPla->appServer().call("GetTipoOper", {Variant("E"), Variant("T")}));
}

void TfrmParamPla::btnPesqTipoOperAfterPesq(TBtnPesquisa& sender) {
  const BotaoPesquisa& l = pesquisaDoBotao(sender);
  data::copiaEscolha(*dtsPadrao, *l.codeEdit, cdsTipoOper->fieldByName("CDTIPOOPER").asString(), *l.nameEdit,
                     cdsTipoOper->fieldByName("NMTIPOOPER").asString());
}

// --- service for automatic withdrawal (server list of the branch's services)

void TfrmParamPla::btnServRetiBeforePesq(TBtnPesquisa&, bool&) {
  // The list is kept while it belongs to the branch in use. Looking at the current row is enough
  // because each load asks for a single branch. An empty list has no row to compare and is asked
  // for again.
  if (cdsServico->active() && !cdsServico->isEmpty() && cdsServico->fieldByName("CDFILIAL").asString() == branchCode())
    return;
  // The arguments need a named array because the call may change them: the second is read back
  // into stTipoServ and goes out with the next request.
  VariantArray args{Variant(branchCode()), Variant(stTipoServ)};
  carregaPacote(*cdsServico, netParamPla->appServer().call("GetServico", args));
  stTipoServ = args[1].toString();
}

void TfrmParamPla::btnServRetiAfterPesq(TBtnPesquisa& sender) {
  const BotaoPesquisa& l = pesquisaDoBotao(sender);
  data::copiaEscolha(*dtsPadrao, *l.codeEdit, cdsServico->fieldByName("CDSERVFILI").asString(), *l.nameEdit,
                     cdsServico->fieldByName("NMSERVICO").asString());
}

// --- branch of the filter panel

void TfrmParamPla::sbtFilialBeforePesq(TBtnPesquisa&, bool&) {
  // Resets both parameters each time, so a code left from an earlier use of the query cannot
  // narrow the search.
  qryFilial->close();
  qryFilial->paramByName("P_TCDFILIAL").setAsString("T");
  qryFilial->paramByName("P_CDFILIAL").setAsString("");
}

void TfrmParamPla::sbtFilialAfterPesq(TBtnPesquisa&) {
  // Only the code is copied; the branch name is not touched here.
  medCdFilial->setText(qryFilial->fieldByName("CDFILIAL").asString());
}

// --- product grouping (server list searched by the button itself)

void TfrmParamPla::btnPesqAgrupProdClick(Control&) {
  carregaPacote(*cdsAgrupProd, netParamPla->appServer().call("getAgrupProd", {Variant("T")}));
  const std::string caption = msgPadrao->msg("AGRUP_PROD") + "|" + msgPadrao->msg("AGRUP_PROD_N_CAD");
  // When the search returns false, nothing has been changed yet: the record is put into edit only
  // after a choice.
  if (!Pesquisa::Pesquisar(dtsAgrupProd, caption, false, true)) return;
  // Edits only from Browse, so a record already being edited or inserted stays in its state.
  if (cdsParamGeral->state() == DataSetState::Browse) cdsParamGeral->edit();
  data::poeCodigo(*dbeAgrupProd, cdsAgrupProd->fieldByName("CDGRUPPROD").asString());
  edtNmAgrupProd->setText(cdsAgrupProd->fieldByName("NMGRUPPROD").asString());
}

// The first call makes the form and hands it registraAbas; later calls show the same form again
// and do not use the argument. The cursor guard lives until the function ends, also when an
// exception leaves it.
void CriaParamPla(const RegistraAbas& registraAbas) {
  CursorGuard hourglass(Cursor::HourGlass);
  if (!boStCriado) {
    Application* app = Application::current();
    if (!app) throw Error("Aplicação não iniciada.");
    frmParamPla = &app->createForm<TfrmParamPla>(registraAbas);
    // Set only after createForm() has returned, so a creation that throws leaves it false and the
    // next call tries again.
    boStCriado = true;
  }
  frmParamPla->showForm();
  frmParamPla->setWindowState(WindowState::Normal);
}

}  // namespace pp
