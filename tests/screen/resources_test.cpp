// Both forms load from their resources with every component the screen's
// documentation names, each of its class, and every message key resolves to
// its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "db/connection.h"
#include "export/Cli_pla01901.h"
#include "forms/application.h"
#include "forms/checklistbox.h"
#include "forms/db/db_controls.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/resource/embedded.h"
#include "forms/resource/message_table.h"
#include "forms/resource/typed_access.h"
#include "forms/scripted_services.h"
#include "host/btn_pesquisa.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "module/tela_param_pla.h"
#include "resources/resource_files.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/schema.h"
#include "shell/Cli_pla01900.h"
#include "test_database.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

// One expected component as a pair of texts. Both members point at string literals, so the tables
// below own nothing and can be copied or scanned freely.
struct Named {
  // Passed unchanged to `resource::findNamed`, so it must be spelled as in the form resource,
  // including rows that start with a capital such as `BtnGordSat`.
  const char* name;
  // The class name that the loaded component reports through `className()`. Besides the load
  // check, the text "TClientDataSet" here selects the rows that
  // `EveryDataSetDeclaresTheFieldsOfItsPacket` must cover.
  const char* className;
};

// This table has two users. `expectComponents` looks up each row in the loaded form, and
// `EveryDataSetDeclaresTheFieldsOfItsPacket` collects the rows of class TClientDataSet and demands
// exactly one packet case for each. Adding, renaming or removing a data set here therefore needs
// the same change in that test's `cases`. The check runs from the table to the form, so a
// component of the form that has no row is not reported.
const Named kParamPlaComponents[] = {
    {"lblCodTela", "TLabel"},
    {"panMenu", "TPanel"},
    {"sbtExpParam", "TSpeedButton"},
    {"pgcPadrao", "TPageControl"},
    {"tshPadrao", "TTabSheet"},
    {"pgcPlanejGeral", "TPageControl"},
    {"tshCardapio", "TTabSheet"},
    {"dbeCdCarboi", "TDBEdit"},
    {"sbtCarboi", "TBtnPesquisa"},
    {"edtCarboi", "TEdit"},
    {"dbeCdAlcool", "TDBEdit"},
    {"sbtPesqAlcool", "TBtnPesquisa"},
    {"edtAlcool", "TEdit"},
    {"dbeCdLipidios", "TDBEdit"},
    {"sbtPesqLipid", "TBtnPesquisa"},
    {"edtLipidios", "TEdit"},
    {"dbeAcidGraxo", "TDBEdit"},
    {"btnAcidGraxo", "TBtnPesquisa"},
    {"edtAcidGraxo", "TEdit"},
    {"dbeCalorias", "TDBEdit"},
    {"btnCalorias", "TBtnPesquisa"},
    {"edtCalorias", "TEdit"},
    {"dbeSodio", "TDBEdit"},
    {"btnSodio", "TBtnPesquisa"},
    {"edtSodio", "TEdit"},
    {"dbeCdProteinas", "TDBEdit"},
    {"sbtProteinas", "TBtnPesquisa"},
    {"edtProteinas", "TEdit"},
    {"dbeCdProtVeg", "TDBEdit"},
    {"sbtProtVeg", "TBtnPesquisa"},
    {"edtProtVeg", "TEdit"},
    {"dbeCdProtAni", "TDBEdit"},
    {"sbtProtAni", "TBtnPesquisa"},
    {"edtProtAni", "TEdit"},
    {"dbeAcucar", "TDBEdit"},
    {"btnAcucar", "TBtnPesquisa"},
    {"edtAcucar", "TEdit"},
    {"dbeFibras", "TDBEdit"},
    {"btnFibras", "TBtnPesquisa"},
    {"edtFibras", "TEdit"},
    {"dbeGordSat", "TDBEdit"},
    {"BtnGordSat", "TBtnPesquisa"},
    {"edtGordSat", "TEdit"},
    {"chbBloqEfet", "TDBCheckBox"},
    {"chbConsMin", "TDBCheckBox"},
    {"grbComens", "TGroupBox"},
    {"chbComens", "TDBCheckBox"},
    {"chbConsRecRevisada", "TDBCheckBox"},
    {"chbPermIncPra", "TDBCheckBox"},
    {"chbOcultRecInatOpeFi", "TDBCheckBox"},
    {"dbeBloqAlt", "TDBEdit"},
    {"chbBloPratLoc", "TDBCheckBox"},
    {"chbBloPratPadLoc", "TDBCheckBox"},
    {"chbPesqPrat", "TDBCheckBox"},
    {"chbPesqComplProd", "TDBCheckBox"},
    {"grbCorCard", "TGroupBox"},
    {"chbCorCard", "TDBCheckBox"},
    {"dbeAgrupProd", "TDBEdit"},
    {"btnPesqAgrupProd", "TBtnPesquisa"},
    {"edtNmAgrupProd", "TEdit"},
    {"chbJustAltComens", "TDBCheckBox"},
    {"dbeHistCard", "TDBEdit"},
    {"chbPermiteCentralPrato", "TDBCheckBox"},
    {"tshNDPCAL", "TTabSheet"},
    {"dbgFatCalc", "TDBGrid"},
    {"tshSinSafra", "TTabSheet"},
    {"dbgSinalizadores", "TDBGrid"},
    {"tshGrupoOperador", "TTabSheet"},
    {"grbGrupOperServ", "TGroupBox"},
    {"dbeCdGrupOperServ", "TDBEdit"},
    {"btpGrupOperServ", "TBtnPesquisa"},
    {"edtNmGrupOperServ", "TEdit"},
    {"grbGrupOperExtr", "TGroupBox"},
    {"dbeCdGrupOperExtr", "TDBEdit"},
    {"btpGrupOperExtr", "TBtnPesquisa"},
    {"edtNmGrupOperExtr", "TEdit"},
    {"grbGrupOperRepa", "TGroupBox"},
    {"dbeCdGrupOperRepa", "TDBEdit"},
    {"btpCdGrupOperRepa", "TBtnPesquisa"},
    {"edtNmGrupOperRepa", "TEdit"},
    {"grbAltRecLoc", "TGroupBox"},
    {"dbeAltRecLoc", "TDBEdit"},
    {"btpAltRecLoc", "TBtnPesquisa"},
    {"edtAltRecLoc", "TEdit"},
    {"grbGrOpRefCus", "TGroupBox"},
    {"dbeGrOpRefCus", "TDBEdit"},
    {"btpGrOpRefCus", "TBtnPesquisa"},
    {"edtNmGrOpRefCus", "TEdit"},
    {"grbGrOpRecCus", "TGroupBox"},
    {"dbeGrOpRecCus", "TDBEdit"},
    {"btpGrOpRecCus", "TBtnPesquisa"},
    {"edtGrOpRecCus", "TEdit"},
    {"grbAltLibCard", "TGroupBox"},
    {"dbeAltLibCard", "TDBEdit"},
    {"btnLibCard", "TBtnPesquisa"},
    {"edtAltLibCard", "TEdit"},
    {"grbCustoPadrao", "TGroupBox"},
    {"dbeCustoPadrao", "TDBEdit"},
    {"btnCustoPadrao", "TBtnPesquisa"},
    {"edtCustoPadrao", "TEdit"},
    {"grbCardDescentr", "TGroupBox"},
    {"dbeCardDescentr", "TDBEdit"},
    {"btpCardDescentr", "TBtnPesquisa"},
    {"edtCardDescentr", "TEdit"},
    {"grbSubsPrato", "TGroupBox"},
    {"dbeSubsPrato", "TDBEdit"},
    {"btpSubsPrato", "TBtnPesquisa"},
    {"edtSubsPrato", "TEdit"},
    {"grbAltCard", "TGroupBox"},
    {"dbgAltCard", "TDBGrid"},
    {"grbAutAlter", "TGroupBox"},
    {"clbAutAlter", "TCheckListBox"},
    {"tshMsgAviso", "TTabSheet"},
    {"dbgMsgAviso", "TDBGrid"},
    {"pnlMsgCardBloq", "TPanel"},
    {"dbeMsgCardBloq", "TDBEdit"},
    {"tshAvaliacaoVet", "TTabSheet"},
    {"dbgAvaliacaoVet", "TDBGrid"},
    {"tshFilial", "TTabSheet"},
    {"panFiltro", "TPanel"},
    {"lblFilial", "TLabel"},
    {"medCdFilial", "TMaskEdit"},
    {"sbtFilial", "TBtnPesquisa"},
    {"edtNmFilial", "TEdit"},
    {"pgcPlanejFili", "TPageControl"},
    {"tshPlanejamento", "TTabSheet"},
    {"grbRequisicoes", "TGroupBox"},
    {"cbbTpRetiPadr", "TComboBox"},
    {"dckIdCarDifReti", "TDBCheckBox"},
    {"grbNutriRel", "TGroupBox"},
    {"dbeCdNutriente1", "TDBEdit"},
    {"sbtPesqNutri1", "TBtnPesquisa"},
    {"edtNmNutriente1", "TEdit"},
    {"dbeCdNutriente2", "TDBEdit"},
    {"sbyPesqNutri2", "TBtnPesquisa"},
    {"edtNmNutriente2", "TEdit"},
    {"dbeCdNutriente3", "TDBEdit"},
    {"BtnPesqNutri3", "TBtnPesquisa"},
    {"edtNmNutriente3", "TEdit"},
    {"dbeCdNutriente4", "TDBEdit"},
    {"BtnPesqNutri4", "TBtnPesquisa"},
    {"edtNmNutriente4", "TEdit"},
    {"cbbComensais", "TComboBox"},
    {"dckZeroCusto", "TDBCheckBox"},
    {"dckBloqCar", "TDBCheckBox"},
    {"dckGrupPratCard", "TDBCheckBox"},
    {"dckCusPadCar", "TDBCheckBox"},
    {"dckCompCust", "TDBCheckBox"},
    {"dckSomaComest", "TDBCheckBox"},
    {"grbCalcNecesCmp", "TGroupBox"},
    {"dckVerifCustCalc", "TDBCheckBox"},
    {"lblTipoCustoCmp", "TLabel"},
    {"cbbTipoCustoCmp", "TComboBox"},
    {"lblIndiceCust", "TLabel"},
    {"dbeIndiceCust", "TDBEdit"},
    {"dckProdRetiMereBaseInve", "TDBCheckBox"},
    {"dckUtilRetiMereBaseInve", "TDBCheckBox"},
    {"nbkServico", "TNotebook"},
    {"grbConsumo", "TGroupBox"},
    {"dbgConsumo", "TDBGrid"},
    {"grbServRetirada", "TGroupBox"},
    {"dbeServReti", "TDBEdit"},
    {"btnServReti", "TBtnPesquisa"},
    {"edtServReti", "TEdit"},
    {"dckCopiaServ", "TDBCheckBox"},
    {"dckBloqNecCompServNaAprov", "TDBCheckBox"},
    {"dckEnvMailLib", "TDBCheckBox"},
    {"grbRestrContrato", "TGroupBox"},
    {"dckRestrAprov", "TDBCheckBox"},
    {"dckRestrCard", "TDBCheckBox"},
    {"imgCheck", "TImage"},
    {"imgUncheck", "TImage"},
    {"tshSafra", "TTabSheet"},
    {"grbCorSafra", "TGroupBox"},
    {"pnlSafra", "TPanel"},
    {"pnlInicFinSafra", "TPanel"},
    {"pnlEntreSafra", "TPanel"},
    {"grbCorLinhaCar", "TGroupBox"},
    {"pnlCorNAlte", "TPanel"},
    {"pnlCorFeriado", "TPanel"},
    {"pnlCorCardEsp", "TPanel"},
    {"pnlCorCardRev", "TPanel"},
    {"grbConsProd", "TGroupBox"},
    {"chbMatPrima", "TCheckBox"},
    {"chbConsFixo", "TCheckBox"},
    {"chbConsPerCa", "TCheckBox"},
    {"chbAltComCardAlt", "TDBCheckBox"},
    {"grbCustoMaxMin", "TGroupBox"},
    {"dbeCustCardMin", "TDBEdit"},
    {"dbeCustCardMax", "TDBEdit"},
    {"cbbTipoCustoCard", "TComboBox"},
    {"chbBlqFechCard", "TCheckBox"},
    {"lblBloqFechCard", "TLabel"},
    {"grbCardDescent", "TGroupBox"},
    {"scbCardDescent", "TScrollBox"},
    {"dbgCardDescent", "TDBGrid"},
    {"tshRISL", "TTabSheet"},
    {"scbMetas", "TScrollBox"},
    {"pnlMetas", "TPanel"},
    {"grbMetaMensal", "TGroupBox"},
    {"dbgMetas", "TDBGrid"},
    {"pnlPesoPorcRISL", "TPanel"},
    {"grbRestoIngesta", "TGroupBox"},
    {"dbePesoPorcRI", "TDBEdit"},
    {"dbePesoMetaRI", "TDBEdit"},
    {"grbGrTipoPrRi", "TGroupBox"},
    {"dbgGrTipoPrRi", "TDBGrid"},
    {"grbSobraLimpa", "TGroupBox"},
    {"dbePesoPorcSL", "TDBEdit"},
    {"dbePesoMetaSL", "TDBEdit"},
    {"grbGrTipoPrSl", "TGroupBox"},
    {"dbgGrTipoPrSl", "TDBGrid"},
    {"tshDia", "TTabSheet"},
    {"dbmCardaDia", "TDBMemo"},
    {"tshSemana", "TTabSheet"},
    {"dbmCardaSem", "TDBMemo"},
    {"tshMes", "TTabSheet"},
    {"dbmCardaMes", "TDBMemo"},
    {"tshImpoEfet", "TTabSheet"},
    {"dbeLayout", "TDBEdit"},
    {"dckEfetCardia", "TDBCheckBox"},
    {"dckPerEfetRetPla", "TDBCheckBox"},
    {"dckBlqEfeDiaFech", "TDBCheckBox"},
    {"lblDiaAntdtProc", "TLabel"},
    {"dbeDiaAntDtProc", "TDBEdit"},
    {"dckPerEfetAposDtProc", "TDBCheckBox"},
    {"tshRequisicao", "TTabSheet"},
    {"dbeArquivo", "TDBEdit"},
    {"medDiretorio", "TMaskEdit"},
    {"btpDiretorio", "TBtnPesquisa"},
    {"tshReqPrat", "TTabSheet"},
    {"dckRequisicao", "TDBCheckBox"},
    {"grbConsFixo", "TGroupBox"},
    {"lblTPConsFix", "TLabel"},
    {"dbeTPConsFix", "TDBEdit"},
    {"btpTPConsFix", "TBtnPesquisa"},
    {"edtTPConsFix", "TEdit"},
    {"lblPratConsFix", "TLabel"},
    {"dbePratConsFix", "TDBEdit"},
    {"btpPratConsFix", "TBtnPesquisa"},
    {"edtPratConsFix", "TEdit"},
    {"panTpCardFix", "TPanel"},
    {"lblTipoCardFix", "TLabel"},
    {"dbeTipoCardFix", "TDBEdit"},
    {"btpTipoCardFix", "TBtnPesquisa"},
    {"edtTipoCardFix", "TEdit"},
    {"grbConsPerc", "TGroupBox"},
    {"lblTPConsPerc", "TLabel"},
    {"dbeTPConsPerc", "TDBEdit"},
    {"btpTPConsPerc", "TBtnPesquisa"},
    {"edtTPConsPerc", "TEdit"},
    {"lblPratConsPerc", "TLabel"},
    {"dbePratConsPerc", "TDBEdit"},
    {"btpPratConsPerc", "TBtnPesquisa"},
    {"edtPratConsPerc", "TEdit"},
    {"panTpCardPer", "TPanel"},
    {"lblTipoCardPer", "TLabel"},
    {"dbeTipoCardPer", "TDBEdit"},
    {"btpTipoCardPer", "TBtnPesquisa"},
    {"edtTipoCardPer", "TEdit"},
    {"rgpRateioRetGer", "TDBRadioGroup"},
    {"dckSaldoEstRG", "TDBCheckBox"},
    {"tshConfigPrato", "TTabSheet"},
    {"dcbApreProd", "TDBCheckBox"},
    {"dcbGanhoCocc", "TDBCheckBox"},
    {"dcbAprovCocc", "TDBCheckBox"},
    {"dcbPerdaLimp", "TDBCheckBox"},
    {"dbcAprovLimp", "TDBCheckBox"},
    {"dcbTempPrep", "TDBCheckBox"},
    {"dcbReqParaComple", "TDBCheckBox"},
    {"DBCheckBox1", "TDBCheckBox"},
    {"dcbDegelo", "TDBCheckBox"},
    {"drgAtuQtReceita", "TDBRadioGroup"},
    {"dckBloAltReLo", "TDBCheckBox"},
    {"lblBloqProd", "TLabel"},
    {"tshDadosTransp", "TTabSheet"},
    {"lblPeMinCont", "TLabel"},
    {"dbePeMinCont", "TDBEdit"},
    {"lblPercent", "TLabel"},
    {"dbgUnidMedidaFili", "TDBGrid"},
    {"tshElCardapio", "TTabSheet"},
    {"cbbmontCard", "TDBComboBox"},
    {"cbbTipoCust", "TComboBox"},
    {"cbbTipoCustReal", "TComboBox"},
    {"chkCusto", "TCheckBox"},
    {"rbtRefer", "TRadioButton"},
    {"rbtReferCard", "TRadioButton"},
    {"dbgServPratEqv", "TDBGrid"},
    {"tshCalcConsPlan", "TTabSheet"},
    {"dbePorcAcres", "TDBEdit"},
    {"dbgProdNAlter", "TDBGrid"},
    {"tshProducaoDistribucao", "TTabSheet"},
    {"speDias", "TSpinEdit"},
    {"dbeCdSaiTipoOper", "TDBEdit"},
    {"btnPesqSaiTipoOper", "TBtnPesquisa"},
    {"edtNmSaiTipoOper", "TEdit"},
    {"dbeCdEntTipoOper", "TDBEdit"},
    {"btnPesqEntTipoOper", "TBtnPesquisa"},
    {"edtNmEntTipoOper", "TEdit"},
    {"speDiasCong", "TSpinEdit"},
    {"speDiasResf", "TSpinEdit"},
    {"mnuGeral", "TMenuItem"},
    {"mnuCardapio", "TMenuItem"},
    {"mnuCalNDPCAL", "TMenuItem"},
    {"mnuSafra", "TMenuItem"},
    {"mnuGrupoOperador", "TMenuItem"},
    {"mnuAvisos", "TMenuItem"},
    {"mnuAvaliacaoVet", "TMenuItem"},
    {"mnuFilial", "TMenuItem"},
    {"mnuPlaneja", "TMenuItem"},
    {"mnuSafCard", "TMenuItem"},
    {"mnuMetas", "TMenuItem"},
    {"mnuMsgDiario", "TMenuItem"},
    {"mnuMsgSemanal", "TMenuItem"},
    {"mnuMsgMensal", "TMenuItem"},
    {"mnuImpoEfet", "TMenuItem"},
    {"mnuRequisicao", "TMenuItem"},
    {"mnuReqPrat", "TMenuItem"},
    {"mnuConfigPrato", "TMenuItem"},
    {"mnuDadosTransp", "TMenuItem"},
    {"mnuElaboraCard", "TMenuItem"},
    {"mnuCalcConsPlan", "TMenuItem"},
    {"mnuExpParam", "TMenuItem"},
    {"msgPadrao", "TMessages"},
    {"msgCalcNutr", "TMessages"},
    {"netParamPla", "TNetConnection"},
    {"netCustProd", "TNetConnection"},
    {"netEstoque", "TNetConnection"},
    {"cldPlanejamento", "TColorDialog"},
    {"cdsParamPlaneja", "TClientDataSet"},
    {"cdsParamGeral", "TClientDataSet"},
    {"cdsNDPCal", "TClientDataSet"},
    {"cdsSinaSafra", "TClientDataSet"},
    {"cdsSinaSafraAux", "TClientDataSet"},
    {"cdsPesqFaixaSS", "TClientDataSet"},
    {"cdsAltRecLoc", "TClientDataSet"},
    {"cdsAutGrupOp", "TClientDataSet"},
    {"cdsAutRecCus", "TClientDataSet"},
    {"cdsAltLibCard", "TClientDataSet"},
    {"cdsCustoPadrao", "TClientDataSet"},
    {"cdsCardDescentr", "TClientDataSet"},
    {"cdsSubsPrato", "TClientDataSet"},
    {"cdsAutAlterCard", "TClientDataSet"},
    {"cdsVdCdGrupOper", "TClientDataSet"},
    {"cdsMensAprovCard", "TClientDataSet"},
    {"cdsVdMensAprov", "TClientDataSet"},
    {"cdsMsgCardBloq", "TClientDataSet"},
    {"cdsAvaliacaoVet", "TClientDataSet"},
    {"cdsGrupServ", "TClientDataSet"},
    {"cdsAgrupProd", "TClientDataSet"},
    {"cdsTipoCusto", "TClientDataSet"},
    {"cdsNmIndice", "TClientDataSet"},
    {"cdsServico", "TClientDataSet"},
    {"cdsTipoOper", "TClientDataSet"},
    {"cdsConsumo", "TClientDataSet"},
    {"cdsAuxConsumo", "TClientDataSet"},
    {"cdsLibCard", "TClientDataSet"},
    {"cdsAuxLibCard", "TClientDataSet"},
    {"cdsUtilRetiMere", "TClientDataSet"},
    {"cdsCentRetiMere", "TClientDataSet"},
    {"cdsTipoReti", "TClientDataSet"},
    {"cdsCustMaxMinCard", "TClientDataSet"},
    {"cdsTipoCustoDef", "TClientDataSet"},
    {"cdsMetaRISL", "TClientDataSet"},
    {"cdsMetaRISLAux", "TClientDataSet"},
    {"cdsGrTipoPrRI", "TClientDataSet"},
    {"cdsGrTipoPrSL", "TClientDataSet"},
    {"cdsPesoMetaRISL", "TClientDataSet"},
    {"cdsDiretorio", "TClientDataSet"},
    {"cdsServPratEquiv", "TClientDataSet"},
    {"cdsIdComCusPerc", "TClientDataSet"},
    {"cdsProdNAlt", "TClientDataSet"},
    {"cdsPercAcres", "TClientDataSet"},
    {"cdsUnidMedidaFili", "TClientDataSet"},
    {"cdsParamTabelas", "TClientDataSet"},
    {"qryNutriente", "TADOIBQuery"},
    {"qryGrupOperServ", "TADOIBQuery"},
    {"qryFilial", "TADOIBQuery"},
    {"qryProduto", "TADOIBQuery"},
    {"qryValidProd", "TADOIBQuery"},
    {"qryTipoPrat", "TADOIBQuery"},
    {"qryPrato", "TADOIBQuery"},
    {"qryVdPrato", "TADOIBQuery"},
    {"qryAuxPrat", "TADOIBQuery"},
    {"qryTipoCard", "TADOIBQuery"},
    {"qryCentral", "TADOIBQuery"},
    {"dtsParamPlaneja", "TDataSource"},
    {"dtsParamGeral", "TDataSource"},
    {"dtsNDPCal", "TDataSource"},
    {"dtsSinaSafra", "TDataSource"},
    {"dtsAltRecLoc", "TDataSource"},
    {"dtsAutGrupOp", "TDataSource"},
    {"dtsAutRecCus", "TDataSource"},
    {"dtsAltLibCard", "TDataSource"},
    {"dtsCustoPadrao", "TDataSource"},
    {"dtsCardDescentr", "TDataSource"},
    {"dtsSubsPrato", "TDataSource"},
    {"dtsAutAlterCard", "TDataSource"},
    {"dtsMensAprovCard", "TDataSource"},
    {"dtsMsgCardBloq", "TDataSource"},
    {"dtsAvaliacaoVet", "TDataSource"},
    {"dtsGrupServ", "TDataSource"},
    {"dtsAgrupProd", "TDataSource"},
    {"dtsServico", "TDataSource"},
    {"dtsTipoOper", "TDataSource"},
    {"dtsConsumo", "TDataSource"},
    {"dtsLibCard", "TDataSource"},
    {"dtsUtilRetiMere", "TDataSource"},
    {"dtsCustMaxMinCard", "TDataSource"},
    {"dtsMetaRISL", "TDataSource"},
    {"dtsGrTipoPrRI", "TDataSource"},
    {"dtsGrTipoPrSL", "TDataSource"},
    {"dtsPesoMetaRISL", "TDataSource"},
    {"dtsIdComCusPerc", "TDataSource"},
    {"dtsPercAcres", "TDataSource"},
    {"dtsUnidMedidaFili", "TDataSource"},
    {"dtsNutriente", "TDataSource"},
    {"dtsGrupOperServ", "TDataSource"},
    {"dtsFilial", "TDataSource"},
    {"dtsProduto", "TDataSource"},
    {"dtsTipoPrat", "TDataSource"},
    {"dtsPrato", "TDataSource"},
    {"dtsTipoCard", "TDataSource"},
};

