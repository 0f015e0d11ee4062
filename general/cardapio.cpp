#include "general/cardapio.h"

#include <utility>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabCardapio::TabCardapio(TfrmParamPla& form) : AbaParamPla(form, *form.tshCardapio, form.mnuCardapio) {}

// --- the shell's rows for this tab

void TabCardapio::entrar() { tshCardapioEnter(); }
void TabCardapio::aoEntrarPagina() { tshCardapioEnter(); }

void TabCardapio::aoMudarAba() {
  tshCardapioEnter();
  f.Habilita(false, true, false, false, true);
  f.mostraNutrientesGeral(false);
}

bool TabCardapio::alterar() {
  if (f.dbeCdCarboi->canFocus()) f.dbeCdCarboi->setFocus();
  return true;
}

bool TabCardapio::mudouEstado(bool navegando) {
  f.Habilita(false, navegando, false, false, navegando);
  return true;
}

void TabCardapio::depoisConfirmar() { f.Habilita(false, true, false, false, true); }

void TabCardapio::verificar() {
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
  if (f.dataSetPadrao() && f.dataSetPadrao()->editing()) return;
  f.dtsPadrao->setDataSet(f.cdsParamGeral);
  f.Habilita(false, true, false, false, true);
  f.carregaParamGeral();
}

// --- the tab's own handlers

}  // namespace pp
