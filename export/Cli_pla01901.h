#pragma once
// TfrmExpParam: the export dialog of the planning parameters (PLA01901),
// a routine dialog on the host's base. Its components come from
// frmExpParam.dfm.
#include <string>

#include "host/roti_geral.h"

namespace pp {

class ClientDataSet;
class DataSource;
class DBCheckBox;
class Edit;
class GroupBox;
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

  // The destination list chosen by the user; "T" (all branches) is never kept here.
  std::string stFiliDest;
  bool boPrimeiraAtivacao = true;

 private:
  void bindComponents();
};

// The dialog opened last by CriaExpParam.
extern TfrmExpParam* frmExpParam;

// Opens the export dialog modally for a source branch.
void CriaExpParam(const std::string& cdFilial, const std::string& nmFilial);

}  // namespace pp