// Names such as `msgPadrao`, `medCdFilial` and `dtsFilial` also stand in the main form's table.
// That causes no clash, because each lookup starts from the form handed to `expectComponents`. The
// group boxes of the dialog are looked up in `ListsIndexesAndExportCheckBoxesAsDeclared` instead,
// and the packet coverage check does not read this table.
const Named kExpParamComponents[] = {
    {"lblCodTela", "TLabel"},
    {"medCdFilial", "TMaskEdit"},
    {"btnFiliOrigem", "TBtnPesquisa"},
    {"edtNmFilial", "TEdit"},
    {"rbtTodosFili", "TRadioButton"},
    {"rbtListaFili", "TRadioButton"},
    {"btnFiliDest", "TBtnPesquisa"},
    {"chbPlanejamento", "TDBCheckBox"},
    {"chbSafraCard", "TDBCheckBox"},
    {"chbMetaRISL", "TDBCheckBox"},
    {"chbEfetivos", "TDBCheckBox"},
    {"chbMsgCardaDia", "TDBCheckBox"},
    {"chbMsgCardaSem", "TDBCheckBox"},
    {"chbMsgCardaMes", "TDBCheckBox"},
    {"chbReqRetPrat", "TDBCheckBox"},
    {"chbConfPrato", "TDBCheckBox"},
    {"chbDadosTrans", "TDBCheckBox"},
    {"chbCalcConsPla", "TDBCheckBox"},
    {"chbElCardapio", "TDBCheckBox"},
    {"chbProducaoDistribuicao", "TDBCheckBox"},
    {"msgPadrao", "TMessages"},
    {"netExpParam", "TNetConnection"},
    {"cdsParametros", "TClientDataSet"},
    {"dtsParametros", "TDataSource"},
    {"cdsPesqFilial", "TClientDataSet"},
    {"dtsFilial", "TDataSource"},
};

