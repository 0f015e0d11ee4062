#include "branch/requisicao.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "branch/gabarito.h"
#include "core/errors.h"
#include "core/packet.h"
#include "data/client_dataset.h"
#include "data/code_lookup.h"
#include "data/data_source.h"
#include "forms/colordialog.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

TabRequisicao::TabRequisicao(TfrmParamPla& form) : AbaParamPla(form, *form.tshRequisicao, form.mnuRequisicao) {
  f.dbeArquivo->onKeyPress = [this](Control&, char32_t& key) { dbeArquivoKeyPress(key); };
  f.medDiretorio->onKeyPress = [this](Control&, char32_t& key) { medDiretorioKeyPress(key); };
  f.medDiretorio->onKeyDown = [this](Control&, Key& key, ShiftState) { medDiretorioKeyDown(key); };
  f.medDiretorio->onExit = [this](Control&) { medDiretorioExit(); };
  f.btpDiretorio->onClick = [this](Control&) { btpDiretorioClick(); };
  f.cdsDiretorio->afterPost = [this](ClientDataSet& ds) { cdsDiretorioAfterPost(ds); };
  f.cdsDiretorio->afterCancel = [this](ClientDataSet& ds) { cdsDiretorioAfterCancel(ds); };
}

TabRequisicao::~TabRequisicao() {
  f.dbeArquivo->onKeyPress = nullptr;
  f.medDiretorio->onKeyPress = nullptr;
  f.medDiretorio->onKeyDown = nullptr;
  f.medDiretorio->onExit = nullptr;
  f.btpDiretorio->onClick = nullptr;
  f.cdsDiretorio->afterPost = nullptr;
  f.cdsDiretorio->afterCancel = nullptr;
}

// --- the shell's rows for this tab

void TabRequisicao::entrar() { tshRequisicaoEnter(); }
void TabRequisicao::aoMudarPagina() { tshRequisicaoEnter(); }
Control* TabRequisicao::primeiroCampo() { return f.dbeArquivo; }

