/*
 * Gives the screen's code one typed pointer per component, so that handlers use a control, data
 * set or connection directly instead of searching for it by name. The pointers start null and
 * become usable once bindParamPlaComponents has run, which has to happen before any handler fires,
 * since the handlers dereference them without a test. Data passes through three layers declared
 * here: client data sets and queries hold the records, data sources stand in front of them, and
 * the DB controls on the tabs are attached to a data source. Page and tab changes attach part of
 * those controls again, so a binding made elsewhere may not last.
 */
#pragma once
// Typed access to the components of the planning-parameters screen, as its
// form resource (frmParamPla.dfm) declares them, tab by tab. The base
// form's own components (tool bar, pgcPadrao, tshPadrao, dtsPadrao,
// msgPadrao ...) are members of TfrmPadraoGrid.
#include "forms/component.h"

namespace pp {

class CheckBox;
class CheckListBox;
class ClientDataSet;
class ColorDialog;
class ComboBox;
class DataSource;
class DBCheckBox;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBMemo;
class DBRadioGroup;
class Edit;
class GroupBox;
class Image;
class Label;
class MaskEdit;
class MenuItem;
class Notebook;
class NotebookPage;
class PageControl;
class Panel;
class RadioButton;
class ScrollBox;
class SpeedButton;
class SpinEdit;
class TabSheet;
class TADOIBQuery;
class TBtnPesquisa;
class TMessages;
class TNetConnection;

// Member names double as lookup keys, so they must follow the names in the form resource, odd
// spellings included: renaming one side alone makes the binding fail. The declared class matters
// too, since a component of another class is reported as an error. The pointers do not own
// anything; the form does, and they must not be used after it is gone.
struct ParamPlaComponents {
  // Looks every member up among the components `form` owns; one error
  // lists every name that is missing or of another class.
  void bindParamPlaComponents(Component& form);

  // tool bar
  SpeedButton* sbtExpParam = nullptr;

  // tab "Geral"
  PageControl* pgcPlanejGeral = nullptr;

  // tab "Cardápio"
  TabSheet* tshCardapio = nullptr;
  ScrollBox* scbCardapio = nullptr;
  GroupBox* grbCodNutri = nullptr;
  // The nutrient fields below repeat one set of four: a label, a data-bound edit, a search button
  // and a plain Edit. The plain Edit has no data source, so code has to fill it.
  Label* lblCarboi = nullptr;
  // Attached to dtsParamGeral again at each page or tab change, together with dbeCdProteinas and
  // dbeArquivo. The other edits of this group are not in that list and keep the binding they have.
  DBEdit* dbeCdCarboi = nullptr;
  TBtnPesquisa* sbtCarboi = nullptr;
  Edit* edtCarboi = nullptr;
  Label* lblAlcool = nullptr;
  DBEdit* dbeCdAlcool = nullptr;
  TBtnPesquisa* sbtPesqAlcool = nullptr;
  Edit* edtAlcool = nullptr;
  Label* lblLipidios = nullptr;
  DBEdit* dbeCdLipidios = nullptr;
  TBtnPesquisa* sbtPesqLipid = nullptr;
  Edit* edtLipidios = nullptr;
  Label* lblAcidGraxo = nullptr;
  DBEdit* dbeAcidGraxo = nullptr;
  // Button prefixes vary within the group (sbt, sbtPesq, btn, Btn); the name cannot be worked out
  // from the matching edit.
  TBtnPesquisa* btnAcidGraxo = nullptr;
  Edit* edtAcidGraxo = nullptr;
  Label* lblCalorias = nullptr;
  DBEdit* dbeCalorias = nullptr;
  TBtnPesquisa* btnCalorias = nullptr;
  Edit* edtCalorias = nullptr;
  Label* lblSodio = nullptr;
  DBEdit* dbeSodio = nullptr;
  TBtnPesquisa* btnSodio = nullptr;
  Edit* edtSodio = nullptr;
  Label* lblProteinas = nullptr;
  DBEdit* dbeCdProteinas = nullptr;
  TBtnPesquisa* sbtProteinas = nullptr;
  Edit* edtProteinas = nullptr;
  Label* lblProtVeg = nullptr;
  DBEdit* dbeCdProtVeg = nullptr;
  TBtnPesquisa* sbtProtVeg = nullptr;
  Edit* edtProtVeg = nullptr;
  Label* lblProtAni = nullptr;
  DBEdit* dbeCdProtAni = nullptr;
  TBtnPesquisa* sbtProtAni = nullptr;
  Edit* edtProtAni = nullptr;
  Label* lblAcucar = nullptr;
  DBEdit* dbeAcucar = nullptr;
  TBtnPesquisa* btnAcucar = nullptr;
  Edit* edtAcucar = nullptr;
  Label* lblFibras = nullptr;
  DBEdit* dbeFibras = nullptr;
  TBtnPesquisa* btnFibras = nullptr;
  Edit* edtFibras = nullptr;
  Label* lblGordSat = nullptr;
  DBEdit* dbeGordSat = nullptr;
  TBtnPesquisa* BtnGordSat = nullptr;
  Edit* edtGordSat = nullptr;
  GroupBox* grbEfetivos = nullptr;
  // The chb prefix does not tell the class: this one is a DBCheckBox, while chbMatPrima on the
  // "Safra e Cardápio" tab is a plain CheckBox. Check the declaration before relying on data
  // binding.
  DBCheckBox* chbBloqEfet = nullptr;
  DBCheckBox* chbConsMin = nullptr;
  GroupBox* grbComens = nullptr;
  DBCheckBox* chbComens = nullptr;
  GroupBox* grbImpReceita = nullptr;
  DBCheckBox* chbConsRecRevisada = nullptr;
  GroupBox* grbInclReceita = nullptr;
  DBCheckBox* chbPermIncPra = nullptr;
  DBCheckBox* chbOcultRecInatOpeFi = nullptr;
  GroupBox* grbBloqAlt = nullptr;
  Label* lblBloqAlt = nullptr;
  DBEdit* dbeBloqAlt = nullptr;
  GroupBox* grbInclPrato = nullptr;
  DBCheckBox* chbBloPratLoc = nullptr;
  DBCheckBox* chbBloPratPadLoc = nullptr;
  GroupBox* grbPesqPrato = nullptr;
  DBCheckBox* chbPesqPrat = nullptr;
  GroupBox* grbPesqProd = nullptr;
  DBCheckBox* chbPesqComplProd = nullptr;
  GroupBox* grbCorCard = nullptr;
  DBCheckBox* chbCorCard = nullptr;
  GroupBox* grbRevReceita = nullptr;
  Label* lblAgrupProd = nullptr;
  DBEdit* dbeAgrupProd = nullptr;
  TBtnPesquisa* btnPesqAgrupProd = nullptr;
  Edit* edtNmAgrupProd = nullptr;
  GroupBox* grbServico = nullptr;
  DBCheckBox* chbJustAltComens = nullptr;
  Label* lblHistCard = nullptr;
  DBEdit* dbeHistCard = nullptr;
  Label* lblMesHist = nullptr;
  GroupBox* grbAlimEscolar = nullptr;
  DBCheckBox* chbPermiteCentralPrato = nullptr;