// One expected message: which table holds it, under which key, and the exact text.
struct Message {
  // Must be one of the resource names that `EveryQuotedMessageKeyResolvesToItsText` parses, since
  // the same text is the key into its map of tables. Any other name makes `tables.at` throw.
  const char* table;
  // Used exactly as written. Keys are not identifiers: "Grupo de Operador" contains spaces and
  // "IndiceCustPadr<>0" contains symbols.
  const char* key;
  // Compared in full, so case and punctuation count. GRUPO_NAO_CAD and GRUP_N_CAD, for example,
  // differ only in the capital letter of "Operadores".
  const char* text;
};

// Rows are checked one by one against the parsed tables, so their order carries no meaning here. A
// message that stands in a resource but has no row is not reported; add a row to have its text
// pinned.
const Message kMessages[] = {
    {resources::kParamPlaMessages, "lblBloqProd",
     "Exceto alterações nas quantidades ou substituições por produtos opcionais do mesmo grupo."},
    {resources::kParamPlaMessages, "SerRet", "Serviço para Retirada"},
    {resources::kParamPlaMessages, "SerRetAut", "Serviço para Retirada Automática"},
    {resources::kParamPlaMessages, "CARD_ALTE", "Cardápio Alterado na Filial"},
    {resources::kParamPlaMessages, "CARD_ESPE", "Cardápio Específico"},
    {resources::kParamPlaMessages, "REV_CARD_MAT", "Autorização Revisão de Cardápio na Matriz"},
    {resources::kParamPlaMessages, "as_duas",
     "Operação bloqueada! Estes parâmetros são atualizados pela filial padrão."},
    {resources::kParamPlaMessages, "Desf_Unid", "Desfazer todas alterações?"},
    {resources::kParamPlaMessages, "Diretorio_ArqReq_Inf", "Diretório do arquivo de requisição deve ser informado."},
    {resources::kParamPlaMessages, "Comensais", "Comensais"},
    {resources::kParamPlaMessages, "PerCons", "Consumo (%)"},
    {resources::kParamPlaMessages, "PerTotal", "Percentual sobre o total"},
    {resources::kParamPlaMessages, "PerSim", "Percentual simples"},
    {resources::kParamPlaMessages, "Tot_Comens", "Total de Comensais"},
    {resources::kParamPlaMessages, "Com_Clie", "Comensais do Cliente"},
    {resources::kParamPlaMessages, "DIABLOQ_INV", "Número de dias bloqueados deve ser maior que 0."},
    {resources::kParamPlaMessages, "HISTCARD_INV",
     "Número de meses a considerar para Histórico Ajuste de Cardápio deve ser maior que 0."},
    {resources::kParamPlaMessages, "AGRUP_PROD", "Agrupamento de Produtos"},
    {resources::kParamPlaMessages, "AGRUP_PROD_N_CAD", "Não há agrupamento de produtos cadastrado."},
    {resources::kParamPlaMessages, "AGRUP_N_CAD", "Agrupamento de produtos não cadastrado."},
    {resources::kParamPlaMessages, "Produto", "Produto"},
    {resources::kParamPlaMessages, "COD_DEVE_SER", "Código deve ser informado."},
    {resources::kParamPlaMessages, "Cod_naoCad", "Produto não cadastrado."},
    {resources::kParamPlaMessages, "PRODUTO_JA_CAD", "Produto já cadastrado"},
    {resources::kParamPlaMessages, "LIMIINF_EMPTY", "Início da faixa deve ser informado."},
    {resources::kParamPlaMessages, "LIMIINF_FORA", "Início da faixa deve estar entre 0 e 100%."},
    {resources::kParamPlaMessages, "LIMIINF_SOBRE", "Início da faixa dentro de outro intervalo."},
    {resources::kParamPlaMessages, "LIMISUP_EMPTY", "Fim da faixa deve ser informado."},
    {resources::kParamPlaMessages, "LIMISUP_FORA", "Fim da faixa deve estar entre 0 e 100%."},
    {resources::kParamPlaMessages, "LIMISUP_MENOR", "Fim da faixa deve ser maior ou igual ao início da faixa."},
    {resources::kParamPlaMessages, "LIMISUP_SOBRE", "Fim da faixa dentro de outro intervalo."},
    {resources::kParamPlaMessages, "Cor_Inf", "Cor deve ser informada."},
    {resources::kParamPlaMessages, "GRUPO_NAO_CAD", "Grupo de operadores não cadastrado."},
    {resources::kParamPlaMessages, "Grupo de Operador", "Grupo de Operadores"},
    {resources::kParamPlaMessages, "GRUP_DEVE_SER", "Grupo de Operadores deve ser informado."},
    {resources::kParamPlaMessages, "GRUP_N_CAD", "Grupo de Operadores não cadastrado."},
    {resources::kParamPlaMessages, "GRUP_JA_INCLU", "Grupo de Operadores já cadastrado."},
    {resources::kParamPlaMessages, "TIPO_DEVE_SER", "Tipo de Permissão deve ser informada."},
    {resources::kParamPlaMessages, "INF_QTDIA", "Quantidade de dias deve ser informada."},
    {resources::kParamPlaMessages, "QTDIA_CAD", "Quantidade de dias já cadastrada."},
    {resources::kParamPlaMessages, "QTDIA_DEV", "Quantidade de dias deve estar entre 0 e 99."},
    {resources::kParamPlaMessages, "INF_MSG", "Mensagem deve ser informada."},
    {resources::kParamPlaMessages, "GRUPSERV", "Grupo de Serviço"},
    {resources::kParamPlaMessages, "N_HA_GRUPSERV", "Não há grupo de serviço cadastrado."},
    {resources::kParamPlaMessages, "GRUPSERV_N_INF", "Grupo de serviço deve ser informado."},
    {resources::kParamPlaMessages, "GRUPSERV_N_CAD", "Grupo de serviço informado não cadastrado."},
    {resources::kParamPlaMessages, "GRUPSERV_JA_CAD", "Grupo de serviço informado já cadastrado."},
    {resources::kParamPlaMessages, "DESCCAL_N_INF", "Descrição deve ser informada."},
    {resources::kParamPlaMessages, "VALOR_N_INF_CHO", "Percentual CHO deve ser informado."},
    {resources::kParamPlaMessages, "VALOR_NEG_CHO", "Percentual CHO deve ser maior que zero."},
    {resources::kParamPlaMessages, "VALOR_N_INF_PTN", "Percentual PTN deve ser informado."},
    {resources::kParamPlaMessages, "VALOR_NEG_PTN", "Percentual PTN deve ser maior que zero."},
    {resources::kParamPlaMessages, "VALOR_N_INF_LIP", "Percentual LIP deve ser informado."},
    {resources::kParamPlaMessages, "VALOR_NEG_LIP", "Percentual LIP deve ser maior que zero."},
    {resources::kParamPlaMessages, "SOMA_DIF_100", "Soma dos percentuais deve ser igual a 100%."},
    {resources::kParamPlaMessages, "TipoCusto_Inf", "Tipo de Custo deve ser informado."},
    {resources::kParamPlaMessages, "IndiceCustPadr_Inf", "Índice do custo padrão deve ser informado."},
    {resources::kParamPlaMessages, "IndiceCustPadr<>0", "Índice do custo padrão deve ser diferente de zero."},
    {resources::kParamPlaMessages, "CDTCARFIX", "Tipo de cardápio consumo fixo deve ser informado."},
    {resources::kParamPlaMessages, "CDTCARPER", "Tipo de cardápio consumo per capita deve ser informado."},
    {resources::kParamPlaMessages, "CDTPPRATOFIXO", "Tipo de Prato consumo fixo deve ser informado."},
    {resources::kParamPlaMessages, "CDPRATOFIXO", "Prato default consumo fixo deve ser informado."},
    {resources::kParamPlaMessages, "CDTPPRATOPER", "Tipo de Prato consumo per capita deve ser informado."},
    {resources::kParamPlaMessages, "CDPRATOPER", "Prato default consumo per capita deve ser informado."},
    {resources::kParamPlaMessages, "VRPEMIN_INV", "Percentual mínimo por container deve ser entre 0 e 100%."},
    {resources::kParamPlaMessages, "MES_INV", "não é um valor válido para mês."},
    {resources::kParamPlaMessages, "MES_JA_CAD", "Mês já cadastrado."},
    {resources::kParamPlaMessages, "ResIn_inf", "Resto ingesta deve ser informado."},
    {resources::kParamPlaMessages, "ResIn_Maior", "Metas para resto ingesta deve ser maior ou igual a zero."},
    {resources::kParamPlaMessages, "SobLim_inf", "Sobra limpa deve ser informada."},
    {resources::kParamPlaMessages, "SobLim_Maior", "Metas para sobra limpa deve ser maior ou igual a zero."},
    {resources::kParamPlaMessages, "NMARQ_INV",
     "Os nomes de arquivos não podem conter nenhum dos seguintes caracteres: \\ / : * ? \" < > |."},
    {resources::kParamPlaMessages, "Dir_Inv", "Diretório não existe."},
    {resources::kParamPlaMessages, "tipopratncad", "Tipo de Prato não cadastrado."},
    {resources::kParamPlaMessages, "pratncad", "Prato não cadastrado."},
    {resources::kParamPlaMessages, "TIPOCARD_nc", "Tipo de cardápio não cadastrado."},
    {resources::kParamPlaMessages, "QTAMOS_INV", "Amostra deve ser maior ou igual a zero."},
    {resources::kParamPlaMessages, "tipooperncad", "Tipo de Operação não cadastrada."},
    {resources::kParamPlaMessages, "Cop_Param_Fili", "Copiando parâmetros para filiais."},
    {resources::kParamPlaMessages, "N_Cop_Param",
     "Não foi possível copiar a parametrização da filial padrão para as demais filiais."},
    {resources::kParamPlaNutritionMessages, "Nutri_N_Cad", "Nutriente não cadastrado."},
    {resources::kParamPlaNutritionMessages, "Serv_N_Cad", "Serviço não cadastrado."},
    {resources::kParamPlaNutritionMessages, "Cod_VIguais", "Códigos não podem ser iguais."},
    {resources::kParamPlaNutritionMessages, "Fator_inf", "Fator de cálculo deve ser informado."},
    {resources::kParamPlaNutritionMessages, "Fat_Calc", "Fator de cálculo deve ser maior que zero."},
    {resources::kParamPlaNutritionMessages, "Desc_Inv", "Descrição deve ser informada."},
    {resources::kParamPlaNutritionMessages, "Intervalo_Sob", "Intervalo informado sobrepõe outros intervalos."},
    {resources::kParamPlaNutritionMessages, "Fili_Inf", "Filial deve ser informada."},
    {resources::kParamPlaNutritionMessages, "Fili_Inv", "Filial não cadastrada."},
    {resources::kParamPlaNutritionMessages, "Fili_Contr", "Filial com o contrato rescindido."},
    {resources::kExpParamMessages, "FILIAL", "Filial"},
    {resources::kExpParamMessages, "filial_cad", "Não há filial cadastrada."},
    {resources::kExpParamMessages, "FILIAL_NAO_INF", "Filial de destino deve ser informada."},
    {resources::kExpParamMessages, "SUCESSO", "Exportação realizada com sucesso."},
    {resources::kExpParamMessages, "PARAM_NAO_INF", "Parâmetros devem ser informados."},
};

