// The export profiles of the dialog: the operator group's saved choices of
// groups and destinations, listed in the box "Perfil".
#include <algorithm>
#include <sstream>

#include "core/errors.h"
#include "core/packet.h"
#include "data/client_dataset.h"
#include "export/Cli_pla01901.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/panels.h"
#include "forms/services.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/net_connection.h"

namespace pp {

namespace {

// As long as the box "Perfil" takes and the server keeps.
constexpr std::size_t kMaxNomePerfil = 40;

// Compares whole items, so "EFETIVO" is not found in "PLANEJAMENTO,EFETIVOS". Blanks around a
// comma count as part of the item, and an empty list contains nothing.
bool listado(const std::string& lista, const std::string& item) {
  std::istringstream in(lista);
  for (std::string c; std::getline(in, c, ',');)
    if (c == item) return true;
  return false;
}

// The name typed for a profile, without blanks at its ends; refused when
// empty or longer than the server keeps.
std::string nomePerfil(const std::string& digitado) {
  const std::size_t inicio = digitado.find_first_not_of(" \t");
  if (inicio == std::string::npos) Consiste::MensErro("Escreva o nome do perfil.");
  // For "  Copa " the first non-blank is at 2 and the last at 5, so 5 - 2 + 1 = 4 characters are
  // kept: "Copa". Text made only of blanks must be refused above, because npos is no valid start
  // for substr.
  const std::string nome = digitado.substr(inicio, digitado.find_last_not_of(" \t") - inicio + 1);
  // The limit counts characters, not bytes: "Almoço" is 6 characters but 7 bytes in UTF-8.
  if (const std::size_t n = utf8Length(nome); n > kMaxNomePerfil)
    Consiste::MensErro("O nome do perfil tem " + std::to_string(n) + " caracteres; o máximo é " +
                       std::to_string(kMaxNomePerfil) + ".");
  return nome;
}

// A refusal of a profile change is the server's text; empty when made.
void confereAlteracao(const Variant& resposta) {
  if (!resposta.asText().empty()) throw Error(resposta.asText());
}

}  // namespace

// Runs on the first activation and again after each saved or deleted profile. It needs netExpParam
// connected when the operator has a group.
void TfrmExpParam::carregaPerfis() {
  qryGrupOper->setSql("SELECT CDGRUPOPER FROM OPERADOR WHERE CDOPERADOR = :P_CDOPERADOR");
  qryGrupOper->paramByName("P_CDOPERADOR").setAsString(Vindmar::Operador());
  qryGrupOper->close();
  qryGrupOper->open();
  stGrupoOper = qryGrupOper->isEmpty() ? std::string() : qryGrupOper->fieldByName("CDGRUPOPER").asString();
  qryGrupOper->close();
  grbPerfil->setEnabled(!stGrupoOper.empty());
  // The text in the box is kept aside and put back after the refill, so a reload does not lose a
  // name the user has written.
  const std::string escrito = cmbPerfil->text();
  cmbPerfil->clearItems();
  if (stGrupoOper.empty()) return;
  const VariantArray r = netExpParam->appServer().call("GetExpPerfis", {Variant(stGrupoOper)}).asArray();
  // The answer is a pair: an error text, empty on success, then the packet of profiles. The size
  // is checked before either element is read.
  if (r.size() < 2) throw Error("Resposta inválida do servidor de aplicação.");
  if (!r[0].asText().empty()) throw Error(r[0].asText());
  cdsPerfis->setData(*r[1].asPacket());
  for (cdsPerfis->first(); !cdsPerfis->eof(); cdsPerfis->next())
    cmbPerfil->addItem(cdsPerfis->fieldByName("NMPERFIL").asString());
  cmbPerfil->setText(escrito);
}

std::string TfrmExpParam::gruposMarcados() const {
  std::string out;
  for (const DBCheckBox* c : caixasDosGrupos())
    if (c->checked()) out += (out.empty() ? "" : ",") + c->dataField();
  return out;
}

// Writes every group, not just the listed ones, so ticks left from an earlier choice are cleared.
// With grupos "EFETIVOS", that flag becomes "S" and the other twelve "N".
void TfrmExpParam::aplicaPerfil(const std::string& grupos, const std::string& destino) {
  cdsParametros->edit();
  for (const DBCheckBox* c : caixasDosGrupos())
    cdsParametros->fieldByName(c->dataField()).setAsString(listado(grupos, c->dataField()) ? "S" : "N");
  cdsParametros->post();
  const bool todos = destino == "T";
  rbtTodosFili->setChecked(todos);
  rbtListaFili->setChecked(!todos);
  // Set here directly, so the button is right whether or not setChecked fires the click handlers.
  btnFiliDest->setEnabled(!todos);
  stFiliDest = todos ? std::string() : destino;
}

void TfrmExpParam::cmbPerfilChange(Control& /*sender*/) {
  // Typing a new name picks nothing.
  if (cmbPerfil->itemIndex() < 0) return;
  // locate also makes the profile the current row, from which the groups, the destination and the
  // warning are read below.
  if (!cdsPerfis->locate("NMPERFIL", Variant(cmbPerfil->text()))) return;
  aplicaPerfil(cdsPerfis->fieldByName("DSGRUPOS").asString(), cdsPerfis->fieldByName("DSDESTINO").asString());
  // The warning comes after the profile is applied, so the user reads it with the resulting choice
  // already in the dialog.
  const std::string aviso = cdsPerfis->fieldByName("DSAVISO").asString();
  if (!aviso.empty()) messageDlg(aviso, DialogType::Warning, DialogButton::Ok);
}

void TfrmExpParam::sbtSalvaPerfilClick(Control& /*sender*/) {
  std::string nome = cmbPerfil->text();
  if (!inputQuery("Salvar perfil", "Nome do perfil:", nome)) return;
  nome = nomePerfil(nome);
  // The trimmed name is compared, so " Copa" still asks before replacing "Copa". The test uses the
  // names loaded in the box, not a new question to the server.
  if (cmbPerfil->indexOf(nome) >= 0 && messageDlg("Substituir o perfil " + nome + "?", DialogType::Confirmation,
                                                  DialogButton::Yes | DialogButton::No) != ModalResult::Yes)
    return;
  cdsParametros->checkBrowseMode();
  confereAlteracao(netExpParam->appServer().call(
      "SetExpPerfil", {Variant(stGrupoOper), Variant(nome), Variant(gruposMarcados()), Variant(destino())}));
  carregaPerfis();
  // The reload rebuilt the items, so the position of the saved name has to be looked up again.
  cmbPerfil->setItemIndex(cmbPerfil->indexOf(nome));
}

void TfrmExpParam::sbtExcluiPerfilClick(Control& /*sender*/) {
  const std::string nome = cmbPerfil->text();
  if (cmbPerfil->indexOf(nome) < 0) {
    cmbPerfil->setFocus();
    Consiste::MensErro("Escolha em Perfil o perfil a excluir.");
  }
  if (messageDlg("Excluir o perfil " + nome + "?", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) !=
      ModalResult::Yes)
    return;
  confereAlteracao(netExpParam->appServer().call("DeleteExpPerfil", {Variant(stGrupoOper), Variant(nome)}));
  // Emptied before the reload, because carregaPerfis puts the box's text back and the deleted name
  // would reappear.
  cmbPerfil->setText({});
  carregaPerfis();
}

}  // namespace pp