  // tab "Cálculo do NDPCAL"
  TabSheet* tshNDPCAL = nullptr;
  // Fed by dtsNDPCal, which is attached again at each page or tab change.
  DBGrid* dbgFatCalc = nullptr;

  // tab "Safra"
  TabSheet* tshSinSafra = nullptr;
  // Its source is dtsSinaSafra; the grid's own name gives no hint of that.
  DBGrid* dbgSinalizadores = nullptr;

  // tab "Grupo de Operadores"
  TabSheet* tshGrupoOperador = nullptr;
  Panel* pnlGrupoOper = nullptr;
  ScrollBox* scbGrupoOper = nullptr;
  // Each operator group has its own box with the same set of label, bound edit, search button and
  // plain edit. A new group needs the full set here and the same components in the form resource.
  GroupBox* grbGrupOperServ = nullptr;
  Label* lblGrupOperServ = nullptr;
  DBEdit* dbeCdGrupOperServ = nullptr;
  TBtnPesquisa* btpGrupOperServ = nullptr;
  Edit* edtNmGrupOperServ = nullptr;
  GroupBox* grbGrupOperExtr = nullptr;
  Label* lblGrupOperExtr = nullptr;
  DBEdit* dbeCdGrupOperExtr = nullptr;
  TBtnPesquisa* btpGrupOperExtr = nullptr;
  Edit* edtNmGrupOperExtr = nullptr;
  GroupBox* grbGrupOperRepa = nullptr;
  Label* lblGrupOperRepa = nullptr;
  DBEdit* dbeCdGrupOperRepa = nullptr;
  // Breaks the pattern of its neighbours, which have no "Cd" after btp.
  TBtnPesquisa* btpCdGrupOperRepa = nullptr;
  Edit* edtNmGrupOperRepa = nullptr;
  GroupBox* grbAltRecLoc = nullptr;
  Label* lblAltRecLoc = nullptr;
  DBEdit* dbeAltRecLoc = nullptr;
  TBtnPesquisa* btpAltRecLoc = nullptr;
  Edit* edtAltRecLoc = nullptr;
  GroupBox* grbGrOpRefCus = nullptr;
  Label* lblGrOpRefCus = nullptr;
  DBEdit* dbeGrOpRefCus = nullptr;
  TBtnPesquisa* btpGrOpRefCus = nullptr;
  Edit* edtNmGrOpRefCus = nullptr;
  // This set and the one before it differ by a single letter, RefCus and RecCus, and have the same
  // classes. Swapping two of their members would pass both the compiler and the class check at
  // binding.
  GroupBox* grbGrOpRecCus = nullptr;
  Label* lblGrOpRecCus = nullptr;
  DBEdit* dbeGrOpRecCus = nullptr;
  TBtnPesquisa* btpGrOpRecCus = nullptr;
  Edit* edtGrOpRecCus = nullptr;
  GroupBox* grbAltLibCard = nullptr;
  Label* lblAltLibCard = nullptr;
  DBEdit* dbeAltLibCard = nullptr;
  TBtnPesquisa* btnLibCard = nullptr;
  Edit* edtAltLibCard = nullptr;
  GroupBox* grbCustoPadrao = nullptr;
  Label* lblCustoPadrao = nullptr;
  DBEdit* dbeCustoPadrao = nullptr;
  TBtnPesquisa* btnCustoPadrao = nullptr;
  Edit* edtCustoPadrao = nullptr;
  GroupBox* grbCardDescentr = nullptr;
  Label* lblCardDescentr = nullptr;
  DBEdit* dbeCardDescentr = nullptr;
  TBtnPesquisa* btpCardDescentr = nullptr;
  Edit* edtCardDescentr = nullptr;
  GroupBox* grbSubsPrato = nullptr;
  Label* lblSubsPrato = nullptr;
  DBEdit* dbeSubsPrato = nullptr;
  TBtnPesquisa* btpSubsPrato = nullptr;
  Edit* edtSubsPrato = nullptr;
  GroupBox* grbAltCard = nullptr;
  // Shows dtsAutAlterCard, not dtsAltLibCard, in spite of the similar names.
  DBGrid* dbgAltCard = nullptr;
  GroupBox* grbAutAlter = nullptr;
  // A plain list of check boxes without a data source, so code has to move its ticks to and from
  // the records.
  CheckListBox* clbAutAlter = nullptr;

