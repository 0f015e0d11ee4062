#include "branch/requisicao.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/pagecontrol.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "net/net_connection.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabRequisicao::TabRequisicao(TfrmParamPla& form) : AbaParamPla(form, *form.tshRequisicao, form.mnuRequisicao) {}

// --- the shell's rows for this tab

void TabRequisicao::entrar() { tshRequisicaoEnter(); }
void TabRequisicao::aoMudarPagina() { tshRequisicaoEnter(); }
Control* TabRequisicao::primeiroCampo() { return f.dbeArquivo; }

bool TabRequisicao::alterar() {
  f.cdsParamGeral->edit();
  f.Habilita(false, false, false, false, false);
  if (f.dbeArquivo->canFocus()) f.dbeArquivo->setFocus();
  return true;
}

// The directory is kept on the server and in a local copy; the general
// record holds the file-name pattern.
bool TabRequisicao::confirmar() {
  // With nothing edited there is nothing to check: the menus confirm before
  // every switch, and a branch without a directory must not lock the tab.
  ClientDataSet* atual = f.dataSetPadrao();
  const bool pendente = f.cdsDiretorio->editing() || f.cdsParamGeral->editing() || (atual && atual->editing());
  if (pendente && Consiste::EmptyString(f.medDiretorio->text())) {
    if (!f.naAba(f.tshRequisicao)) f.pgcPlanejFili->setActivePage(f.tshRequisicao);
    if (f.medDiretorio->canFocus()) f.medDiretorio->setFocus();
    throw Error(f.msgPadrao->msg("Diretorio_ArqReq_Inf"));
  }
  ClientDataSet& dir = *f.cdsDiretorio;
  if (dir.editing()) {
    // The folder is made ready first: a folder that cannot be written
    // stops the confirm with the edit still in place.
    const std::string arquivo = arquivoDiretorio();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path(), ec);
    if (ec) throw Error("Não foi possível criar a pasta " + std::filesystem::path(arquivo).parent_path().string() + ": " + ec.message());
    dir.fieldByName("CDPROGRAMA").setAsString("PLA05100");
    dir.fieldByName("DSDIRETORIO").setAsString(f.medDiretorio->text());
    dir.post();
    try {
      dir.saveToFile(arquivo);
    } catch (const std::exception& e) {
      dir.edit();
      throw Error("Não foi possível gravar o arquivo " + arquivo + ": " + e.what());
    }
  }
  if (f.cdsParamGeral->editing()) f.cdsParamGeral->post();
  return false;
}

void TabRequisicao::depoisCancelar() {
  if (f.cdsDiretorio->editing()) f.cdsDiretorio->cancel();
}

void TabRequisicao::verificar() {
  if (!Consiste::EmptyString(f.dbeArquivo->text())) f.carregaParamGeral();
}

void TabRequisicao::tshRequisicaoEnter() {
  f.Atualiza_DataSources();
  if (!f.naFilial() || (f.dataSetPadrao() && f.dataSetPadrao()->editing())) return;
  f.dtsPadrao->setDataSet(f.cdsParamGeral);
  f.dbeArquivo->setDataSource(f.dtsPadrao);
  f.dbeArquivo->setDataField("TXNMARQUREQU");
  carregaPacote(*f.cdsDiretorio, f.netParamPla->appServer().call("GetDiretorio", {Variant("PLA05100")}));
  f.medDiretorio->setText(f.cdsDiretorio->isEmpty() ? std::string()
                                                    : f.cdsDiretorio->fieldByName("DSDIRETORIO").asString());
  if (f.dtsPadrao->state() == DataSetState::Inactive) f.carregaParamGeral();
}

void TabRequisicao::Vd_Diretorio(bool) {}

std::string TabRequisicao::arquivoDiretorio() const {
  return (std::filesystem::path(f.pastaDiretorio) / "cdsdiretorio.cds").string();
}

// --- the tab's own handlers

}  // namespace pp