// Checks the half-open range from `begin` to `end`, so an empty range passes. The failures it
// records are non-fatal, which lets a single run list every absent or wrongly typed component of
// the form instead of stopping at the first.
void expectComponents(Component& form, const Named* begin, const Named* end) {
  for (const Named* n = begin; n != end; ++n) {
    Component* c = resource::findNamed(form, n->name);
    if (!c) {
      // The form's own name goes into the message because the same helper serves both forms and
      // several names occur in both. The `continue` after it keeps the null pointer from reaching
      // the `className()` call.
      ADD_FAILURE() << form.name() << ": falta " << n->name;
      continue;
    }
    // Compares the reported class name and not the C++ type, so a component that loads under the
    // right name but as another class shows up here with both names in the message.
    EXPECT_EQ(c->className(), n->className) << form.name() << ": " << n->name;
  }
}

// Loads the main form and then the export dialog into the same application, with the application,
// the scripted services and the server set up first. The captions, sizes and style are read
// straight after creation, so they are the values the resources give plus whatever loading itself
// changes.
TEST(ScreenResources, BothFormsLoadWithEveryNamedComponent) {
  Application app;
  ScriptedServices services;
  // The result is kept in a local although nothing reads it. Dropping the variable would destroy
  // the returned object at the end of this statement, before either form is created.
  const auto server = test::serveScreen();
  // The main form takes `registraAbas` as an extra argument to `createForm`, while the dialog
  // below takes none. The test holds only a reference and does not destroy the form, so `app` has
  // to stay in scope as long as the form is used.
  TfrmParamPla& main = app.createForm<TfrmParamPla>(registraAbas);
  expectComponents(main, std::begin(kParamPlaComponents), std::end(kParamPlaComponents));
  EXPECT_EQ(main.caption(), "Parâmetros de Planejamento");
  EXPECT_EQ(main.helpContext(), 12301900);
  EXPECT_EQ(main.formStyle(), FormStyle::MDIChild);
  TfrmExpParam& exp = app.createForm<TfrmExpParam>();
  expectComponents(exp, std::begin(kExpParamComponents), std::end(kExpParamComponents));
  EXPECT_EQ(exp.caption(), "Exportar Parâmetros de Planejamento");
  EXPECT_EQ(exp.clientWidth(), 434);
  EXPECT_EQ(exp.clientHeight(), 426);  // with the box "Perfil" below the groups
}

// Parses each of the three message resources once, then resolves every row of `kMessages` against
// the table it names. No form is created, so this test depends on the embedded resources alone.
TEST(ScreenResources, EveryQuotedMessageKeyResolvesToItsText) {
  // Keyed by `std::string` so that lookups compare the resource names as text; a map keyed by
  // `const char*` would compare addresses. The map also owns the parsed tables, and the pointers
  // returned by `find` below are used only while it lives.
  std::map<std::string, resource::MessageTable> tables;
  // Each name is used three ways: as the map key, to fetch the embedded text, and as the second
  // name given to `parse`.
  for (const char* file :
       {resources::kParamPlaMessages, resources::kParamPlaNutritionMessages, resources::kExpParamMessages})
    tables.emplace(file, resource::MessageTable::parse(resource::embeddedText(file), file));
  for (const Message& m : kMessages) {
    // Two different misses are possible. A row naming a table that was not parsed makes `at` throw
    // `std::out_of_range`, while an unknown key in a parsed table gives a null pointer.
    const std::string* text = tables.at(m.table).find(m.key);
    // Fatal, because the next line dereferences `text`. A missing key therefore ends the test and
    // hides the rows after it, whereas a wrong text is only recorded and the loop goes on.
    ASSERT_NE(text, nullptr) << m.table << ": " << m.key;
    EXPECT_EQ(*text, m.text) << m.table << ": " << m.key;
  }
}

// Finds a component and returns it as the concrete control class, for members that the form offers
// no typed access to. It throws instead of using ASSERT because gtest's fatal assertions work only
// in functions returning void. gtest reports the exception as a failure of the running test and
// ends that test.
template <class T>
T& named(Component& form, const char* name) {
  // `dynamic_cast` of a null pointer yields null, so this one check covers both an absent
  // component and one of another class. Both end in the same "falta" message.
  T* c = dynamic_cast<T*>(resource::findNamed(form, name));
  if (!c) throw std::runtime_error(std::string("falta ") + name);
  return *c;
}

// Compares whole lists of tab captions and menu item names, so a reordered, added or dropped entry
// fails, not just a renamed one. The component tables above cannot catch this, since they look up
// names without regard to order or parent.
TEST(ScreenResources, ScreenCodesTabsAndMenuItemsInOrder) {
  Application app;
  ScriptedServices services;
  const auto server = test::serveScreen();
  TfrmParamPla& main = app.createForm<TfrmParamPla>(registraAbas);
  EXPECT_EQ(main.lblCodTela->caption(), "PLA01900");
  TfrmExpParam& exp = app.createForm<TfrmExpParam>();
  EXPECT_EQ(named<Label>(exp, "lblCodTela").caption(), "PLA01901");

  // Ties one page control to the menu that mirrors it. Entry i of `items` belongs to entry i of
  // `tabs`, so `items` may be shorter than `tabs` but must not be longer, or the caption check
  // would read past the end of `tabs`.
  struct Page {
    const char* pageControl;
    const char* menu;
    std::vector<std::string> tabs;   // captions, tab order
    std::vector<std::string> items;  // menu items, in order
  };
  // The first page has six tabs and six menu items. The second has fourteen tabs and thirteen
  // items, and the tab without an item must stay last, since the pairing goes by position.
  const Page pages[] = {
      {"pgcPlanejGeral",
       "mnuGeral",
       {"Cardápio", "Cálculo do NDPCAL", "Safra", "Grupo de Operadores", "Avisos para Aprovação de Cardápio",
        "Avaliação VET"},
       {"mnuCardapio", "mnuCalNDPCAL", "mnuSafra", "mnuGrupoOperador", "mnuAvisos", "mnuAvaliacaoVet"}},
      {"pgcPlanejFili",
       "mnuFilial",
       {"Planejamento", "Safra e Cardápio", "Metas Resto Ingesta e Sobra Limpa", "Mens. Cardápio Diário",
        "Mens. Cardápio Semanal", "Mens. Cardápio Mensal", "Efetivos", "Requisição em TXT",
        "Requisição/Retirada por Prato", "Configuração do Prato", "Dados para Transporte", "Elaboração do Cardápio",
        "Cálculo do Consumo Planejado", "Produção e Distribuição"},
       {"mnuPlaneja", "mnuSafCard", "mnuMetas", "mnuMsgDiario", "mnuMsgSemanal", "mnuMsgMensal", "mnuImpoEfet",
        "mnuRequisicao", "mnuReqPrat", "mnuConfigPrato", "mnuDadosTransp", "mnuElaboraCard", "mnuCalcConsPlan"}},
  };
  // The expectations inside this loop are non-fatal, so a difference in the first page control
  // does not keep the second from being checked.
  for (const Page& p : pages) {
    PageControl& pgc = named<PageControl>(main, p.pageControl);
    std::vector<std::string> tabs;
    // The captions are gathered in the order `pages()` gives and compared as one vector, so the
    // message shows the complete actual order next to the expected one.
    for (TabSheet* t : pgc.pages()) tabs.push_back(t->caption());
    EXPECT_EQ(tabs, p.tabs) << p.pageControl;
    std::vector<std::string> items;
    // Collects component names here and not captions; the captions are compared separately in the
    // loop that follows, against the tabs.
    for (MenuItem* i : named<MenuItem>(main, p.menu).items()) items.push_back(i->name());
    // The caption loop after this runs over the expected items, not over those found, so it stays
    // within bounds even when this comparison fails. Traced for the second page, index 6 takes
    // "mnuImpoEfet" and requires the caption `tabs[6]`, "Efetivos".
    EXPECT_EQ(items, p.items) << p.menu;
    // each menu item carries the caption of its tab ("Produção e Distribuição" has none)
    for (std::size_t i = 0; i < p.items.size(); ++i)
      EXPECT_EQ(named<MenuItem>(main, p.items[i].c_str()).caption(), p.tabs[i]) << p.items[i];
  }
  // This item belongs to neither menu in the table, so it is looked up alone. Its caption and the
  // hint of the button `sbtExpParam` must be the same text.
  EXPECT_EQ(named<MenuItem>(main, "mnuExpParam").caption(), "Exportar Parâmetros de Planejamento");
  EXPECT_EQ(main.sbtExpParam->hint(), "Exportar Parâmetros de Planejamento");
}

