#pragma once
// The branch record cdsParamPlaneja (PARAMPLANEJA, one row per branch): its
// life cycle on the screen (open, before edit/insert, before post, state
// change of dtsParamPlaneja) and its save with the copy to the branches
// that use it as their default branch.
#include <string>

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

  TfrmParamPla& f;
};

}  // namespace pp