  // tab "Avisos para Aprovação de Cardápio"
  TabSheet* tshMsgAviso = nullptr;
  Panel* pnlMsgAviso = nullptr;
  ScrollBox* scbMsgAviso = nullptr;
  // Uses dtsMensAprovCard, while dbeMsgCardBloq on the same tab uses dtsMsgCardBloq: the tab works
  // on two separate sources.
  DBGrid* dbgMsgAviso = nullptr;
  Panel* pnlMsgCardBloq = nullptr;
  Label* lblMsgCardBloq = nullptr;
  DBEdit* dbeMsgCardBloq = nullptr;

  // tab "Avaliação VET"
  TabSheet* tshAvaliacaoVet = nullptr;
  Panel* pnlAvaliacaoVet = nullptr;
  ScrollBox* scbAvaliacaoVet = nullptr;
  // Left out of Atualiza_DataSources, unlike the grids of the four tabs before it, so its binding
  // is not restored at a tab change.
  DBGrid* dbgAvaliacaoVet = nullptr;

  // tab "Filial"
  TabSheet* tshFilial = nullptr;
  Panel* panFiltro = nullptr;
  Label* lblFilial = nullptr;
  // The branch everything on this page depends on. While it has the focus, the page and tab
  // handlers turn the commands off and skip the tab hooks; its text is adjusted to four positions
  // and written back before the branch is looked up. The history window is opened with the same
  // text.
  MaskEdit* medCdFilial = nullptr;
  TBtnPesquisa* sbtFilial = nullptr;
  // Filled by code from NMFILIAL of qryFilial when focus enters the tabs.
  Edit* edtNmFilial = nullptr;
  // Entering it validates the branch and loads its data; a refused branch sends the focus back to
  // medCdFilial.
  PageControl* pgcPlanejFili = nullptr;