bool TabRequisicao::alterar() {
  f.cdsParamGeral->edit();
  f.Habilita(kNenhumComando);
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
    if (ec)
      throw Error("Não foi possível criar a pasta " + std::filesystem::path(arquivo).parent_path().string() + ": " +
                  ec.message());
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

namespace {
// The message key of what is wrong with `pasta` ("" when it is a directory
// this process can list).
std::string problemaDiretorio(const std::string& pasta) {
  std::error_code ec;
  if (!std::filesystem::is_directory(pasta, ec)) return "Dir_Inv";
  std::filesystem::directory_iterator lista(pasta, ec);
  return ec ? "Dir_SemLeitura" : "";
}
}  // namespace

// The directory is data typed by the user: it is only looked at, never
// run, and the separator is the running system's. At a confirm with
// nothing edited a stored directory this machine cannot see does not stop
// the user from leaving the tab.
void TabRequisicao::Vd_Diretorio(bool final) {
  if (!f.naAba(f.tshRequisicao)) return;
  ClientDataSet* atual = f.dataSetPadrao();
  if (final && !f.cdsDiretorio->editing() && !f.cdsParamGeral->editing() && !(atual && atual->editing())) return;
  MaskEdit& box = *f.medDiretorio;
  std::string texto = box.text();
  if (texto.empty()) return;
  if (texto.back() != std::filesystem::path::preferred_separator) {
    texto += std::filesystem::path::preferred_separator;
    box.setText(texto);
  }
  const std::string erro = problemaDiretorio(texto);
  if (erro.empty()) return;
  if (box.canFocus()) box.setFocus();
  Consiste::MensErro(f.msgPadrao->msg(erro));
}

std::string TabRequisicao::arquivoDiretorio() const {
  return (std::filesystem::path(f.pastaDiretorio) / "cdsdiretorio.cds").string();
}

// --- the tab's own handlers

namespace {

// File-name parts: year, month, day, hour, minute, requisition number.
constexpr RunsDosDigitos kRunsArquivo = {4, 2, 2, 2, 2, 10, 0, 0, 0};

bool proibidoEmNome(char32_t key) { return std::u32string_view(U"\\/:*?\"<>|").find(key) != std::u32string_view::npos; }

}  // namespace

void TabRequisicao::dbeArquivoKeyPress(char32_t& key) {
  if (!f.dtsPadrao->dataSet() || !f.dtsPadrao->dataSet()->editing()) {
    f.dtsPadrao->setDataSet(f.cdsParamGeral);
    f.dbeArquivo->setDataSource(f.dtsPadrao);
    f.dbeArquivo->setDataField("TXNMARQUREQU");
  }
  if (proibidoEmNome(key)) {
    key = 0;
    Consiste::MensErro(f.msgPadrao->msg("NMARQ_INV"));
  }
  if (!gabaritoAceita(*f.dbeArquivo, key, kRunsArquivo)) key = 0;
}

void TabRequisicao::editaDiretorio(bool inclui) {
  ClientDataSet& dir = *f.cdsDiretorio;
  if (dir.state() != DataSetState::Browse) return;
  if (dir.isEmpty()) {
    if (!inclui) return;
    dir.insert();
  } else {
    dir.edit();
  }
  if (ClientDataSet* atual = f.dtsPadrao->dataSet(); atual && atual != &dir) data::poeEmEdicao(*atual);
}

// Backspace erases through medDiretorioKeyDown, which opens no row of its own.
void TabRequisicao::medDiretorioKeyPress(char32_t& key) {
  if (key != U'\b') editaDiretorio(true);
}

void TabRequisicao::medDiretorioKeyDown(Key& key) {
  if (key == keys::del || key == keys::backspace) editaDiretorio(false);
}

void TabRequisicao::medDiretorioExit() { Vd_Diretorio(false); }

void TabRequisicao::btpDiretorioClick() {
  f.Atualiza_DataSources();
  f.dtsPadrao->setDataSet(f.cdsDiretorio);
  carregaPacote(*f.cdsDiretorio, f.netParamPla->appServer().call("GetDiretorio", {Variant("PLA05100")}));
  if (f.cdsDiretorio->isEmpty())
    f.cdsDiretorio->insert();
  else
    f.cdsDiretorio->edit();
  std::string pasta = f.medDiretorio->text();
  std::error_code ec;
  if (pasta.empty() || !std::filesystem::is_directory(pasta, ec)) pasta.clear();
  if (!selectDirectory(f.grbDiretorio->caption(), pasta, true)) return;
  if (!pasta.empty() && pasta.back() != std::filesystem::path::preferred_separator)
    pasta += std::filesystem::path::preferred_separator;
  f.medDiretorio->setText(pasta);
}

void TabRequisicao::cdsDiretorioAfterPost(ClientDataSet& ds) {
  if (ds.changeCount() == 0) return;
  try {
    const Variant r =
        f.netParamPla->appServer().call("SetDiretorio", {Variant(std::make_shared<DataPacket>(ds.delta()))});
    Consiste::CheckResultServ(r, true, 0);
    if (const std::string erro = r.toString(); !erro.empty()) Consiste::MensErro(erro);
  } catch (...) {
    // The typed directory stays pending, so the next confirm tries again.
    ds.edit();
    throw;
  }
  ds.mergeChangeLog();
}

void TabRequisicao::cdsDiretorioAfterCancel(ClientDataSet& ds) {
  if (ds.changeCount() > 0) ds.cancelUpdates();
  mostraDiretorio();
}

void TabRequisicao::mostraDiretorio() {
  const ClientDataSet& dir = *f.cdsDiretorio;
  f.medDiretorio->setText(dir.active() && !dir.isEmpty() ? dir.fieldByName("DSDIRETORIO").asString() : std::string());
}

}  // namespace pp
