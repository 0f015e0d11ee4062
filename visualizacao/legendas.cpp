#include "visualizacao/legendas.h"

#include <vector>

#include "forms/resource/embedded.h"
#include "forms/resource/resource_parser.h"
#include "resources/resource_files.h"

namespace pp {

namespace {

const resource::Value* propriedade(const resource::Object& o, const char* nome) {
  for (const resource::Property& p : o.properties)
    if (p.name == nome) return &p.value;
  return nullptr;
}

std::string texto(const resource::Object& o, const char* nome) {
  const resource::Value* v = propriedade(o, nome);
  if (!v || (v->kind != resource::Value::Kind::String && v->kind != resource::Value::Kind::Identifier)) return {};
  return v->text;
}

// "&Filial:" reads "Filial".
std::string limpa(const std::string& legenda) {
  std::string saida;
  for (char c : legenda)
    if (c != '&') saida += c;
  while (!saida.empty() && (saida.back() == ':' || saida.back() == ' ')) saida.pop_back();
  return saida;
}

}  // namespace

// Walks the resource once: what a control shows by its own caption, the
// labels' targets, and the grids under the nearest tab or box.
struct LeitorLegendas {
  Legendas& legendas;
  std::map<std::string, std::string> campoDoControle;         // control name -> DataField
  std::vector<std::pair<std::string, std::string>> rotulos;   // label caption, FocusControl
  std::vector<std::pair<std::string, std::string>> molduras;  // DataField, caption of its tab or box

  void le(const resource::Object& o, const std::string& moldura) {
    const std::string legenda = limpa(texto(o, "Caption"));
    const std::string campo = texto(o, "DataField");
    if (!campo.empty()) {
      campoDoControle[o.name] = campo;
      if (!legenda.empty()) legendas.campos_.emplace(campo, legenda);
      if (!moldura.empty()) molduras.emplace_back(campo, moldura);
    }
    if (const std::string alvo = texto(o, "FocusControl"); !alvo.empty() && !legenda.empty())
      rotulos.emplace_back(legenda, alvo);
    if (const resource::Value* cols = propriedade(o, "Columns");
        cols && cols->kind == resource::Value::Kind::Collection)
      for (const resource::CollectionItem& item : cols->items) leColuna(item, moldura);
    const bool emoldura = o.className == "TTabSheet" || o.className == "TGroupBox";
    for (const resource::Object& filho : o.children) le(filho, emoldura && !legenda.empty() ? legenda : moldura);
  }

  void leColuna(const resource::CollectionItem& item, const std::string& moldura) {
    std::string campo, titulo;
    for (const resource::Property& p : item.properties) {
      if (p.name == "FieldName") campo = p.value.text;
      if (p.name == "Title.Caption") titulo = limpa(p.value.text);
    }
    if (campo.empty()) return;
    if (!titulo.empty()) legendas.campos_.emplace(campo, titulo);
    if (!moldura.empty()) legendas.listas_.emplace(campo, moldura);
  }

  // A control without a caption or label of its own (a memo on its tab)
  // is read under its tab or box.
  void ligaRotulos() {
    for (const auto& [legenda, alvo] : rotulos)
      if (auto it = campoDoControle.find(alvo); it != campoDoControle.end())
        legendas.campos_.emplace(it->second, legenda);
    for (const auto& [campo, moldura] : molduras) legendas.campos_.emplace(campo, moldura);
  }
};

Legendas::Legendas(const std::string& resourceText) {
  LeitorLegendas leitor{*this, {}, {}, {}};
  leitor.le(resource::parseResource(resourceText, resources::kParamPlaForm), {});
  leitor.ligaRotulos();
}

const Legendas& Legendas::daTela() {
  static const Legendas tela(resource::embeddedText(resources::kParamPlaForm));
  return tela;
}

std::string Legendas::campo(const std::string& coluna) const {
  auto it = campos_.find(coluna);
  return it == campos_.end() ? std::string() : it->second;
}

std::string Legendas::lista(const std::string& coluna) const {
  auto it = listas_.find(coluna);
  return it == listas_.end() ? std::string() : it->second;
}

}  // namespace pp