  // tab "Planejamento"
  TabSheet* tshPlanejamento = nullptr;
  ScrollBox* scbPlanejamento = nullptr;
  GroupBox* grbRequisicoes = nullptr;
  Label* lblTpRetiPadr = nullptr;
  // A plain ComboBox, so its choice does not reach a record through a data source; the same holds
  // for cbbComensais and cbbTipoCustoCmp on this tab.
  ComboBox* cbbTpRetiPadr = nullptr;
  DBCheckBox* dckIdCarDifReti = nullptr;
  GroupBox* grbNutriRel = nullptr;
  Label* lblNutriente1 = nullptr;
  // The four nutrient codes are attached to dtsParamPlaneja again at each page or tab change, so
  // they show the branch record and not the general one.
  DBEdit* dbeCdNutriente1 = nullptr;
  TBtnPesquisa* sbtPesqNutri1 = nullptr;
  // Checked against CDNUTRRELAT1 when the user leaves the tab with an edit pending. The numbers
  // must stay in step: edtNmNutriente1 to edtNmNutriente4 go with CDNUTRRELAT1 to CDNUTRRELAT4.
  Edit* edtNmNutriente1 = nullptr;
  Label* lblNutriente2 = nullptr;
  DBEdit* dbeCdNutriente2 = nullptr;
  // Spelled sby here, while the buttons of the other three nutrients use sbt or Btn; the lookup
  // needs it as written.
  TBtnPesquisa* sbyPesqNutri2 = nullptr;
  Edit* edtNmNutriente2 = nullptr;
  Label* lblNutriente3 = nullptr;
  DBEdit* dbeCdNutriente3 = nullptr;
  TBtnPesquisa* BtnPesqNutri3 = nullptr;
  Edit* edtNmNutriente3 = nullptr;
  Label* lblNutriente4 = nullptr;
  DBEdit* dbeCdNutriente4 = nullptr;
  TBtnPesquisa* BtnPesqNutri4 = nullptr;
  Edit* edtNmNutriente4 = nullptr;
  Label* lblComensais = nullptr;
  ComboBox* cbbComensais = nullptr;
  DBCheckBox* dckZeroCusto = nullptr;
  DBCheckBox* dckBloqCar = nullptr;
  DBCheckBox* dckGrupPratCard = nullptr;
  DBCheckBox* dckCusPadCar = nullptr;
  DBCheckBox* dckCompCust = nullptr;
  DBCheckBox* dckSomaComest = nullptr;
  GroupBox* grbCalcNecesCmp = nullptr;
  DBCheckBox* dckVerifCustCalc = nullptr;
  Label* lblTipoCustoCmp = nullptr;
  ComboBox* cbbTipoCustoCmp = nullptr;
  Label* lblIndiceCust = nullptr;
  DBEdit* dbeIndiceCust = nullptr;
  DBCheckBox* dckProdRetiMereBaseInve = nullptr;
  DBCheckBox* dckUtilRetiMereBaseInve = nullptr;
  // Its pages are NotebookPage, whereas vaiPara and naAba work with TabSheet. A menu item can
  // therefore lead to tshPlanejamento but not to one of these pages.
  Notebook* nbkServico = nullptr;
  NotebookPage* pagDefault = nullptr;
  GroupBox* grbConsumo = nullptr;
  DBGrid* dbgConsumo = nullptr;
  NotebookPage* pagRetiAuto = nullptr;
  GroupBox* grbServRetirada = nullptr;
  Label* lblServReti = nullptr;
  DBEdit* dbeServReti = nullptr;
  TBtnPesquisa* btnServReti = nullptr;
  Edit* edtServReti = nullptr;
  DBCheckBox* dckCopiaServ = nullptr;
  DBCheckBox* dckBloqNecCompServNaAprov = nullptr;
  DBCheckBox* dckEnvMailLib = nullptr;
  GroupBox* grbRestrContrato = nullptr;
  DBCheckBox* dckRestrAprov = nullptr;
  DBCheckBox* dckRestrCard = nullptr;
  Image* imgCheck = nullptr;
  Image* imgUncheck = nullptr;

  // tab "Safra e Cardápio"
  TabSheet* tshSafra = nullptr;
  ScrollBox* scbSafra = nullptr;
  // Enabled, along with grbCorLinhaCar, each time focus enters the branch tabs, before the branch
  // is checked; a refused branch leaves both enabled.
  GroupBox* grbCorSafra = nullptr;
  Panel* pnlSafra = nullptr;
  Panel* pnlInicFinSafra = nullptr;
  Panel* pnlEntreSafra = nullptr;
  GroupBox* grbCorLinhaCar = nullptr;
  Panel* pnlCorNAlte = nullptr;
  Panel* pnlCorFeriado = nullptr;
  Panel* pnlCorCardEsp = nullptr;
  Panel* pnlCorCardRev = nullptr;
  GroupBox* grbConsProd = nullptr;
  // This box and the next two are plain CheckBox members, so their state has to be set and read by
  // code; chbAltComCardAlt, just after them, is data-bound.
  CheckBox* chbMatPrima = nullptr;
  CheckBox* chbConsFixo = nullptr;
  CheckBox* chbConsPerCa = nullptr;
  DBCheckBox* chbAltComCardAlt = nullptr;
  GroupBox* grbCustoMaxMin = nullptr;
  Label* lblCustCardMin = nullptr;
  DBEdit* dbeCustCardMin = nullptr;
  Label* lblPercMin = nullptr;
  Label* lblCustCardMax = nullptr;
  DBEdit* dbeCustCardMax = nullptr;
  Label* lblPercMax = nullptr;
  Label* lblTipoCustoCard = nullptr;
  ComboBox* cbbTipoCustoCard = nullptr;
  // Also a plain CheckBox, unlike the bound cost limits dbeCustCardMin and dbeCustCardMax in the
  // lines above.
  CheckBox* chbBlqFechCard = nullptr;
  Label* lblBloqFechCard = nullptr;
  GroupBox* grbCardDescent = nullptr;
  ScrollBox* scbCardDescent = nullptr;
  DBGrid* dbgCardDescent = nullptr;

