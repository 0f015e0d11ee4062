#pragma once
// TfrmExpParam: the export dialog of the planning parameters (PLA01901),
// a routine dialog on the host's base. Its components come from
// frmExpParam.dfm. It copies the parameter groups the user ticks from the
// source branch to every other branch ("Todos") or to a list of branches
// ("Lista"), in one ExpParam call to the application server.
#include <array>
#include <string>

#include "host/roti_geral.h"

namespace pp {

class ClientDataSet;
class DataSource;
class DBCheckBox;
class Edit;
class GroupBox;
class Control;
class Label;
class MaskEdit;
class RadioButton;
class TBtnPesquisa;
class TNetConnection;

class TfrmExpParam : public TfrmRotiGeral {
 public:
  explicit TfrmExpParam(Component* owner = nullptr);
  ~TfrmExpParam() override;
  std::string_view className() const override { return "TfrmExpParam"; }

  // --- handlers
  void FormCreate(Component& sender) override;
  // The first activation loads the parameter groups; later ones do nothing.
  void FormActivate(Form& sender);
  void FormClose(Form& sender, CloseAction& action) override;
  void netExpParamBeforeConnect(TNetConnection& sender);
  void rbtTodosFiliClick(Control& sender);
  void rbtListaFiliClick(Control& sender);
  // The multi-selection list of the destination branches.
  void btnFiliDestClick(Control& sender);
  // Checks the destination and the groups, then exports.
  void sbtConfirmaClick(Control& sender);

  // The thirteen group check boxes, top to bottom.
  std::array<DBCheckBox*, 13> groupChecks() const;

  // groups
  GroupBox* grbOrigem = nullptr;
  Label* lblFilialOrigem = nullptr;
  MaskEdit* medCdFilial = nullptr;
  TBtnPesquisa* btnFiliOrigem = nullptr;
  Edit* edtNmFilial = nullptr;
  GroupBox* grbDestino = nullptr;
  Label* lblFilialDestino = nullptr;
  RadioButton* rbtTodosFili = nullptr;
  RadioButton* rbtListaFili = nullptr;
  TBtnPesquisa* btnFiliDest = nullptr;
  GroupBox* grbParametros = nullptr;
  DBCheckBox* chbPlanejamento = nullptr;
  DBCheckBox* chbSafraCard = nullptr;
  DBCheckBox* chbMetaRISL = nullptr;
  DBCheckBox* chbEfetivos = nullptr;
  DBCheckBox* chbMsgCardaDia = nullptr;
  DBCheckBox* chbMsgCardaSem = nullptr;
  DBCheckBox* chbMsgCardaMes = nullptr;
  DBCheckBox* chbReqRetPrat = nullptr;
  DBCheckBox* chbConfPrato = nullptr;
  DBCheckBox* chbDadosTrans = nullptr;
  DBCheckBox* chbCalcConsPla = nullptr;
  DBCheckBox* chbElCardapio = nullptr;
  DBCheckBox* chbProducaoDistribuicao = nullptr;

  // connection, data sets and data sources
  TNetConnection* netExpParam = nullptr;
  ClientDataSet* cdsParametros = nullptr;
  DataSource* dtsParametros = nullptr;
  ClientDataSet* cdsPesqFilial = nullptr;
  DataSource* dtsFilial = nullptr;

  // The destination list chosen by the user, as the list selection returns
  // it ("0002,0015"); "T" (all branches) is never kept here.
  std::string stFiliDest;
  bool boPrimeiraAtivacao = true;

 private:
  void bindComponents();
  void wireEvents();
  // The destination ExpParam gets: "T" for "Todos", else the list.
  std::string destination() const;
};

// The dialog opened last by CriaExpParam.
extern TfrmExpParam* frmExpParam;

// Opens the export dialog modally for a source branch; returns when the
// user closed it.
void CriaExpParam(const std::string& cdFilial, const std::string& nmFilial);

}  // namespace pp