// Checks how each listed lookup button is wired right after loading: the control it is tied to,
// the data source it searches and the options it carries. References between components are
// compared by the name of their target, so the failure message tells which component was found
// instead.
TEST(ScreenResources, LookupButtonsCarryTheirSettings) {
  Application app;
  ScriptedServices services;
  const auto server = test::serveScreen();
  TfrmParamPla& main = app.createForm<TfrmParamPla>(registraAbas);
  // Expected settings of one button. The hint is not a column because every row expects the same
  // one.
  struct Button {
    const char* name;
    // Name of the control the button is tied to. The association must be set, so a null one fails
    // before the name is read.
    const char* associate;
    const char* title;
    const char* dataSource;
    // An empty text is itself an expectation: the rows with "" fail if the button carries some
    // message.
    const char* emptyError;
    bool dishPicture;  // PictType ptPrato
    // Independent of `dishPicture`: `sbtFilial` expects the picture type `ptPrato` but not the
    // complete levels, while the dish and menu type buttons expect both.
    bool completeLevels;
    // The state directly after `createForm`. The six buttons for dish type, dish and menu type, in
    // their fixed and percentage variants, are expected to start disabled.
    bool enabled;
  };
  // Shared by the ten operator group rows, so that a change of this text is made in one place.
  const char* const noGroup = "Não há grupo de operadores cadastrado.";
  // The rows are independent of each other and their order has no meaning. `sbtFilial` is the one
  // row tied to `medCdFilial`, a TMaskEdit; the others are tied to TDBEdit controls.
  const Button buttons[] = {
      {"sbtCarboi", "dbeCdCarboi", "Nutriente", "dtsNutriente", "", false, false, true},
      {"sbtProteinas", "dbeCdProteinas", "Nutriente", "dtsNutriente", "", false, false, true},
      {"sbtPesqAlcool", "dbeCdAlcool", "Nutriente", "dtsNutriente", "", false, false, true},
      {"sbtPesqLipid", "dbeCdLipidios", "Nutriente", "dtsNutriente", "", false, false, true},
      {"sbtProtVeg", "dbeCdProtVeg", "Nutriente", "dtsNutriente", "", false, false, true},
      {"sbtProtAni", "dbeCdProtAni", "Nutriente", "dtsNutriente", "", false, false, true},
      {"btnAcucar", "dbeAcucar", "Nutriente", "dtsNutriente", "", false, false, true},
      {"btnAcidGraxo", "dbeAcidGraxo", "Nutriente", "dtsNutriente", "", false, false, true},
      {"btnCalorias", "dbeCalorias", "Nutriente", "dtsNutriente", "", false, false, true},
      {"btnSodio", "dbeSodio", "Nutriente", "dtsNutriente", "", false, false, true},
      {"btnFibras", "dbeFibras", "Nutriente", "dtsNutriente", "", false, false, true},
      {"BtnGordSat", "dbeGordSat", "Nutriente", "dtsNutriente", "", false, false, true},
      {"sbtPesqNutri1", "dbeCdNutriente1", "Nutriente", "dtsNutriente", "", false, false, true},
      {"sbyPesqNutri2", "dbeCdNutriente2", "Nutriente", "dtsNutriente", "", false, false, true},
      {"BtnPesqNutri3", "dbeCdNutriente3", "Nutriente", "dtsNutriente", "", false, false, true},
      {"BtnPesqNutri4", "dbeCdNutriente4", "Nutriente", "dtsNutriente", "", false, false, true},
      {"btnServReti", "dbeServReti", "Serviço", "dtsServico", "Não há serviço cadastrado.", false, false, true},
      {"btpGrupOperServ", "dbeCdGrupOperServ", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btpGrupOperExtr", "dbeCdGrupOperExtr", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btpCdGrupOperRepa", "dbeCdGrupOperRepa", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btpGrOpRefCus", "dbeGrOpRefCus", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btpAltRecLoc", "dbeAltRecLoc", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btnLibCard", "dbeAltLibCard", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btpCardDescentr", "dbeCardDescentr", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btpGrOpRecCus", "dbeGrOpRecCus", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btnCustoPadrao", "dbeCustoPadrao", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btpSubsPrato", "dbeSubsPrato", "Grupo de Operadores", "dtsGrupOperServ", noGroup, false, false, true},
      {"btpTPConsFix", "dbeTPConsFix", "Tipo de Prato", "dtsTipoPrat", "Não há tipo de prato cadastrado.", false, false,
       false},
      {"btpTPConsPerc", "dbeTPConsPerc", "Tipo de Prato", "dtsTipoPrat", "Não há tipo de prato cadastrado.", false,
       false, false},
      {"btpPratConsFix", "dbePratConsFix", "Prato", "dtsPrato", "Não há prato cadastrado.", true, true, false},
      {"btpPratConsPerc", "dbePratConsPerc", "Prato", "dtsPrato", "Não há prato cadastrado.", true, true, false},
      {"btpTipoCardFix", "dbeTipoCardFix", "Tipo de Cardápio", "dtsTipoCard", "Não há tipo de cardápio cadastrado.",
       true, true, false},
      {"btpTipoCardPer", "dbeTipoCardPer", "Tipo de Cardápio", "dtsTipoCard", "Não há tipo de cardápio cadastrado.",
       true, true, false},
      {"btnPesqSaiTipoOper", "dbeCdSaiTipoOper", "Tipo de Operação", "dtsTipoOper",
       "Não há tipo de operação cadastrado.", false, false, true},
      {"btnPesqEntTipoOper", "dbeCdEntTipoOper", "Tipo de Operação", "dtsTipoOper",
       "Não há tipo de operação cadastrado.", false, false, true},
      {"sbtFilial", "medCdFilial", "Filial", "dtsFilial", "", true, false, true},
  };
  for (const Button& b : buttons) {
    const TBtnPesquisa& btn = named<TBtnPesquisa>(main, b.name);
    // Fatal, because the next line reads the name through this pointer. The same holds for the
    // data source check below; the remaining comparisons are non-fatal, so several wrong settings
    // of one button are reported together.
    ASSERT_NE(btn.associate(), nullptr) << b.name;
    EXPECT_EQ(btn.associate()->name(), b.associate) << b.name;
    EXPECT_EQ(btn.title(), b.title) << b.name;
    ASSERT_NE(btn.dataSource(), nullptr) << b.name;
    EXPECT_EQ(btn.dataSource()->name(), b.dataSource) << b.name;
    EXPECT_EQ(btn.emptyError(), b.emptyError) << b.name;
    // Reduces the picture type to whether it is `ptPrato`. A row with false accepts any other
    // value, so a change between two other picture types would pass.
    EXPECT_EQ(btn.pictType() == PictType::ptPrato, b.dishPicture) << b.name;
    EXPECT_EQ(btn.pesqNivCompleto(), b.completeLevels) << b.name;
    EXPECT_EQ(btn.enabled(), b.enabled) << b.name;
    EXPECT_EQ(btn.hint(), "Pesquisar") << b.name;
  }
}

// Covers what the form resources declare beyond names and classes: list contents, indexes, column
// labels, and the check boxes of the export dialog with their binding to its data set.
TEST(ScreenResources, ListsIndexesAndExportCheckBoxesAsDeclared) {
  Application app;
  ScriptedServices services;
  const auto server = test::serveScreen();
  TfrmParamPla& main = app.createForm<TfrmParamPla>(registraAbas);
  // The list is compared as a whole, so all sixteen entries must match in text and in order;
  // inserting one in the middle fails just as a changed text does.
  const std::vector<std::string> operations = {"Incluir Prato",
                                               "Alterar Prato",
                                               "Excluir Prato",
                                               "Alterar Comensais Estimados do Dia",
                                               "Alterar Comensais Estimados do Prato",
                                               "Revisar Receita",
                                               "Análise de Custos com Revisão de Receitas",
                                               "Excluir Cardápio no Período",
                                               "Importação Cardápio do Dia",
                                               "Copiar Pratos e Comensais",
                                               "Configurar Cardápio",
                                               "Importar Tipo de Prato",
                                               "Atualizar Data de Referência",
                                               "Ranking de Pratos",
                                               "Atualizar Data de Referência para Recálculo",
                                               "Inverter Prato"};
  EXPECT_EQ(named<CheckListBox>(main, "clbAutAlter").items(), operations);

  // Expected index of one data set. The pointers come from the form's own members, so the form
  // must stay alive while the rows are used.
  struct Index {
    const ClientDataSet* dataSet;
    const char* name;
    // More than one column may make up the key, separated by a semicolon. "CDFILIAL;DTREFMETRISL"
    // orders by CDFILIAL first and by DTREFMETRISL within it.
    const char* fields;
    bool descending;
  };
  // Each element names its type because a range-for over a braced list has to deduce one element
  // type, which nested plain braces do not provide. The list lives until the loop ends.
  for (const Index& i :
       {Index{main.cdsMensAprovCard, "idxQt", "QTDIAMENS", true}, Index{main.cdsServico, "Index", "CDSERVFILI", false},
        Index{main.cdsMetaRISLAux, "cdsMetaRISLAuxIndex1", "CDFILIAL;DTREFMETRISL", false}}) {
    // Requires exactly one definition, and is fatal so that element 0 exists for the next two
    // lines. The suffix in `1u` keeps the comparison with `size()` between unsigned values.
    ASSERT_EQ(i.dataSet->indexDefs().size(), 1u) << i.name;
    EXPECT_EQ(i.dataSet->indexDefs()[0].fields, i.fields) << i.name;
    EXPECT_EQ(i.dataSet->indexDefs()[0].descending, i.descending) << i.name;
    // Checks the index the data set has selected, not just one it defines. Without a selection the
    // rows would not be presented in the declared order.
    EXPECT_EQ(i.dataSet->indexName(), i.name);
  }
  // the searches over the server lists show labelled columns
  struct Column {
    const ClientDataSet* dataSet;
    const char* field;
    const char* label;  // "" when hidden
    // Zero means that the width is not checked, not that the field should be zero wide. Sizes have
    // no such exception and are compared in every row.
    int width;
    int size;
  };
  // Some rows stand for hidden fields, given by an empty label: CDFILIAL, IDENTRSAIDOP and
  // EXISTE_AVAL. For these only the visibility and the size are compared.
  for (const Column& c :
       {Column{main.cdsServico, "CDSERVFILI", "Código", 6, 5}, Column{main.cdsServico, "NMSERVICO", "Nome", 50, 40},
        Column{main.cdsServico, "CDFILIAL", "", 0, 4}, Column{main.cdsAgrupProd, "CDGRUPPROD", "Código", 15, 10},
        Column{main.cdsAgrupProd, "NMGRUPPROD", "Nome", 0, 40}, Column{main.cdsTipoOper, "IDENTRSAIDOP", "", 0, 1},
        Column{main.cdsTipoOper, "CDTIPOOPER", "Código", 0, 2}, Column{main.cdsTipoOper, "NMTIPOOPER", "Nome", 0, 30},
        Column{main.cdsGrupServ, "CDGRUPSERV", "Código", 0, 3}, Column{main.cdsGrupServ, "NMGRUPSERV", "Nome", 0, 30},
        Column{main.cdsGrupServ, "EXISTE_AVAL", "", 0, 3}}) {
    const Field* f = c.dataSet->findField(c.field);
    // Fatal, since the field is dereferenced straight away. The message gives only the field name,
    // which is enough because no field name occurs twice in the list above.
    ASSERT_NE(f, nullptr) << c.field;
    // Visibility is derived from the label: the first character of "" is the terminating zero, so
    // an empty label demands a hidden field and any other text a visible one.
    EXPECT_EQ(f->visible(), *c.label != 0) << c.field;
    if (*c.label) {
      EXPECT_EQ(f->displayLabel(), c.label) << c.field;
    }
    // Skips the rows without an expected width. CDGRUPPROD expects 15 and is compared, while
    // NMGRUPPROD has 0 and may show any width.
    if (c.width) {
      EXPECT_EQ(f->displayWidth(), c.width) << c.field;
    }
    EXPECT_EQ(f->size(), c.size) << c.field;
  }

  // the thirteen groups stand top to bottom in the order of their check
  TfrmExpParam& exp = app.createForm<TfrmExpParam>();
  // First the field name, then the caption of its check box. The row order is the vertical order
  // of the boxes, and the expected field order of the data set is derived from the same rows
  // further down, so a new group needs its place in both orders considered.
  const std::pair<const char*, const char*> groups[] = {
      {"PLANEJAMENTO", "Planejamento"},
      {"SAFRACARD", "Safra e Cardápio"},
      {"METARISL", "Metas Resto Ingesta e Sobra Limpa"},
      {"EFETIVOS", "Efetivos"},
      {"MSGCARDADIA", "Mens. Cardápio Diário"},
      {"MSGCARDASEM", "Mesn. Cardápio Semanal"},
      {"MSGCARDAMES", "Mens. Cardápio Mensal"},
      {"REQRETPRAT", "Requisição/Retirada por Prato"},
      {"CONFPRATO", "Configuração do Prato"},
      {"DADOSTRANS", "Dados para Transporte"},
      {"CALCCONSPLAN", "Cálculo do Consumo Planejado"},
      {"ELCARDAPIO", "Elaboração do Cardápio"},
      {"PRODUCAODISTRIBUICAO", "Produção e Distribuição"},
  };
  // the dialog's data sets declare their fields in order
  std::vector<std::string> parameterFields, expected;
  // Collects the field names in declared order and checks each field on the way. Every parameter
  // is one character wide, which fits the values "S" and "N" of the check boxes bound to it.
  for (int i = 0; i < exp.cdsParametros->fieldCount(); ++i) {
    const Field& f = exp.cdsParametros->field(i);
    parameterFields.push_back(f.fieldName());
    EXPECT_EQ(f.size(), 1) << f.fieldName();
    // The comparison works in both directions: the two named fields must be of fixed length and
    // the other eleven must not.
    EXPECT_EQ(f.fixedChar(), f.fieldName() == "PRODUCAODISTRIBUICAO" || f.fieldName() == "ELCARDAPIO");
  }
  // Builds the expected field order from the box order instead of repeating the thirteen names,
  // then corrects the one difference between them.
  for (const auto& g : groups) expected.push_back(g.first);
  // Position 11 holds ELCARDAPIO and 12 holds PRODUCAODISTRIBUICAO, so after the swap the fields
  // end in CALCCONSPLAN, PRODUCAODISTRIBUICAO, ELCARDAPIO. The positions are written out, so
  // inserting a group before them means adjusting both numbers.
  std::swap(expected[11], expected[12]);  // the last two fields stand in the other order
  EXPECT_EQ(parameterFields, expected);
  // Fatal, so that the positions 1 and 2 read below exist. IDMARCADO is looked up by name instead,
  // so its own position is not checked.
  ASSERT_EQ(exp.cdsPesqFilial->fieldCount(), 3);
  EXPECT_TRUE(exp.cdsPesqFilial->fieldByName("IDMARCADO").fixedChar());
  EXPECT_EQ(exp.cdsPesqFilial->field(1).displayLabel(), "Código");
  EXPECT_EQ(exp.cdsPesqFilial->field(2).displayLabel(), "Nome");
  EXPECT_EQ(exp.cdsPesqFilial->field(2).size(), 30);

  std::vector<const DBCheckBox*> boxes;
  // Looks only at the direct children of the group box, and keeps those that are data-bound check
  // boxes. Other controls in the box are ignored, so adding a label there does not disturb the
  // count.
  for (Control* c : named<WinControl>(exp, "grbParametros").controls())
    if (auto* b = dynamic_cast<const DBCheckBox*>(c)) boxes.push_back(b);
  // The order of `controls()` need not be the order on screen, so the boxes are sorted by their
  // top edge. `std::sort` does not keep equal elements in place, so two boxes at the same height
  // would have no defined order against `groups`.
  std::sort(boxes.begin(), boxes.end(), [](const DBCheckBox* a, const DBCheckBox* b) { return a->top() < b->top(); });
  // Fatal, because the loop below uses the same index for `boxes` and `groups`. With a box too
  // many, the index would run past the end of the table.
  ASSERT_EQ(boxes.size(), std::size(groups));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Position decides which row a box is compared with, so two boxes that traded places on the
    // dialog fail here even if each is bound correctly.
    EXPECT_EQ(boxes[i]->dataField(), groups[i].first) << i;
    EXPECT_EQ(boxes[i]->caption(), groups[i].second) << i;
    EXPECT_EQ(boxes[i]->valueChecked(), "S") << i;
    EXPECT_EQ(boxes[i]->valueUnchecked(), "N") << i;
    // Compares addresses: each box must be bound to the dialog's own `dtsParametros`, not merely
    // to a data source of that kind.
    EXPECT_EQ(boxes[i]->dataSource(), exp.dtsParametros) << i;
  }
  // Only the presence of the two boxes is tested here. The calls below also require them to be
  // group boxes, since `named` throws on another class.
  for (const char* group : {"grbOrigem", "grbDestino"}) EXPECT_NE(resource::findNamed(exp, group), nullptr);
  EXPECT_EQ(named<GroupBox>(exp, "grbOrigem").caption(), "Origem");
  EXPECT_EQ(named<GroupBox>(exp, "grbDestino").caption(), "Destino");
  EXPECT_EQ(named<GroupBox>(exp, "grbParametros").caption(), "Parâmetros");
  // The dialog starts with `rbtTodosFili` chosen, and `btnFiliDest` is expected to be disabled
  // together with that choice. A change of the initial radio button has to keep the two
  // consistent.
  EXPECT_TRUE(exp.rbtTodosFili->checked());
  EXPECT_FALSE(exp.rbtListaFili->checked());
  EXPECT_FALSE(exp.btnFiliDest->enabled());
  EXPECT_EQ(exp.btnFiliDest->dataSource(), exp.dtsFilial);
  // The casts give the three pointers one common type; without them the element type of the braced
  // list could not be deduced from a mask edit, an edit and a button.
  for (Control* c : {static_cast<Control*>(exp.medCdFilial), static_cast<Control*>(exp.edtNmFilial),
                     static_cast<Control*>(exp.btnFiliOrigem)})
    EXPECT_FALSE(c->enabled()) << c->name();
}