  // tab "Metas Resto Ingesta e Sobra Limpa"
  TabSheet* tshRISL = nullptr;
  ScrollBox* scbMetas = nullptr;
  Panel* pnlMetas = nullptr;
  GroupBox* grbMetaMensal = nullptr;
  // Attached to dtsMetaRISL at each page or tab change. The other two grids of this tab,
  // dbgGrTipoPrRi and dbgGrTipoPrSl, are not part of that step.
  DBGrid* dbgMetas = nullptr;
  Panel* pnlPesoPorcRISL = nullptr;
  GroupBox* grbRestoIngesta = nullptr;
  Label* lblPesoPorcRI = nullptr;
  DBEdit* dbePesoPorcRI = nullptr;
  Label* lblPesoMetaRI = nullptr;
  DBEdit* dbePesoMetaRI = nullptr;
  GroupBox* grbGrTipoPrRi = nullptr;
  DBGrid* dbgGrTipoPrRi = nullptr;
  // Mirrors the grbRestoIngesta set with SL in place of RI. The classes are identical, so a mix-up
  // between the two halves shows only at run time, as values in the wrong box.
  GroupBox* grbSobraLimpa = nullptr;
  Label* lblPesoPorcSL = nullptr;
  DBEdit* dbePesoPorcSL = nullptr;
  Label* lblPesoMetaSL = nullptr;
  DBEdit* dbePesoMetaSL = nullptr;
  GroupBox* grbGrTipoPrSl = nullptr;
  DBGrid* dbgGrTipoPrSl = nullptr;

  // tab "Mens. Cardápio Diário"
  TabSheet* tshDia = nullptr;
  DBMemo* dbmCardaDia = nullptr;

  // tab "Mens. Cardápio Semanal"
  TabSheet* tshSemana = nullptr;
  DBMemo* dbmCardaSem = nullptr;

  // tab "Mens. Cardápio Mensal"
  TabSheet* tshMes = nullptr;
  DBMemo* dbmCardaMes = nullptr;

  // tab "Efetivos"
  TabSheet* tshImpoEfet = nullptr;
  ScrollBox* scbImpoEfet = nullptr;
  GroupBox* grbLayout = nullptr;
  Label* lblLayout = nullptr;
  // Works on the branch record through dtsParamPlaneja.
  DBEdit* dbeLayout = nullptr;
  Label* lblLegenda1 = nullptr;
  Label* lblLegenda2 = nullptr;
  Label* lblLegenda3 = nullptr;
  Label* lblLegenda4 = nullptr;
  Label* lblLegenda5 = nullptr;
  Label* lblLegenda6 = nullptr;
  Label* lblLegenda7 = nullptr;
  DBCheckBox* dckEfetCardia = nullptr;
  DBCheckBox* dckPerEfetRetPla = nullptr;
  DBCheckBox* dckBlqEfeDiaFech = nullptr;
  Label* lblDiaAntdtProc = nullptr;
  DBEdit* dbeDiaAntDtProc = nullptr;
  DBCheckBox* dckPerEfetAposDtProc = nullptr;

  // tab "Requisição em TXT"
  TabSheet* tshRequisicao = nullptr;
  ScrollBox* scbRequisicao = nullptr;
  GroupBox* grbNmArquivo = nullptr;
  Label* lblArqLayout = nullptr;
  // Attached to dtsParamGeral, so it edits the general record, whereas dbeLayout on the tab before
  // it edits the branch record.
  DBEdit* dbeArquivo = nullptr;
  Label* lblArqLegenda1 = nullptr;
  Label* lblArqLegenda2 = nullptr;
  Label* lblArqLegenda3 = nullptr;
  Label* lblArqLegenda4 = nullptr;
  Label* lblArqLegenda5 = nullptr;
  Label* lblArqLegenda6 = nullptr;
  Label* lblArqObs = nullptr;
  GroupBox* grbDiretorio = nullptr;
  // A MaskEdit without a data source: the directory typed here must be read and stored by code.
  MaskEdit* medDiretorio = nullptr;
  TBtnPesquisa* btpDiretorio = nullptr;

