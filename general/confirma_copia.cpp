// Box "Confirmação da Cópia da Filial Padrão" of tab "Grupo de Operadores":
// the operator groups whose operators confirm, before a default branch's
// save, the fields copied to its dependents. A tick is stored as it is
// made.
#include "core/errors.h"
#include "data/client_dataset.h"
#include "forms/checklistbox.h"
#include "general/grupo_operador.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

void TabGrupoOperador::carregaConfCopia() {
  ClientDataSet& ds = *f.cdsGrupOperConf;
  carregaPacote(ds, f.netParamPla->appServer().call("GetGrupOperConf"));
  CheckListBox& lista = *f.clbConfCopia;
  lista.clearItems();
  for (ds.first(); !ds.eof(); ds.next())
    lista.addItem(ds.fieldByName("CDGRUPOPER").asString() + " - " + ds.fieldByName("DSGRUPOPER").asString(),
                  ds.fieldByName("IDCONFCOPIPADR").asString() == "S");
}

void TabGrupoOperador::clbConfCopiaClickCheck(Control&) {
  ClientDataSet& ds = *f.cdsGrupOperConf;
  const int i = f.clbConfCopia->itemIndex();
  if (i < 0 || ds.recordCount() <= i) return;
  ds.setRecNo(i + 1);
  ds.edit();
  ds.fieldByName("IDCONFCOPIPADR").setAsString(f.clbConfCopia->checked(i) ? "S" : "N");
  ds.post();
  const Variant r =
      f.netParamPla->appServer().call("SetGrupOperConf", {Variant(std::make_shared<DataPacket>(ds.delta()))});
  if (!r.asText().empty()) {
    // Refused: the box shows again what the server holds.
    carregaConfCopia();
    throw Error(r.asText());
  }
  ds.mergeChangeLog();
}

}  // namespace pp
