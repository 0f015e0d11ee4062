#pragma once
// TfrmParamPla: the planning-parameters screen (PLA01900), an MDI child on
// the host's base grid form. Its components come from frmParamPla.dfm; the
// two parameter records, the lookup queries and every code lookup of the
// screen are set up when it is created.
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/code_lookup.h"
#include "host/padrao_grid.h"
#include "shell/param_pla_components.h"
#include "shell/param_pla_tab.h"

namespace pp {

class Field;
class Form;
class RegistroFilial;
class TNetConnection;

class TfrmParamPla;

// The five commands Habilita sets: include, alter, delete, the fourth
// command and verify.
struct Comandos {
  bool incluir, alterar, excluir, quarto, verificar;
};
// The sets the screen uses again and again.
inline constexpr Comandos kNenhumComando{false, false, false, false, false};
// A record shown: alter it or verify (the branch record, the general one).
inline constexpr Comandos kAlterarVerificar{false, true, false, false, true};
// A list of rows: include, alter, delete and verify.
inline constexpr Comandos kEditarLinhas{true, true, true, false, true};
inline constexpr Comandos kIncluirVerificar{true, false, false, false, true};
inline constexpr Comandos kTodosComandos{true, true, true, true, true};

// Registers the tabs (and the branch record they share) with a new form,
// in page order; the module knows the concrete tabs, the shell does not.
using RegistraAbas = std::function<void(TfrmParamPla&)>;

class TfrmParamPla : public TfrmPadraoGrid, public ParamPlaComponents {
 public:
  TfrmParamPla(Component* owner, const RegistraAbas& registraAbas);
  ~TfrmParamPla() override;
  std::string_view className() const override { return "TfrmParamPla"; }

  // --- life cycle
  void FormCreate(Component& sender) override;
  void FormActivate(Form& sender);
  void FormClose(Form& sender, CloseAction& action) override;
  // Closing with an edit pending asks "Deseja gravar as alterações?";
  // false when the screen stays open (Cancelar, or a save that did not end
  // the edit).
  bool gravaAoFechar();
  void FormKeyDown(Component& sender, Key& key, ShiftState shift) override;
  void netParamPlaBeforeConnect(TNetConnection& sender);
  void netCustProdBeforeConnect(TNetConnection& sender);
  void netEstoqueBeforeConnect(TNetConnection& sender);

  // --- commands and screen state
  // Include, alter, delete, the fourth command and verify; cancel and
  // confirm follow dtsPadrao; export follows its own rule.
  void Habilita(bool incluir, bool alterar, bool excluir, bool quarto, bool verificar);
  void Habilita(const Comandos& c) { Habilita(c.incluir, c.alterar, c.excluir, c.quarto, c.verificar); }
  void Habilita_Vazio();
  // tshPadrao and the fourteen tabs of page "Filial", in page order.
  void Habilita_aba(const std::array<bool, 15>& abas);
  void Habilita_Pagina(DataSource& source);
  void dtsPadraoStateChange(DataSource& sender) override;
  void Atualiza_Codigos(Edit& codeEdit, Edit& nameEdit);
  // Cancel and confirm, buttons and menu items.
  void habilitaGravacao(bool enabled);
  // The five commands off, cancel and confirm on (a tab edits data sets
  // that are not behind dtsPadrao).
  void somenteGravacao();
  // The edit state of a list saved apart from dtsPadrao: only cancel and
  // confirm, the branch filter locked and only sheet `aba` of Habilita_aba
  // usable.
  void somenteAbaEmEdicao(std::size_t aba);
  // Habilita for a grid of the RISL kind: with rows or empty.
  void habilitaLista(const ClientDataSet& lista);

  // --- edit commands
  void sbtIncluirClick(Component& sender) override;
  void sbtAlterarClick(Component& sender) override;
  void sbtExcluirClick(Component& sender) override;
  // The branch record's alter, under the default-branch rule.
  void alteraRegistroFilial();

  // --- pages and tabs
  void pgcPadraoChanging(Control& sender, bool& allowChange);
  void pgcPadraoChange(Control& sender);
  void tshPadraoEnter(Control& sender);
  void tshFilialEnter(Control& sender);
  void pgcPlanejGeralChange(Control& sender);
  void pgcPlanejFiliEnter(Control& sender);
  void pgcPlanejFiliChanging(Control& sender, bool& allowChange);
  void pgcPlanejFiliChange(Control& sender);
  void mnuCardapioClick(MenuItem& sender);
  void mnuCalNDPCALClick(MenuItem& sender);
  void mnuSafraClick(MenuItem& sender);
  void mnuGrupoOperadorClick(MenuItem& sender);
  void mnuAvisosClick(MenuItem& sender);
  void mnuAvaliacaoVetClick(MenuItem& sender);
  void mnuPlanejaClick(MenuItem& sender);
  void mnuSafCardClick(MenuItem& sender);
  void mnuMetasClick(MenuItem& sender);
  void mnuMsgDiarioClick(MenuItem& sender);
  void mnuMsgSemanalClick(MenuItem& sender);
  void mnuMsgMensalClick(MenuItem& sender);
  void mnuImpoEfetClick(MenuItem& sender);
  void mnuRequisicaoClick(MenuItem& sender);
  void mnuReqPratClick(MenuItem& sender);
  void mnuConfigPratoClick(MenuItem& sender);
  void mnuDadosTranspClick(MenuItem& sender);
  void mnuElaboraCardClick(MenuItem& sender);
  void mnuCalcConsPlanClick(MenuItem& sender);
  void Atualiza_DataSources();
  // True when page "Geral" / "Filial" is shown with `sheet` as its tab.
  bool naAba(const TabSheet* sheet) const;
  bool naGeral() const;
  bool naFilial() const;

