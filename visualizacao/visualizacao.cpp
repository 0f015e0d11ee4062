#include "visualizacao/visualizacao.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/resource/loader.h"
#include "forms/services.h"
#include "resources/resource_files.h"
#include "visualizacao/legendas.h"
#include "visualizacao/resumo.h"

namespace pp {

namespace {

// The server answers at most this many changes a call.
constexpr std::int64_t kLinhasServidor = 1000;

const char* kMudouDurante = "Os parâmetros mudaram durante a visualização. Volte e visualize novamente.";

// The answer's page: CDFILIAL, NMTABELA, DSCHAVE, NMCAMPO, IDALTERACAO,
// VRANTERIOR, VRNOVO.
const std::vector<Row>& linhasDe(const VariantArray& resposta) {
  static const std::vector<Row> nenhuma;
  const PacketPtr p = resposta[1].asPacket();
  return p ? p->rows : nenhuma;
}

bool listada(const std::string& codigos, const std::string& filial) {
  std::istringstream in(codigos);
  for (std::string c; std::getline(in, c, ',');)
    if (c == filial) return true;
  return false;
}

}  // namespace

TfrmVisualizacao::TfrmVisualizacao(Component* owner, BuscaVisualizacao pagina)
    : TfrmRotiGeral(owner), busca_(std::move(pagina)) {
  resource::loadResource(*this, resources::kVisualizacaoForm);
  bindVisualizacaoComponents(*this);
  ligaEventos();
  FormCreate(*this);
  cdsAlteracoes->createDataSet();
  const VariantArray primeira = busca(0, kLinhasPagina);
  lblResumo->setCaption(resumoAlteracoes(primeira[3].asInt(), primeira[4].asInt(), primeira[5].asInt()));
  preencheGrade(linhasDe(primeira));
  mostraPagina(0);
}

void TfrmVisualizacao::ligaEventos() {
  sbtConfirma->onClick = [this](Control& sender) { sbtConfirmaClick(sender); };
  sbtAnterior->onClick = [this](Control& sender) { sbtAnteriorClick(sender); };
  sbtProxima->onClick = [this](Control& sender) { sbtProximaClick(sender); };
  sbtFiltra->onClick = [this](Control& sender) { sbtFiltraClick(sender); };
}

VariantArray TfrmVisualizacao::busca(std::int64_t primeira, std::int64_t quantas) {
  CursorGuard hourglass(Cursor::HourGlass);
  VariantArray r = busca_(primeira, quantas).asArray();
  if (r.size() < 8) throw Error("Resposta inválida do servidor de aplicação.");
  if (!r[0].asText().empty()) throw Error(r[0].asText());
  if (impressao_.empty()) {
    impressao_ = r[6].asText();
    total_ = r[2].asInt();
    atualizadas_ = r[7].asText();
  } else if (r[6].asText() != impressao_) {
    sbtConfirma->setEnabled(false);
    throw Error(kMudouDurante);
  }
  return r;
}

std::int64_t TfrmVisualizacao::paginas() const {
  const std::int64_t n = filtrada_ ? static_cast<std::int64_t>(filtradas_.size()) : total_;
  return std::max<std::int64_t>(1, (n + kLinhasPagina - 1) / kLinhasPagina);
}

void TfrmVisualizacao::mostraPagina(std::int64_t pagina) {
  pagina_ = std::clamp<std::int64_t>(pagina, 0, paginas() - 1);
  sbtAnterior->setEnabled(pagina_ > 0);
  sbtProxima->setEnabled(pagina_ + 1 < paginas());
  const bool vazia = filtrada_ ? filtradas_.empty() : total_ == 0;
  lblPagina->setCaption(vazia ? std::string("Nenhuma alteração.")
                              : "Página " + formataNumero(pagina_ + 1) + " de " + formataNumero(paginas()));
}

void TfrmVisualizacao::preencheGrade(const std::vector<Row>& linhas) {
  const Legendas& legendas = Legendas::daTela();
  cdsAlteracoes->emptyDataSet();
  for (const Row& r : linhas) {
    const Alteracao a{r[1].toString(), r[2].toString(),
                      r[3].toString(), r[4].toString().empty() ? 'A' : r[4].toString()[0],
                      r[6].toString(), r[5].toString()};
    cdsAlteracoes->appendRecord({r[0], Variant(legendaAlteracao(legendas, a)), r[5], r[6]});
  }
  cdsAlteracoes->first();
}

void TfrmVisualizacao::vaiParaPagina(std::int64_t pagina) {
  pagina = std::clamp<std::int64_t>(pagina, 0, paginas() - 1);
  if (filtrada_) {
    const auto inicio = filtradas_.begin() + pagina * kLinhasPagina;
    preencheGrade({inicio, inicio + std::min<std::int64_t>(kLinhasPagina, filtradas_.end() - inicio)});
  } else {
    preencheGrade(linhasDe(busca(pagina * kLinhasPagina, kLinhasPagina)));
  }
  mostraPagina(pagina);
}

void TfrmVisualizacao::sbtAnteriorClick(Control& /*sender*/) { vaiParaPagina(pagina_ - 1); }

void TfrmVisualizacao::sbtProximaClick(Control& /*sender*/) { vaiParaPagina(pagina_ + 1); }

std::vector<Row> TfrmVisualizacao::alteracoesDaFilial(const std::string& filial) {
  std::vector<Row> out;
  if (!listada(atualizadas_, filial)) return out;
  // The changes come in branch order: the scan stops past the branch.
  for (std::int64_t primeira = 0; primeira < total_; primeira += kLinhasServidor) {
    const VariantArray resposta = busca(primeira, kLinhasServidor);
    for (const Row& r : linhasDe(resposta)) {
      const std::string b = r[0].toString();
      if (b == filial) out.push_back(r);
      if (b > filial) return out;
    }
  }
  return out;
}

void TfrmVisualizacao::sbtFiltraClick(Control& /*sender*/) {
  const std::string filial = medFiltroFilial->text();
  filtrada_ = !filial.empty();
  filtradas_ = filtrada_ ? alteracoesDaFilial(filial) : std::vector<Row>{};
  vaiParaPagina(0);
}

void TfrmVisualizacao::sbtConfirmaClick(Control& /*sender*/) { setModalResult(ModalResult::Ok); }

std::string mostraVisualizacao(BuscaVisualizacao busca) {
  Application* app = Application::current();
  if (!app) throw Error("Aplicação não iniciada.");
  // Freed by its close action once the session ends.
  TfrmVisualizacao& janela = app->createForm<TfrmVisualizacao>(std::move(busca));
  return janela.showModal() == ModalResult::Ok ? janela.impressao() : std::string();
}

}  // namespace pp
