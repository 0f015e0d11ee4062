// The window's undo: asks with what will change back (the batch and the
// copies its save caused, which the server undoes with it), undoes them in
// one call (DesfazLote), and when later batches changed some of its fields
// shows them as the server answers them and offers to undo only the others.
#include "data/client_dataset.h"
#include "forms/services.h"
#include "historico/Cli_pla01902.h"
#include "historico/descricao_lote.h"
#include "host/consiste.h"
#include "host/messages.h"

namespace pp {
namespace {

// Conflicts listed by name in the question; the rest are counted.
constexpr std::size_t kConflitosListados = 15;

}  // namespace

TfrmHistorico::Alcance TfrmHistorico::alcanceDoDesfazer(std::int64_t lote) const {
  Alcance a;
  for (int row = 0; row < cdsLotes->recordCount(); ++row)
    cdsLotes->withDisplayRow(row, [&] {
      if (cdsLotes->fieldByName("IDLOTE").asInteger() != lote &&
          cdsLotes->fieldByName("IDLOTECAUSA").asInteger() != lote)
        return;
      a.filiais += cdsLotes->fieldByName("QTFILIAIS").asInteger();
      a.campos += cdsLotes->fieldByName("QTALTERACOES").asInteger();
    });
  return a;
}

void TfrmHistorico::sbtDesfazerClick(Control& /*sender*/) {
  const std::int64_t lote = loteAtual();
  if (!lote) return;
  const std::string id = std::to_string(lote);
  const Alcance alcance = alcanceDoDesfazer(lote);
  const std::string branches = filiais(alcance.filiais);
  const std::string question =
      texto("CONF_DESFAZER", {id, cdsLotes->fieldByName("DSALTERACAO").asString(), branches, campos(alcance.campos)});
  if (messageDlg(question, DialogType::Confirmation, DialogButton::Yes | DialogButton::No) != ModalResult::Yes) return;
  const Variant answer = chama("DesfazLote", {Variant(lote), Variant("N")}, texto("DESFAZENDO", {branches}));
  const VariantArray& result = answer.asArray();
  const std::string refused = result.at(0).toString();
  if (refused.empty()) return mostraDesfeito(lote, 0);
  if (!result.at(1).isPacket() || result.at(1).asPacket()->rows.empty()) Consiste::MensErro(refused);
  const DataPacket& conflicts = *result.at(1).asPacket();
  std::string lines;
  for (std::size_t i = 0; i < conflicts.rows.size() && i < kConflitosListados; ++i) {
    const Row& r = conflicts.rows[i];
    lines += texto("CONFLITO", {textoDe(conflicts, r, "CDFILIAL"), rotulos_.rotulo(textoDe(conflicts, r, "NMCAMPO")),
                                textoDe(conflicts, r, "IDLOTE")}) +
             "\n";
  }
  if (conflicts.rows.size() > kConflitosListados) lines += "...\n";
  if (messageDlg(texto("CONFLITOS", {refused + "\n\n", lines + "\n"}), DialogType::Warning,
                 DialogButton::Yes | DialogButton::No) != ModalResult::Yes)
    return;
  desfazSemConflitos(lote);
}

void TfrmHistorico::desfazSemConflitos(std::int64_t lote) {
  const Variant answer = chama("DesfazLote", {Variant(lote), Variant("S")},
                               texto("DESFAZENDO", {filiais(alcanceDoDesfazer(lote).filiais)}));
  const VariantArray& result = answer.asArray();
  if (const std::string refused = result.at(0).toString(); !refused.empty()) Consiste::MensErro(refused);
  const std::size_t left = result.at(1).isPacket() ? result.at(1).asPacket()->rows.size() : 0;
  mostraDesfeito(lote, left);
}

void TfrmHistorico::mostraDesfeito(std::int64_t lote, std::size_t deixados) {
  const std::string id = std::to_string(lote);
  messageDlg(
      deixados ? texto("DESFEITO_PARCIAL", {id, campos(static_cast<std::int64_t>(deixados))}) : texto("DESFEITO", {id}),
      DialogType::Information, DialogButton::Ok);
  carregaLotes(1);
}

}  // namespace pp