// ---- the persistent fields of the client data sets ----------------------------

// The column a packet field is read from: its declared origin, else the
// column of the same name in the list's table.
const server::ColumnDef* columnOf(const FieldDef& f, const char* table) {
  // Starts from the fallback, the given table and the packet field's own name, and replaces both
  // only if the origin contains a dot. An empty origin, or one that is a bare word, thus leaves
  // the fallback in place.
  std::string t = table, c = f.name;
  if (const std::size_t dot = f.origin.rfind('.'); dot != std::string::npos) {
    // Searches left from just before the last dot. For "ROZUDAROZ.SERVICO.NMSERVICO" the last dot
    // is at 17 and this finds the one at 9; for an origin of just two parts it finds none and
    // gives `npos`.
    const std::size_t prev = f.origin.rfind('.', dot - 1);
    // Cuts out the part before the last dot, without any leading owner. With dots at 9 and 17 it
    // takes 7 characters from position 10, "SERVICO". With "SERVICO.NMSERVICO" there is no earlier
    // dot, so it takes the 7 characters from position 0, the same table.
    t = f.origin.substr(prev == std::string::npos ? 0 : prev + 1, dot - (prev == std::string::npos ? 0 : prev + 1));
    c = f.origin.substr(dot + 1);
  }
  // An unknown table yields null here instead of failing, and so can an unknown column. The caller
  // then falls back to the width in the packet, so a null result is an ordinary case and must be
  // tested before use.
  const server::TableDef* def = server::findTable(t);
  return def ? def->column(c) : nullptr;
}

// Runs the main form against a seeded embedded server. gtest builds a new fixture object for each
// test, so no test sees a form that another has changed. The members are destroyed in reverse
// order, which puts `app_` before `server_`: the server outlives the application whose form is
// connected to it.
class DeclaredFields : public ::testing::Test {
 protected:
  // The order of the steps matters: the server is started on the database, the data is seeded, the
  // host context is installed, and only then is the form created, because loading already reads
  // from that context.
  void SetUp() override {
    // `target` is introduced by this macro. It is used twice below, for the server and for a
    // separate connection held by the host context, so both see the same database.
    PP_OPEN_TEST_DATABASE(target, test::kSqlite);
    server_ = std::make_unique<server::EmbeddedServer>(target, "screen-declared-fields");
    {
      // The inner block limits the life of the lease to the seeding. Without it the lease would be
      // held through the rest of the setup, while the form is created.
      auto lease = server_->pool().acquire();
      server::seedDemo(*lease, server::DemoScale::small());
    }
    host::HostContext ctx;
    ctx.database = db::Connection::open(target);  // the group names the lists look up on loading
    ctx.webUrl = server_->host();
    // The context is moved from here on, so `ctx` must not be read afterwards. The move is needed
    // to hand over what the context holds, its database connection included, without a copy.
    host::setContext(std::move(ctx));
    form_ = &app_.createForm<TfrmParamPla>(registraAbas);
    // Only `netParamPla` is pointed at the embedded server, and it is the connection that `packet`
    // calls through. A test that needs `netCustProd` or `netEstoque` would have to set their host
    // as well.
    form_->netParamPla->setHost(server_->host());
  }