  // tab "Requisição/Retirada por Prato"
  TabSheet* tshReqPrat = nullptr;
  ScrollBox* scbReqPrat = nullptr;
  DBCheckBox* dckRequisicao = nullptr;
  GroupBox* grbConsFixo = nullptr;
  Label* lblTPConsFix = nullptr;
  // One of four edits on this tab attached again to dtsParamPlaneja: dbeTPConsFix, dbePratConsFix,
  // dbeTPConsPerc and dbePratConsPerc.
  DBEdit* dbeTPConsFix = nullptr;
  TBtnPesquisa* btpTPConsFix = nullptr;
  Edit* edtTPConsFix = nullptr;
  Label* lblPratConsFix = nullptr;
  DBEdit* dbePratConsFix = nullptr;
  TBtnPesquisa* btpPratConsFix = nullptr;
  Edit* edtPratConsFix = nullptr;
  Panel* panTpCardFix = nullptr;
  Label* lblTipoCardFix = nullptr;
  // Not among the edits Atualiza_DataSources attaches, and neither is dbeTipoCardPer; their
  // binding has to come from elsewhere.
  DBEdit* dbeTipoCardFix = nullptr;
  TBtnPesquisa* btpTipoCardFix = nullptr;
  Edit* edtTipoCardFix = nullptr;
  GroupBox* grbConsPerc = nullptr;
  Label* lblTPConsPerc = nullptr;
  DBEdit* dbeTPConsPerc = nullptr;
  TBtnPesquisa* btpTPConsPerc = nullptr;
  Edit* edtTPConsPerc = nullptr;
  Label* lblPratConsPerc = nullptr;
  DBEdit* dbePratConsPerc = nullptr;
  TBtnPesquisa* btpPratConsPerc = nullptr;
  Edit* edtPratConsPerc = nullptr;
  // The card-type members of this group end in Per, while the others end in Perc.
  Panel* panTpCardPer = nullptr;
  Label* lblTipoCardPer = nullptr;
  DBEdit* dbeTipoCardPer = nullptr;
  TBtnPesquisa* btpTipoCardPer = nullptr;
  Edit* edtTipoCardPer = nullptr;
  DBRadioGroup* rgpRateioRetGer = nullptr;
  DBCheckBox* dckSaldoEstRG = nullptr;

  // tab "Configuração do Prato"
  TabSheet* tshConfigPrato = nullptr;
  ScrollBox* scbConfigPrato = nullptr;
  GroupBox* grbCamposReceita = nullptr;
  DBCheckBox* dcbApreProd = nullptr;
  DBCheckBox* dcbGanhoCocc = nullptr;
  DBCheckBox* dcbAprovCocc = nullptr;
  DBCheckBox* dcbPerdaLimp = nullptr;
  // Prefix dbc here, dcb on its neighbours; both are DBCheckBox.
  DBCheckBox* dbcAprovLimp = nullptr;
  DBCheckBox* dcbTempPrep = nullptr;
  DBCheckBox* dcbReqParaComple = nullptr;
  // The name says nothing about the option, so the field it is bound to is the only guide to its
  // meaning.
  DBCheckBox* DBCheckBox1 = nullptr;
  DBCheckBox* dcbDegelo = nullptr;
  DBRadioGroup* drgAtuQtReceita = nullptr;
  GroupBox* grbRecRevisadas = nullptr;
  DBCheckBox* dckBloAltReLo = nullptr;
  Label* lblBloqProd = nullptr;

  // tab "Dados para Transporte"
  TabSheet* tshDadosTransp = nullptr;
  ScrollBox* scbDadosTransp = nullptr;
  Label* lblPeMinCont = nullptr;
  DBEdit* dbePeMinCont = nullptr;
  Label* lblPercent = nullptr;
  GroupBox* grbQtdAmostra = nullptr;
  DBGrid* dbgUnidMedidaFili = nullptr;

  // tab "Elaboração do Cardápio"
  TabSheet* tshElCardapio = nullptr;
  ScrollBox* scbElCardapio = nullptr;
  GroupBox* grbMontCard = nullptr;
  // A DBComboBox despite the cbb prefix that the plain combo boxes on this tab also carry, and
  // with a lower-case m after it.
  DBComboBox* cbbmontCard = nullptr;
  GroupBox* grbTipoCusto = nullptr;
  Label* lblPlanejado = nullptr;
  ComboBox* cbbTipoCust = nullptr;
  Label* lblRealizado = nullptr;
  ComboBox* cbbTipoCustReal = nullptr;
  CheckBox* chkCusto = nullptr;
  RadioButton* rbtRefer = nullptr;
  RadioButton* rbtReferCard = nullptr;
  GroupBox* grbServPratEquiv = nullptr;
  DBGrid* dbgServPratEqv = nullptr;

  // tab "Cálculo do Consumo Planejado"
  TabSheet* tshCalcConsPlan = nullptr;
  ScrollBox* scbCalcConsPlan = nullptr;
  Label* lblPorcAcres = nullptr;
  DBEdit* dbePorcAcres = nullptr;
  GroupBox* grbProdNAlter = nullptr;
  DBGrid* dbgProdNAlter = nullptr;

