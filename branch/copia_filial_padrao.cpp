// The copy a default branch's save passes on to its dependents, as the
// screen shows it before the save: the line on page "Filial", the preview
// of the copy and, for the operator groups that ask for it, the
// confirmation of the fields copied.
#include <memory>
#include <utility>

#include "branch/registro_filial.h"
#include "core/errors.h"
#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "forms/services.h"
#include "host/adoibquery.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "visualizacao/legendas.h"
#include "visualizacao/resumo.h"
#include "visualizacao/visualizacao.h"

namespace pp {

namespace {

// Whether the operator's group confirms a default branch's copy.
constexpr const char* kConfirmaCopia =
    "SELECT G.IDCONFCOPIPADR FROM OPERADOR O JOIN GRUPOPER G ON G.CDGRUPOPER = O.CDGRUPOPER "
    "WHERE O.CDOPERADOR = :P_CDOPERADOR";

std::string filiais(int n) { return formataNumero(n) + (n == 1 ? " filial" : " filiais"); }

std::string primeiraColuna(TADOIBQuery& q) {
  q.close();
  q.open();
  const std::string v = q.isEmpty() ? std::string() : q.fields().front()->asString();
  q.close();
  return v;
}

}  // namespace

void RegistroFilial::consultaFilialPadrao() {
  dependentes_ = 0;
  confirmaCopia_ = false;
  TADOIBQuery& q = *f.qryFilialPadrao;
  try {
    // The server counts the branches its copy reaches, the chain of default
    // branches included, as the copy follows it.
    dependentes_ =
        static_cast<int>(f.netParamPla->appServer().call("GetQtFiliaisCopia", {Variant(f.branchCode())}).asInt());
    q.setSql(kConfirmaCopia);
    q.paramByName("P_CDOPERADOR").setAsString(Vindmar::Operador());
    confirmaCopia_ = primeiraColuna(q) == "S";
  } catch (const std::exception&) {
    // The line only informs: a server or a suite database that cannot answer
    // it (an older server, a database without the operator groups' setting)
    // stops no edit, and shows none.
    q.close();
  }
}

void RegistroFilial::mostraFilialPadrao() {
  const bool editando = f.cdsParamPlaneja->state() == DataSetState::Edit && paginaFilial();
  if (!editando) dependentes_ = -1;
  if (editando && dependentes_ < 0) consultaFilialPadrao();
  const bool padrao = editando && dependentes_ > 0;
  f.lblFilialPadrao->setCaption(
      padrao ? "Filial padrão de " + filiais(dependentes_) + ": o que for gravado será copiado" : std::string());
  f.panFilialPadrao->setVisible(padrao);
}

DataPacket RegistroFilial::deltaPendente(ClientDataSet& ds) const {
  DataPacket d;
  d.fields = ds.fieldDefs();
  d.isDelta = true;
  Change c;
  c.kind = ChangeKind::Modified;
  for (FieldDef& def : d.fields) {
    const Field& campo = ds.fieldByName(def.name);
    def.key = def.key || campo.isKey();
    c.original.push_back(campo.oldValue());
    c.current.push_back(campo.value());
  }
  d.changes.push_back(std::move(c));
  return d;
}

void RegistroFilial::sbtVisualizaCopiaClick() {
  ClientDataSet& ds = *f.cdsParamPlaneja;
  // The record as its save would send it: the tab's checks and the fields
  // its confirm writes from the boxes.
  ds.updateRecord();
  preparaGravacao(ds);
  const auto delta = std::make_shared<DataPacket>(deltaPendente(ds));
  const std::string impressao =
      mostraVisualizacao([this, delta](std::int64_t primeira, std::int64_t quantas, const std::string& filial) {
        return f.netParamPla->appServer().call("PreviewSetParamPlaneja",
                                               {Variant(delta), Variant(primeira), Variant(quantas), Variant(filial)});
      });
  if (impressao.empty()) return;
  // The screen's confirm, carrying the fingerprint to the save it makes.
  impressaoCopia_ = impressao;
  try {
    f.sbtConfirmarClick(*f.sbtConfirmar);
  } catch (...) {
    impressaoCopia_.clear();
    throw;
  }
  impressaoCopia_.clear();
}

void RegistroFilial::confirmaCopia(ClientDataSet& ds) {
  // A save confirmed from the preview of its copy was seen already.
  if (!confirmaCopia_ || dependentes_ <= 0 || !impressaoCopia_.empty()) return;
  const Legendas& legendas = Legendas::daTela();
  std::string campos;
  int alterados = 0;
  for (const Field* campo : ds.fields()) {
    if (campo->value() == campo->oldValue()) continue;
    const std::string legenda = legendas.campo(campo->fieldName());
    campos += (campos.empty() ? "" : ", ") + (legenda.empty() ? campo->fieldName() : legenda);
    ++alterados;
  }
  if (alterados == 0) return;
  const std::string texto = alterados == 1 ? "O campo " + campos + " será copiado para " + filiais(dependentes_)
                                           : "Os campos " + campos + " serão copiados para " + filiais(dependentes_);
  if (messageDlg(texto + ". Continuar?", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) !=
      ModalResult::Yes)
    throw Abort();
}

}  // namespace pp
