// "Ver como estava": the parameters of one branch as they were once the
// selected batch was written (GetParamEm at the batch's time), under the
// screen's captions. The branch is the one of the selected field, else the
// filter's, else the batch's own.
#include "data/client_dataset.h"
#include "data/text_format.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/pagecontrol.h"
#include "historico/Cli_pla01902.h"
#include "host/consiste.h"

namespace pp {

void TfrmHistorico::sbtVerComoEstavaClick(Control& /*sender*/) {
  const std::int64_t lote = loteAtual();
  if (!lote) return;
  std::string branch = cdsAlteracoes->active() && cdsAlteracoes->recordCount() > 0
                           ? cdsAlteracoes->fieldByName("CDFILIAL").asString()
                           : std::string();
  if (branch.empty()) branch = medCdFilial->text();
  if (branch.empty()) branch = cdsLotes->fieldByName("CDFILIAL").asString();
  if (branch.empty()) Consiste::MensErro(texto("SEM_FILIAL"));
  const DateTime moment = cdsLotes->fieldByName("DTLOTE").asDateTime();
  const Variant answer =
      chama("GetParamEm", {Variant(branch), Variant(moment.toIso())}, texto("BUSCANDO_COMO_ESTAVA", {branch}));
  const DataPacket& got = *answer.asPacket();
  DataPacket shown;
  shown.fields = {FieldDef("NMTABELA", FieldType::Text, 30), FieldDef("DSCHAVE", FieldType::Text, 200),
                  FieldDef("NMCAMPO", FieldType::Text, 30), FieldDef("VALOR", FieldType::Text, 1000),
                  FieldDef("DSCAMPO", FieldType::Text, 200)};
  for (const Row& r : got.rows) {
    Row& row = shown.rows.emplace_back(colunasDe(got, r, {"NMTABELA", "DSCHAVE", "NMCAMPO", "VALOR"}));
    row.push_back(Variant(rotulos_.rotulo(row[2].toString())));
  }
  cdsComoEstava->setData(std::move(shown));
  lblComoEstava->setCaption(texto("COMO_ESTAVA", {branch, formatDateTime("", moment), std::to_string(lote)}));
  pgcHistorico->setActivePage(tshComoEstava);
}

}  // namespace pp