  // The packet a read answers, or element `element` of the array it answers.
  PacketPtr packet(const char* method, const VariantArray& args, int element) {
    // The call receives a local copy because the cases are constant and one argument list,
    // `kinds`, is shared by several of them.
    VariantArray a = args;
    const Variant answer = form_->netParamPla->appServer().call(method, a);
    // A negative `element` takes the answer itself, otherwise the answer is read as an array. The
    // part is only a reference into `answer`, so it must be used before the function returns.
    const Variant& part = element < 0 ? answer : answer.asArray().at(static_cast<std::size_t>(element));
    // An answer of another kind, such as an error value, ends the test with the method's name and
    // the answer as text. Throwing is needed because the function returns a value and so cannot
    // use a fatal assertion.
    if (!part.isPacket()) throw std::runtime_error(std::string(method) + ": " + answer.toString());
    return part.asPacket();
  }

  // A pointer because the server can be built only in `SetUp`, once the test database is known.
  std::unique_ptr<server::EmbeddedServer> server_;
  Application app_;
  ScriptedServices services_;
  // Refers to the form created by `app_` and does not own it. It is null until `SetUp` has run to
  // that point.
  TfrmParamPla* form_ = nullptr;
};

// Every client data set of the screen declares its fields, and every packet
// the server answers for it holds each of them with the same type and a text
// as wide as the column it comes from, so the packet loads.
TEST_F(DeclaredFields, EveryDataSetDeclaresTheFieldsOfItsPacket) {
  // Ties a data set to the server call that fills it. Several data sets may share a call and
  // differ only in the element of the answer they take.
  struct Case {
    const char* dataSet;
    const char* method;
    VariantArray args;
    int element;        // -1: the answer is the packet
    const char* table;  // where fields without an origin come from
  };
  // Eight codes go into one `getGrupoOper` call, and the cases read the elements 0 to 7 of its
  // answer. The positions in this list and the `element` values of those cases belong together, so
  // a code added in front shifts all of them.
  const VariantArray kinds{"ARRV", "RCUS", "RECC", "LCMR", "ACPS", "LRCD", "SBTP", "GRUP"};
  // An empty table name, used for `cdsSubsPrato`, switches off the column lookup and also demands
  // that the packet's columns have no origin. Pairs such as `cdsMetaRISL` and `cdsMetaRISLAux`
  // read the same element, so both have to declare fields that fit the same packet.
  const Case cases[] = {
      {"cdsParamPlaneja", "GetParamPlaneja", {"0004", "PT"}, 0, "PARAMPLANEJA"},
      {"cdsParamGeral", "GetParamGeral", {}, -1, "PARAMGERAL"},
      {"cdsNDPCal", "GetNDPCAL", {}, -1, "NDPCAL"},
      {"cdsSinaSafra", "GetSinaSafra", {}, -1, "SINASAFRA"},
      {"cdsSinaSafraAux", "GetSinaSafraAux", {10, 999}, -1, "SINASAFRA"},
      {"cdsPesqFaixaSS", "GetPesqFaixa", {"50"}, -1, "SINASAFRA"},
      {"cdsAltRecLoc", "getGrupoOper", {kinds, "000"}, 0, "AUTGRUPOP"},
      {"cdsAutGrupOp", "getGrupoOper", {kinds, "000"}, 1, "AUTGRUPOP"},
      {"cdsAutRecCus", "getGrupoOper", {kinds, "000"}, 2, "AUTGRUPOP"},
      {"cdsAltLibCard", "getGrupoOper", {kinds, "000"}, 3, "AUTGRUPOP"},
      {"cdsCustoPadrao", "getGrupoOper", {kinds, "000"}, 4, "AUTGRUPOP"},
      {"cdsCardDescentr", "getGrupoOper", {kinds, "000"}, 5, "AUTGRUPOP"},
      {"cdsSubsPrato", "getGrupoOper", {kinds, "000"}, 6, ""},  // declared at the default width
      {"cdsAutAlterCard", "getGrupoOper", {kinds, "000"}, 7, "AUTGRUPOP"},
      {"cdsVdCdGrupOper", "getGrupoOper", {kinds, "000"}, 7, "AUTGRUPOP"},
      {"cdsMensAprovCard", "GetMensAprovCard", {}, -1, "MENSAPROVCARD"},
      {"cdsVdMensAprov", "GetMensAprovCard", {}, -1, "MENSAPROVCARD"},
      {"cdsMsgCardBloq", "GetMsgCardBloq", {}, -1, "MENSAPROVCARD"},
      {"cdsAvaliacaoVet", "GetAvaliacaoVet", {}, -1, "AVALIACAOVET"},
      {"cdsGrupServ", "GetGrupServ", {"T"}, -1, "GRUPSERV"},
      {"cdsAgrupProd", "getAgrupProd", {"T"}, -1, "GRUPPROD"},
      {"cdsTipoCusto", "GetCustoIndice", {"03", "PT"}, 0, "TIPOCUSTO"},
      {"cdsNmIndice", "GetCustoIndice", {"03", "PT"}, 1, "TIPOCUSTOINDICE"},
      {"cdsServico", "GetServico", {"0004", "M"}, -1, "SERVICO"},
      {"cdsTipoOper", "GetTipoOper", {"S", "T"}, -1, "TIPOOPER"},
      {"cdsConsumo", "GetConsumo", {"0004"}, -1, "SERVICO"},
      {"cdsAuxConsumo", "GetConsumo", {"0004"}, -1, "SERVICO"},
      {"cdsLibCard", "GetcardDesc", {"0004"}, -1, "SERVICO"},
      {"cdsAuxLibCard", "GetcardDesc", {"0004"}, -1, "SERVICO"},
      {"cdsUtilRetiMere", "GetUtilRetiMere", {"0004"}, 0, "FILIAL"},
      {"cdsCentRetiMere", "GetUtilRetiMere", {"0004"}, 1, "PARAMFILIAL"},
      {"cdsTipoReti", "getTipoReti", {0}, -1, "TIPORETI"},
      {"cdsCustMaxMinCard", "GetParamPlaneja", {"0004", "PT"}, 3, "PARAMPLANEJA"},
      {"cdsTipoCustoDef", "GetCustoDefault", {"06", "PT"}, -1, "TIPOCUSTO"},
      {"cdsMetaRISL", "GetMetaRISL", {"0004"}, 0, "METARISL"},
      {"cdsMetaRISLAux", "GetMetaRISL", {"0004"}, 0, "METARISL"},
      {"cdsGrTipoPrRI", "GetMetaRISL", {"0004"}, 1, "GRTIPOPRMETA"},
      {"cdsGrTipoPrSL", "GetMetaRISL", {"0004"}, 2, "GRTIPOPRMETA"},
      {"cdsPesoMetaRISL", "GetMetaRISL", {"0004"}, 3, "PESOMETARISL"},
      {"cdsDiretorio", "GetDiretorio", {"PLA05100"}, -1, "DIRETORIOS"},
      {"cdsServPratEquiv", "GetServPratEquiv", {"0004"}, -1, "SERVICO"},
      {"cdsIdComCusPerc", "GetParamPlaneja", {"0004", "PT"}, 4, "PARAMFILIAL"},
      {"cdsProdNAlt", "getProdNAlt", {"0004"}, 0, "PRODNALT"},
      {"cdsPercAcres", "getProdNAlt", {"0004"}, 1, "PARAMFILIAL"},
      {"cdsUnidMedidaFili", "GetUnidMedFili", {"0004"}, -1, "UNIDMEDFILI"},
      {"cdsParamTabelas", "getParamFiliPdr", {"0004"}, -1, "FILIPARAMPADR"},
  };
  std::vector<std::string> covered, declared;
  for (const Case& c : cases) covered.push_back(c.dataSet);
  // The class name is wrapped in a `std::string` so that its text is compared; comparing two
  // `const char*` would compare addresses.
  for (const Named& n : kParamPlaComponents)
    if (std::string(n.className) == "TClientDataSet") declared.push_back(n.name);
  std::sort(covered.begin(), covered.end());
  std::sort(declared.begin(), declared.end());
  // Both lists are sorted first because the tables follow different orders. Comparing them as
  // vectors also exposes a data set listed twice, which a comparison of sets would hide. It is
  // fatal, so the packet checks run only on a complete table.
  ASSERT_EQ(covered, declared);  // every data set of the screen, each once

  for (const Case& c : cases) {
    ClientDataSet& ds = resource::bind<ClientDataSet>(*form_, c.dataSet);
    // Guards against an empty pass: with no declared fields the inner loop would not run once and
    // the data set would seem correct.
    ASSERT_GT(ds.fieldCount(), 0) << c.dataSet;
    const PacketPtr p = packet(c.method, c.args, c.element);
    // Goes through the declared fields and looks for each in the packet. A column of the packet
    // that the data set does not declare is therefore not reported here.
    for (int i = 0; i < ds.fieldCount(); ++i) {
      const Field& f = ds.field(i);
      const std::string where = std::string(c.dataSet) + "." + f.fieldName();
      // A field component is named after its data set and its column: "cdsNDPCal" and CDARVPROD
      // give "cdsNDPCalCDARVPROD". The tests further down bind fields by exactly such names.
      EXPECT_EQ(f.name(), c.dataSet + f.fieldName()) << where;
      const FieldDef* column = p->field(f.fieldName());
      // An absent column is recorded and the loop goes on with the next field, since the checks
      // below all read through `column`.
      if (!column) {
        ADD_FAILURE() << where << ": not in " << c.method;
        continue;
      }
      EXPECT_EQ(f.dataType(), column->type) << where;
      // The two sides state opposite things: the packet marks a column as hidden, the field says
      // whether it is visible.
      EXPECT_EQ(f.visible(), !column->hidden) << where;
      // A field without a declared origin is accepted whatever the packet says; one that declares
      // an origin must agree with the packet exactly.
      if (!f.origin().empty()) {
        EXPECT_EQ(f.origin(), column->origin) << where;
      }
      if (!*c.table) {
        EXPECT_EQ(column->origin, "") << where;
      }
      // Only the two text types go on to the width check; for other types nothing further is
      // compared.
      if (f.dataType() != FieldType::Text && f.dataType() != FieldType::FixedText) continue;
      // A packet narrower than its column does not decide: the field holds
      // what the column holds.
      const server::ColumnDef* stored = *c.table ? columnOf(*column, c.table) : nullptr;
      // Takes the wider of the two sizes. A packet column of 30 over a stored column of 40
      // requires a field of 40, and one of 50 over 40 requires 50. When the stored column cannot
      // be found, the packet's size decides alone.
      const int width = stored && stored->size > column->size ? stored->size : column->size;
      EXPECT_EQ(f.size(), width) << where;
    }
    // Loads the packet after the single fields have been compared, so if it is refused, the reason
    // usually stands in the messages before this one.
    EXPECT_NO_THROW(ds.setData(*p)) << c.dataSet;
  }
}