  // tab "Produção e Distribuição"
  TabSheet* tshProducaoDistribucao = nullptr;
  ScrollBox* scbProducaoDistribucao = nullptr;
  GroupBox* grbValidProdAcab = nullptr;
  // The three spin edits of this tab are not data-bound, so their numbers have to be copied to and
  // from the records by code.
  SpinEdit* speDias = nullptr;
  Label* lblDias = nullptr;
  GroupBox* grbDistrRefeicao = nullptr;
  GroupBox* grbTipoOper = nullptr;
  Label* lblSaiTipoOper = nullptr;
  DBEdit* dbeCdSaiTipoOper = nullptr;
  TBtnPesquisa* btnPesqSaiTipoOper = nullptr;
  Edit* edtNmSaiTipoOper = nullptr;
  Label* lblEntTipoOper = nullptr;
  DBEdit* dbeCdEntTipoOper = nullptr;
  TBtnPesquisa* btnPesqEntTipoOper = nullptr;
  Edit* edtNmEntTipoOper = nullptr;
  GroupBox* grbValidCookchill = nullptr;
  SpinEdit* speDiasCong = nullptr;
  Label* lblDiasCong = nullptr;
  SpinEdit* speDiasResf = nullptr;
  Label* lblDiasResf = nullptr;

  // menus
  MenuItem* mnuGeral = nullptr;
  // The items of the tabs work in both directions: a click goes through vaiPara, and a tab change
  // by any route sets the check marks again from the active sheet, as long as the tab object
  // returns its item from itemMenu.
  MenuItem* mnuCardapio = nullptr;
  MenuItem* mnuCalNDPCAL = nullptr;
  // Opens tshSinSafra. The tab called tshSafra belongs to mnuSafCard, so the two are easy to
  // confuse.
  MenuItem* mnuSafra = nullptr;
  MenuItem* mnuGrupoOperador = nullptr;
  MenuItem* mnuAvisos = nullptr;
  MenuItem* mnuAvaliacaoVet = nullptr;
  // Its check mark, like that of mnuGeral, follows the outer page and is set in pgcPadraoChange.
  MenuItem* mnuFilial = nullptr;
  MenuItem* mnuPlaneja = nullptr;
  MenuItem* mnuSafCard = nullptr;
  // Opens tshRISL; item and tab do not share a name.
  MenuItem* mnuMetas = nullptr;
  // The three message items also differ from their tabs in name: they open tshDia, tshSemana and
  // tshMes.
  MenuItem* mnuMsgDiario = nullptr;
  MenuItem* mnuMsgSemanal = nullptr;
  MenuItem* mnuMsgMensal = nullptr;
  MenuItem* mnuImpoEfet = nullptr;
  MenuItem* mnuRequisicao = nullptr;
  MenuItem* mnuReqPrat = nullptr;
  MenuItem* mnuConfigPrato = nullptr;
  MenuItem* mnuDadosTransp = nullptr;
  MenuItem* mnuElaboraCard = nullptr;
  MenuItem* mnuCalcConsPlan = nullptr;
  MenuItem* mnuSeparadorExp = nullptr;
  MenuItem* mnuExpParam = nullptr;

  // message table, connections, colour dialog
  TMessages* msgCalcNutr = nullptr;
  // Carries the GetConsumo call made when a branch is entered. This connection and the two below
  // get a sessionTab callback in ligaHistorico; another connection would have to be added to that
  // loop for its calls to declare the user's tab.
  TNetConnection* netParamPla = nullptr;
  TNetConnection* netCustProd = nullptr;
  TNetConnection* netEstoque = nullptr;
  ColorDialog* cldPlanejamento = nullptr;

  // client data sets
  ClientDataSet* cdsParamPlaneja = nullptr;
  // The general record. dtsPadrao is pointed at it when the user leaves page "Filial" from the
  // tshRISL tab.
  ClientDataSet* cdsParamGeral = nullptr;
  ClientDataSet* cdsNDPCal = nullptr;
  ClientDataSet* cdsSinaSafra = nullptr;
  // No data source below carries its name, and the same is true of the other Aux and Vd data sets
  // in this list.
  ClientDataSet* cdsSinaSafraAux = nullptr;
  ClientDataSet* cdsPesqFaixaSS = nullptr;
  ClientDataSet* cdsAltRecLoc = nullptr;
  ClientDataSet* cdsAutGrupOp = nullptr;
  ClientDataSet* cdsAutRecCus = nullptr;
  ClientDataSet* cdsAltLibCard = nullptr;
  ClientDataSet* cdsCustoPadrao = nullptr;
  ClientDataSet* cdsCardDescentr = nullptr;
  ClientDataSet* cdsSubsPrato = nullptr;
  ClientDataSet* cdsAutAlterCard = nullptr;
  ClientDataSet* cdsVdCdGrupOper = nullptr;
  ClientDataSet* cdsMensAprovCard = nullptr;
  ClientDataSet* cdsVdMensAprov = nullptr;
  ClientDataSet* cdsMsgCardBloq = nullptr;
  ClientDataSet* cdsAvaliacaoVet = nullptr;
  ClientDataSet* cdsGrupServ = nullptr;
  ClientDataSet* cdsAgrupProd = nullptr;
  ClientDataSet* cdsTipoCusto = nullptr;
  ClientDataSet* cdsNmIndice = nullptr;
  ClientDataSet* cdsServico = nullptr;
  ClientDataSet* cdsTipoOper = nullptr;
  // Filled from the GetConsumo result for the current branch, but only when Vindmar::ModuFili() is
  // false; otherwise entering a branch leaves it untouched.
  ClientDataSet* cdsConsumo = nullptr;
  ClientDataSet* cdsAuxConsumo = nullptr;
  ClientDataSet* cdsLibCard = nullptr;
  ClientDataSet* cdsAuxLibCard = nullptr;
  ClientDataSet* cdsUtilRetiMere = nullptr;
  ClientDataSet* cdsCentRetiMere = nullptr;
  ClientDataSet* cdsTipoReti = nullptr;
  ClientDataSet* cdsCustMaxMinCard = nullptr;
  ClientDataSet* cdsTipoCustoDef = nullptr;
  ClientDataSet* cdsMetaRISL = nullptr;
  ClientDataSet* cdsMetaRISLAux = nullptr;
  ClientDataSet* cdsGrTipoPrRI = nullptr;
  ClientDataSet* cdsGrTipoPrSL = nullptr;
  ClientDataSet* cdsPesoMetaRISL = nullptr;
  ClientDataSet* cdsDiretorio = nullptr;
  ClientDataSet* cdsServPratEquiv = nullptr;
  ClientDataSet* cdsIdComCusPerc = nullptr;
  ClientDataSet* cdsProdNAlt = nullptr;
  ClientDataSet* cdsPercAcres = nullptr;
  ClientDataSet* cdsUnidMedidaFili = nullptr;
  ClientDataSet* cdsParamTabelas = nullptr;

