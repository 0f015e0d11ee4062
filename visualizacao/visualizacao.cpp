/*
 * Runs a modal window that pages through the changes an operation would make. The constructor
 * loads the form and the first page; after that the buttons go through vaiParaPagina, which
 * fetches with busca, fills the grid and then updates the label and buttons. The first answer
 * fixes the fingerprint, and a later answer with another one is refused, so all pages shown belong
 * to one state.
 */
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

const char* kMudouDurante = "Os parâmetros mudaram durante a visualização. Volte e visualize novamente.";

// The answer's page: CDFILIAL, NMTABELA, DSCHAVE, NMCAMPO, IDALTERACAO,
// VRANTERIOR, VRNOVO.
const std::vector<Row>& linhasDe(const VariantArray& resposta) {
  // Static, so that the reference returned for a missing packet stays valid after the call.
  static const std::vector<Row> nenhuma;
  const PacketPtr p = resposta[1].asPacket();
  return p ? p->rows : nenhuma;
}

// Codes are compared whole: 000 is not found in 0001,0002.
bool listada(const std::string& codigos, const std::string& filial) {
  std::istringstream in(codigos);
  for (std::string c; std::getline(in, c, ',');)
    if (c == filial) return true;
  return false;
}

}  // namespace

TfrmVisualizacao::TfrmVisualizacao(Component* owner, BuscaVisualizacao pagina)
    : TfrmRotiGeral(owner), busca_(std::move(pagina)) {
  // The order matters: the components must be loaded and bound before ligaEventos uses them, and
  // the dataset created before preencheGrade fills it.
  resource::loadResource(*this, resources::kVisualizacaoForm);
  bindVisualizacaoComponents(*this);
  ligaEventos();
  FormCreate(*this);
  cdsAlteracoes->createDataSet();
  const VariantArray primeira = busca(0, kLinhasPagina);
  // Set only here, while no filter is active, so the summary keeps the totals of the whole change
  // when a branch is filtered later.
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
  VariantArray r = busca_(primeira, quantas, filial_).asArray();
  if (r.size() < 8) throw Error("Resposta inválida do servidor de aplicação.");
  if (!r[0].asText().empty()) throw Error(r[0].asText());
  if (impressao_.empty()) {
    impressao_ = r[6].asText();
    atualizadas_ = r[7].asText();
  } else if (r[6].asText() != impressao_) {
    // Confirming is disabled before the error is raised, so the outdated preview can no longer be
    // accepted and the user has to go back.
    sbtConfirma->setEnabled(false);
    throw Error(kMudouDurante);
  }
  alteracoes_ = r[2].asInt();
  return r;
}

std::int64_t TfrmVisualizacao::paginas() const {
  // Division rounded up: 250 changes give 349 / 100 = 3 pages and 100 give 1. With none the
  // division gives 0, which is raised to 1.
  return std::max<std::int64_t>(1, (alteracoes_ + kLinhasPagina - 1) / kLinhasPagina);
}

void TfrmVisualizacao::mostraPagina(std::int64_t pagina) {
  // Clamped again because busca may have brought a new count since vaiParaPagina chose the page.
  pagina_ = std::clamp<std::int64_t>(pagina, 0, paginas() - 1);
  sbtAnterior->setEnabled(pagina_ > 0);
  sbtProxima->setEnabled(pagina_ + 1 < paginas());
  lblPagina->setCaption(alteracoes_ == 0 ? std::string("Nenhuma alteração.")
                                         : "Página " + formataNumero(pagina_ + 1) + " de " + formataNumero(paginas()));
}

void TfrmVisualizacao::preencheGrade(const std::vector<Row>& linhas) {
  const Legendas& legendas = Legendas::daTela();
  cdsAlteracoes->emptyDataSet();
  for (const Row& r : linhas) {
    // The values follow the field order of Alteracao, where the new value comes before the old,
    // hence r[6] before r[5]. An empty change type counts as 'A'.
    const Alteracao a{r[1].toString(), r[2].toString(),
                      r[3].toString(), r[4].toString().empty() ? 'A' : r[4].toString()[0],
                      r[6].toString(), r[5].toString()};
    cdsAlteracoes->appendRecord({r[0], Variant(legendaAlteracao(legendas, a)), r[5], r[6]});
  }
  cdsAlteracoes->first();
}

void TfrmVisualizacao::vaiParaPagina(std::int64_t pagina) {
  pagina = std::clamp<std::int64_t>(pagina, 0, paginas() - 1);
  // The fetch comes first, so if it throws, the grid, the label and pagina_ still describe the
  // page shown before.
  preencheGrade(linhasDe(busca(pagina * kLinhasPagina, kLinhasPagina)));
  mostraPagina(pagina);
}

void TfrmVisualizacao::sbtAnteriorClick(Control& /*sender*/) { vaiParaPagina(pagina_ - 1); }

void TfrmVisualizacao::sbtProximaClick(Control& /*sender*/) { vaiParaPagina(pagina_ + 1); }

void TfrmVisualizacao::sbtFiltraClick(Control& /*sender*/) {
  filial_ = medFiltroFilial->text();
  // A branch the change does not update has nothing to ask for.
  if (!filial_.empty() && !listada(atualizadas_, filial_)) {
    // With a count of zero, mostraPagina shows the empty message and disables both page buttons,
    // all without a request to the server.
    alteracoes_ = 0;
    preencheGrade({});
    mostraPagina(0);
    return;
  }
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