// Checks what the packet comparison does not: labels, formats, tags and ranges of chosen fields.
// It then formats sample values through five of them and tests the bounds of the day count. Fields
// are bound by component name, so the same column can expect different settings in different data
// sets.
TEST_F(DeclaredFields, LabelsFormatsMasksTagsAndRangesAsDeclared) {
  // One field's expected presentation. Every member is compared, so an empty format or a zero tag
  // means the field must have just that.
  struct Expect {
    const char* field;  // component name
    const char* label;
    const char* displayFormat;
    const char* editFormat;
    long tag;
    // Both bounds are 0 in many rows, and that pair does not stand for a limit of zero: the
    // samples further down put 12 into VRLIMINFSAFR, whose bounds are both 0, and expect it to be
    // shown.
    double minValue, maxValue;
    // Visible by default, so only the rows of hidden fields spell out the last value.
    bool visible = true;
  };
  // QTDIAMENS shows why rows go by component: in `cdsMensAprovCard` it has no format and no range,
  // while in `cdsVdMensAprov` it has the format "##0", tag 2 and a range from 0 to 99.
  const Expect cases[] = {
      {"cdsNDPCalCDARVPROD", "Produto", "", "", 0, 0, 0},
      {"cdsNDPCalVRFATCALNDPC", "Fator de Cálculo", "", "", 0, 0, 0, false},
      {"cdsSinaSafraVRLIMINFSAFR", "Início da Faixa", "##0\" %\"", "##0", 0, 0, 0},
      {"cdsSinaSafraVRLIMSUPSAFR", "Fim da Faixa", "##0\" %\"", "##0", 0, 0, 0},
      {"cdsMensAprovCardQTDIAMENS", "Dias", "", "", 0, 0, 0},
      {"cdsVdMensAprovQTDIAMENS", "Dias", "##0", "##0", 2, 0, 99},
      {"cdsMsgCardBloqQTDIAMENS", "QTDIAMENS", "", "", 2, 0, 0},
      {"cdsAvaliacaoVetVRPERCENTCHO", "CHO(%)", "#,##0.00", "#,##0.00", 0, 0, 0},
      {"cdsCustMaxMinCardVRPEMAXDIFPLAPA", "Máximo", "###0.00", "", 0, 0, 100},
      {"cdsCustMaxMinCardVRPEMINDIFPLAPA", "Mínimo", "###0.00", "", 0, 0, 100},
      {"cdsMetaRISLDTREFMETRISL", "Mês", "", "", 0, 0, 0},
      {"cdsMetaRISLCDFILIAL", "CDFILIAL", "", "", 0, 0, 0, false},
      {"cdsMetaRISLVRPEMETAREIN", "Resto Ingesta", "##0.00\" %\"", "##0.00", 0, 0, 0},
      {"cdsMetaRISLAuxVRPEMETASOLI", "Sobra Limpa", "##0.00\" %\"", "##0.00", 0, 0, 0},
      {"cdsPercAcresVRPERCENTACRES", "Porcentagem de Acréscimo", "#,##0.00", "#,##0.00", 0, -1000000, 1000000},
      {"cdsUnidMedidaFiliQTAMOSTRAUN", "Quantidade", "#,##0.000", "", 0, 0, 0},
      {"cdsProdNAltCDARVPROD", "Código", "", "", 0, 0, 0},
      {"cdsProdNAltCDPRODUTO", "CDPRODUTO", "", "", 0, 0, 0, false},
      {"cdsServPratEquivCDFILIAL", "CDFILIAL", "", "", 0, 0, 0, false},
      {"cdsAutAlterCardIDPERMCARD", "IDPERMCARD", "", "", 0, 0, 0, false},
      {"cdsConsumoNMSERVICO", "Serviço", "", "", 0, 0, 0},
      {"cdsAuxLibCardIDCARDDESCENTR", "4", "", "", 0, 0, 0},
  };
  for (const Expect& e : cases) {
    const Field& f = resource::bind<Field>(*form_, e.field);
    EXPECT_EQ(f.displayLabel(), e.label) << e.field;
    EXPECT_EQ(f.displayFormat(), e.displayFormat) << e.field;
    EXPECT_EQ(f.editFormat(), e.editFormat) << e.field;
    EXPECT_EQ(f.tag(), e.tag) << e.field;
    // Exact comparison of doubles is sound here because the bounds are whole numbers such as 99 or
    // 1000000, which a double holds exactly.
    EXPECT_EQ(f.minValue(), e.minValue) << e.field;
    EXPECT_EQ(f.maxValue(), e.maxValue) << e.field;
    EXPECT_EQ(f.visible(), e.visible) << e.field;
  }
  EXPECT_EQ(resource::bind<Field>(*form_, "cdsMetaRISLDTREFMETRISL").editMask(), "!99/9900;1; ");
  EXPECT_EQ(resource::bind<Field>(*form_, "cdsMetaRISLAuxDTREFMETRISL").editMask(), "!99/9900;1; ");
  EXPECT_EQ(resource::bind<Field>(*form_, "cdsVdMensAprovQTDIAMENS").precision(), 5);
  // Two widths in one loop: the service name is expected 35 wide and both day counts 2 wide. The
  // name is turned into a `std::string` so that the condition compares text.
  for (const char* name : {"cdsMensAprovCardQTDIAMENS", "cdsMsgCardBloqQTDIAMENS", "cdsConsumoNMSERVICO"})
    EXPECT_EQ(resource::bind<Field>(*form_, name).displayWidth(), std::string(name) == "cdsConsumoNMSERVICO" ? 35 : 2)
        << name;
  // the consumption lists are written by the server from their origins alone
  for (const char* ds : {"cdsConsumo", "cdsAuxConsumo", "cdsServPratEquiv"}) {
    const ClientDataSet& d = resource::bind<ClientDataSet>(*form_, ds);
    for (int i = 0; i < d.fieldCount(); ++i) {
      // No field of these three lists is marked as key, and each origin names the SERVICO table
      // with the field's own name, such as "ROZUDAROZ.SERVICO.NMSERVICO".
      EXPECT_FALSE(d.field(i).isKey()) << ds << "." << d.field(i).fieldName();
      EXPECT_EQ(d.field(i).origin(), "ROZUDAROZ.SERVICO." + d.field(i).fieldName()) << ds;
    }
  }
  // the formats as a user sees the values
  struct Shown {
    ClientDataSet* dataSet;
    const char* field;
    double value;
    const char* text;
  };
  // The texts use a decimal comma and a dot between thousands: 1234.5 under "#,##0.000" becomes
  // "1.234,500". 7.125 is exact in binary, so "7,13" shows that a half is rounded up and not to
  // the even digit.
  for (const Shown& v : {Shown{form_->cdsSinaSafra, "VRLIMINFSAFR", 12, "12 %"},
                         Shown{form_->cdsMetaRISL, "VRPEMETAREIN", 12.5, "12,50 %"},
                         Shown{form_->cdsUnidMedidaFili, "QTAMOSTRAUN", 1234.5, "1.234,500"},
                         Shown{form_->cdsCustMaxMinCard, "VRPEMAXDIFPLAPA", 7.125, "7,13"},
                         Shown{form_->cdsPercAcres, "VRPERCENTACRES", -1500, "-1.500,00"}}) {
    // Creates the data set empty from its declared fields, so no server packet is involved and the
    // text depends on the field's settings alone.
    v.dataSet->createDataSet();
    // The units list refuses rows of the screen's own; only the format is
    // read here.
    auto recusa = std::exchange(v.dataSet->beforeInsert, nullptr);
    // Opens a row for the value, with the data set's own insert handler taken out on the line
    // before. With the handler in place the units list would refuse this row.
    v.dataSet->append();
    v.dataSet->fieldByName(v.field).setAsFloat(v.value);
    EXPECT_EQ(v.dataSet->fieldByName(v.field).displayText(), v.text) << v.field;
    // Discards the sample row before closing, so it is never posted.
    v.dataSet->cancel();
    v.dataSet->close();
    // Puts the handler back after the row is gone. `recusa` held the only copy since the exchange,
    // so without this line the data set would go on accepting inserts.
    v.dataSet->beforeInsert = std::move(recusa);
  }
  // the day counts beyond the messages' range do not fit the copy of the list
  ClientDataSet& copy = *form_->cdsVdMensAprov;
  // The range is tested on the field alone, in an empty data set with one open row. The limit
  // takes effect when the value is assigned, before any post.
  copy.createDataSet();
  copy.append();
  // The pair pins the upper bound as inclusive: 100 is refused and 99, the declared maximum, is
  // accepted. The refusal has to be an `Error`; an exception of another type fails the test.
  EXPECT_THROW(copy.fieldByName("QTDIAMENS").setAsFloat(100), Error);
  EXPECT_NO_THROW(copy.fieldByName("QTDIAMENS").setAsFloat(99));
  copy.cancel();
}

// The pending-change markers are created empty from their declared fields and
// take an insert, so a list's edit can put the screen into its edit state.
TEST_F(DeclaredFields, PendingChangeMarkersAreCreatedFromTheirFields) {
  // Both data sets go through the same cycle of create, insert and cancel, without a packet from
  // the server having been loaded.
  for (const char* name : {"cdsAuxConsumo", "cdsAuxLibCard"}) {
    ClientDataSet& marker = resource::bind<ClientDataSet>(*form_, name);
    // Fatal, because inserting into a data set that could not be created would fail again and hide
    // the cause.
    ASSERT_NO_THROW(marker.createDataSet()) << name;
    EXPECT_TRUE(marker.isEmpty()) << name;
    // No field is filled in. The insert state alone is what counts, and it must be reached without
    // any value being supplied.
    marker.insert();
    EXPECT_EQ(marker.state(), DataSetState::Insert) << name;
    marker.cancel();
    // After the cancel no row may remain, so a marker that was opened and dropped leaves no trace
    // of a change.
    EXPECT_EQ(marker.recordCount(), 0) << name;
  }
}

// The field components the first activation sets up are in place, each in
// its data set.
TEST_F(DeclaredFields, FieldsTheActivationSetsUpExist) {
  // Each pair gives the field component and the data set it must belong to. The name alone does
  // not prove that, because it is only a text that begins with the data set's name.
  const std::pair<const char*, const char*> fields[] = {
      {"cdsNDPCalCDARVPROD", "cdsNDPCal"},
      {"cdsSinaSafraVRLIMINFSAFR", "cdsSinaSafra"},
      {"cdsSinaSafraVRLIMSUPSAFR", "cdsSinaSafra"},
      {"cdsMetaRISLDTREFMETRISL", "cdsMetaRISL"},
      {"cdsMensAprovCardQTDIAMENS", "cdsMensAprovCard"},
      {"cdsProdNAltCDARVPROD", "cdsProdNAlt"},
  };
  for (const auto& [field, dataSet] : fields) {
    const Field& f = resource::bind<Field>(*form_, field);
    // A null data set would fail the comparison below too; this line tells a field attached
    // nowhere from one attached to the wrong data set.
    ASSERT_NE(f.dataSet(), nullptr) << field;
    // Compares addresses, so the field must belong to this very component of the form and not to
    // another data set with the same contents.
    EXPECT_EQ(f.dataSet(), &resource::bind<ClientDataSet>(*form_, dataSet)) << field;
  }
}

}  // namespace
}  // namespace pp
