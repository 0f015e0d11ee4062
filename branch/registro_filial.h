#pragma once
// The branch record cdsParamPlaneja (PARAMPLANEJA, one row per branch): its
// life cycle on the screen (open, before edit/insert, before post, state
// change of dtsParamPlaneja) and its save with the copy to the branches
// that use it as their default branch.
#include <string>

#include "core/packet.h"

namespace pp {

class ClientDataSet;
class DataSource;
class Field;
class TabSheet;
class TfrmParamPla;

class RegistroFilial {
 public:
  explicit RegistroFilial(TfrmParamPla& form);
  // Drops its handlers before the form's components are destroyed.
  ~RegistroFilial();
  RegistroFilial(const RegistroFilial&) = delete;
  RegistroFilial& operator=(const RegistroFilial&) = delete;

  // --- what the shell runs
  // Runs on every state change of the branch record: the consumption
  // defaults' lookups and the tabs follow it.
  void dtsParamPlanejaStateChange();

  // --- the record's own handlers
  void cdsParamPlanejaAfterOpen(ClientDataSet& ds);
  void cdsParamPlanejaBeforeClose(ClientDataSet& ds);
  void cdsParamPlanejaAfterClose(ClientDataSet& ds);
  void cdsParamPlanejaBeforeInsert(ClientDataSet& ds);
  void cdsParamPlanejaAfterEdit(ClientDataSet& ds);  // after insert too
  void cdsParamPlanejaBeforeEdit(ClientDataSet& ds);
  void cdsParamPlanejaBeforePost(ClientDataSet& ds);
  void cdsParamPlanejaAfterPost(ClientDataSet& ds);
  void cdsParamPlanejaAfterCancel(ClientDataSet& ds);
  void cdsParamPlanejaAfterDelete(ClientDataSet& ds);
  void cdsParamPlanejaAfterScroll(ClientDataSet& ds);
  void cdsParamPlanejaNewRecord(ClientDataSet& ds);

  // The purchase-needs cost type's box shows the record's type again.
  void selecionaTipoCustoCmp();

  // --- a default branch's copy to its dependents (copia_filial_padrao.cpp)
  // While the record of a default branch is edited, the line on page
  // "Filial" says how many branches receive what is saved, beside the
  // button that previews the copy.
  void mostraFilialPadrao();
  // The preview of the pending change and its copies; confirmed there, the
  // record is confirmed with the preview's fingerprint.
  void sbtVisualizaCopiaClick();
  // For an operator group that asks for it, the fields copied and to how
  // many branches, before the save; "Não" keeps the record in edit.
  void confirmaCopia(ClientDataSet& ds);

 private:
  Field& campo(const char* name) const;
  std::string filial() const;
  bool paginaFilial() const;
  TabSheet* aba() const;

  void tipoCustoCmp();
  void verificaFilialPadrao();
  void restauraControlesLivres();

  void antesDeGravarPlanejamento();
  void custoPadraoCompras();
  void antesDeGravarSafra();
  void antesDeGravarEfetivos();
  void antesDeGravarReqPrat(bool editando);
  void nomeSemCodigo();
  void antesDeGravarTransporte();
  void antesDeGravarElaboracao();
  void antesDeGravarProducao();

  void grava(ClientDataSet& ds, bool exclusao);
  void copiaFalhou();
  void recarregaSemComensais();
  void nomesDaRequisicao();
  void nomesDosNutrientes();

  void preparaGravacao(ClientDataSet& ds);
  // The record's pending change as the delta SetParamPlaneja receives,
  // without posting it.
  DataPacket deltaPendente(ClientDataSet& ds) const;
  // Reads, when the edit starts, the dependents and the operator's setting.
  void consultaFilialPadrao();

  TfrmParamPla& f;
  // Branches that receive the record's copy (-1: not read for this edit).
  int dependentes_ = -1;
  bool confirmaCopia_ = false;
  std::string impressaoCopia_;  // the fingerprint of the copy's preview confirmed
};

}  // namespace pp