  // --- loads from the server
  void carregaParamGeral();   // GetParamGeral into cdsParamGeral
  void carregaFilial();       // GetParamPlaneja: the branch load
  void carregaRISL();         // GetMetaRISL into the four RISL data sets
  bool rislFechado() const;   // one of the four RISL data sets is closed
  void carregaRetiMere();     // GetUtilRetiMere
  void carregaServicos();     // GetServico
  void carregaCardDesc();     // GetcardDesc into cdsLibCard
  void carregaUnidMedFili();  // GetUnidMedFili into cdsUnidMedidaFili
  // A single-record tab of page "Filial" shows the branch record: while
  // browsing, dtsPadrao points at it (loaded when closed), alter and verify
  // on. False when page "Filial" is not shown or an edit is in progress.
  bool entraRegistroFilial();
  // The four nutrient codes of the branch record and their names.
  void mostraNutrientesFilial();
  void coloreAmostras();  // the seven sample panels from the record
  // The inventory-based withdrawal check boxes (modules 56 and 76).
  void habilitaRetiradaInventario();
  // The nutrient name of a code ("" when blank or unknown).
  std::string nomeNutriente(const std::string& code);
  // The twelve nutrient names of tab "Cardápio".
  void mostraNutrientesGeral(bool todos);
  // Normalises and validates the branch code (ValidaFilial with the
  // operator, required), shows its name and pgcPlanejFili.
  void validaFilial();

  // --- branch filter
  void panFiltroEnter(Control& sender);
  void panFiltroExit(Control& sender);
  void medCdFilialEnter(Control& sender);
  void medCdFilialChange(Control& sender);
  void medCdFilialExit(Control& sender);
  void layoutConsumoPadrao();  // consumption defaults of modules 56 and 76

  // --- confirm, cancel, verify
  void sbtConfirmarClick(Component& sender) override;
  void sbtCancelarClick(Component& sender) override;
  void sbtVerificarClick(Component& sender) override;
  // Asks the host's "Canc"; anything but Yes ends the command silently.
  void confirmaCancelamento();
  std::string branchCode() const;

  // Validates the code held by `code` and shows its name in `nameEdit`
  // (nutrient codes and the automatic-withdrawal service).
  void CheckCodigo(Edit& nameEdit, Field& code);
  data::FontesCheckCodigo fontesCheckCodigo();

  // --- code lookups: before the search, after a pick
  void sbtCarboiBeforePesq(TBtnPesquisa& sender, bool& proceed);  // every nutrient button
  void sbtCarboiAfterPesq(TBtnPesquisa& sender);
  void btpGrupOperServBeforePesq(TBtnPesquisa& sender, bool& proceed);  // every group button but btnLibCard
  void btnLibCardBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btpGrupOperAfterPesq(TBtnPesquisa& sender);                   // every group button
  void btpTPConsFixBeforePesq(TBtnPesquisa& sender, bool& proceed);  // both dish-type buttons
  void btpTPConsFixAfterPesq(TBtnPesquisa& sender);
  void btpTPConsPercAfterPesq(TBtnPesquisa& sender);
  void btpPratConsFixBeforePesq(TBtnPesquisa& sender, bool& proceed);  // both dish buttons
  void btpPratConsFixAfterPesq(TBtnPesquisa& sender);
  void btpPratConsPercAfterPesq(TBtnPesquisa& sender);
  void btpTipoCardFixBeforePesq(TBtnPesquisa& sender, bool& proceed);  // both menu-type buttons
  void btpTipoCardFixAfterPesq(TBtnPesquisa& sender);
  void btpTipoCardPerAfterPesq(TBtnPesquisa& sender);
  void btnPesqSaiTipoOperBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btnPesqEntTipoOperBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btnPesqTipoOperAfterPesq(TBtnPesquisa& sender);  // both operation-type buttons
  void btnServRetiBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btnServRetiAfterPesq(TBtnPesquisa& sender);
  void sbtFilialBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void sbtFilialAfterPesq(TBtnPesquisa& sender);
  void btnPesqAgrupProdClick(Control& sender);