  // lookup queries
  TADOIBQuery* qryNutriente = nullptr;
  TADOIBQuery* qryGrupOperServ = nullptr;
  // Reopened for each branch entry with P_CDFILIAL set to the adjusted code and P_TCDFILIAL to
  // "N". An empty result means the branch is refused, and so does "S" in IDCNTRRESC.
  TADOIBQuery* qryFilial = nullptr;
  TADOIBQuery* qryProduto = nullptr;
  TADOIBQuery* qryValidProd = nullptr;
  TADOIBQuery* qryTipoPrat = nullptr;
  TADOIBQuery* qryPrato = nullptr;
  TADOIBQuery* qryVdPrato = nullptr;
  TADOIBQuery* qryAuxPrat = nullptr;
  TADOIBQuery* qryTipoCard = nullptr;
  TADOIBQuery* qryCentral = nullptr;

  // data sources
  DataSource* dtsParamPlaneja = nullptr;
  // Source of dbeCdCarboi, dbeCdProteinas and dbeArquivo after every page or tab change.
  DataSource* dtsParamGeral = nullptr;
  DataSource* dtsNDPCal = nullptr;
  DataSource* dtsSinaSafra = nullptr;
  DataSource* dtsAltRecLoc = nullptr;
  DataSource* dtsAutGrupOp = nullptr;
  DataSource* dtsAutRecCus = nullptr;
  DataSource* dtsAltLibCard = nullptr;
  DataSource* dtsCustoPadrao = nullptr;
  DataSource* dtsCardDescentr = nullptr;
  DataSource* dtsSubsPrato = nullptr;
  DataSource* dtsAutAlterCard = nullptr;
  DataSource* dtsMensAprovCard = nullptr;
  DataSource* dtsMsgCardBloq = nullptr;
  DataSource* dtsAvaliacaoVet = nullptr;
  DataSource* dtsGrupServ = nullptr;
  DataSource* dtsAgrupProd = nullptr;
  DataSource* dtsServico = nullptr;
  DataSource* dtsTipoOper = nullptr;
  DataSource* dtsConsumo = nullptr;
  DataSource* dtsLibCard = nullptr;
  DataSource* dtsUtilRetiMere = nullptr;
  DataSource* dtsCustMaxMinCard = nullptr;
  DataSource* dtsMetaRISL = nullptr;
  DataSource* dtsGrTipoPrRI = nullptr;
  DataSource* dtsGrTipoPrSL = nullptr;
  DataSource* dtsPesoMetaRISL = nullptr;
  DataSource* dtsServPratEquiv = nullptr;
  DataSource* dtsIdComCusPerc = nullptr;
  DataSource* dtsProdNAlt = nullptr;
  DataSource* dtsPercAcres = nullptr;
  DataSource* dtsUnidMedidaFili = nullptr;
  // From here on the data sources share their names with the lookup queries above instead of with
  // client data sets. qryValidProd, qryVdPrato, qryAuxPrat and qryCentral have no counterpart
  // here.
  DataSource* dtsNutriente = nullptr;
  DataSource* dtsGrupOperServ = nullptr;
  DataSource* dtsFilial = nullptr;
  DataSource* dtsProduto = nullptr;
  DataSource* dtsTipoPrat = nullptr;
  DataSource* dtsPrato = nullptr;
  DataSource* dtsTipoCard = nullptr;
};

}  // namespace pp