  // --- the export command (export_command.cpp): sbtExpParam and mnuExpParam
  void sbtExpParamClick(Component& sender);
  // --- the history command (historico_command.cpp): sbtHistorico and mnuHistorico
  void sbtHistoricoClick(Component& sender);
  // The tab the server calls declare: "Filial / Planejamento" (empty before a page is shown).
  std::string abaDaSessao() const;
  // --- the comparison of branches (compara_command.cpp): sbtComparaFiliais
  // and mnuComparaFiliais open it; a double click on a branch there shows
  // that branch here, on the tab captioned `aba` of page "Filial".
  void sbtComparaFiliaisClick(Component& sender);
  void mostraFilialComparada(const std::string& cdFilial, const std::string& aba);

  // --- the tabs (registered by the module when the form is made)
  void registraAba(std::unique_ptr<AbaParamPla> aba);
  const std::vector<std::unique_ptr<AbaParamPla>>& abas() const { return abas_; }
  // The tab of a sheet (null for a sheet that is not a tab of either page).
  AbaParamPla* aba(const TabSheet* sheet) const;
  // The active tab of the page shown (null before a page is shown).
  AbaParamPla* abaAtiva() const;
  // The active tab of page "Geral" / page "Filial", whichever page is shown.
  AbaParamPla* abaGeral() const;
  AbaParamPla* abaFilial() const;
  // A tab by its class, for the few steps that run another tab's routine.
  template <class T>
  T& aba() const {
    for (const auto& a : abas_)
      if (auto* t = dynamic_cast<T*>(a.get())) return *t;
    throw std::logic_error("aba não registrada");
  }
  // Shared only so that the form's destructor needs not know its class.
  std::shared_ptr<RegistroFilial> registroFilial;

  // --- form state shared by the tabs
  bool boPrimeiraAtivacao = true;
  bool boMarcaTodos = false;
  bool boIgnoraCliqueBlqFech = false;
  std::string stTipoServ;  // "N" in host module 27, "M" otherwise
  std::string stIdioma;
  std::string stTipoReti;
  std::vector<std::string> slTipoReti;
  std::string stTipoCustoPla, stTipoCustoRea;
  std::string stSufixoIndice1, stSufixoIndice2;
  std::string stFilConsFix, stFilConsPer;
  // The folder of "cdsdiretorio.cds": the user's data folder
  // (PLAPARAM_DATA_DIR, else XDG_DATA_HOME/plaparam, else
  // ~/.local/share/plaparam), created when missing.
  std::string pastaDiretorio;

 private:
  // A lookup button with the code edit it serves and the name edit beside it.
  struct BotaoPesquisa {
    TBtnPesquisa* button;
    Edit* codeEdit;
    Edit* nameEdit;
  };
  // An operator-group box: its button, the data set and field it writes,
  // its code edit and the kind of authorisation (empty for the three codes
  // of the general record).
  struct PesquisaGrupo {
    TBtnPesquisa* button;
    ClientDataSet* dataSet;
    const char* field;
    Edit* nameEdit;
    DBEdit* codeEdit;
    const char* kind;
  };

  void preparaDados();
  // The steps of the first activation (FormActivate), in order.
  void ajustaExibicao();
  void mostraFilialProcessada();
  void travaEscolhaFilial();
  void ajustaLayoutDoModulo();
  void mostraPrimeiraPagina();
  void mostraRetiradaECusto();
  void ligaPesquisas();
  void ligaCodigos();
  void ligaExportacao();
  void ligaHistorico();
  void ligaComparacao();
  const BotaoPesquisa& pesquisaDoBotao(const TBtnPesquisa& button) const;
  // One of the four report-nutrient buttons of tab "Planejamento".
  bool nutrienteDaFilial(const TBtnPesquisa& button) const;
  void ligaComandos();
  // Menu handler pattern: confirm, validate the branch, go to the tab.
  void vaiPara(TabSheet& sheet, bool confirma, bool valida, TabSheet* tabFalha);
  // The branch record goes into edit, the field takes the code and the
  // name edit the name.
  void copiaParaFilial(const char* field, const std::string& code, Edit& nameEdit, const std::string& name);

  std::vector<BotaoPesquisa> pesquisas_;
  std::vector<PesquisaGrupo> pesquisasGrupo_;
  std::vector<std::unique_ptr<AbaParamPla>> abas_;
};

// Unit state: the single instance, whether it exists, and the mark-all
// toggle shared by the check columns of the screen's grids.
extern TfrmParamPla* frmParamPla;
extern bool boStCriado;
extern bool boIdTodos;

// Creates the screen once, its tabs registered by `registraAbas`, and
// shows it (restored when minimised).
void CriaParamPla(const RegistraAbas& registraAbas);

}  // namespace pp
