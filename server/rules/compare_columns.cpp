#include "compare_columns.h"

#include <map>
#include <set>
#include <stdexcept>

#include "server/schema.h"

namespace pp::server::rules {
namespace {

struct Label {
  const char* caption;
  const char* format = "";
};

// The captions of the tabs of page "Filial": the control's own caption, or
// the label or frame beside it.
const std::map<std::string, Label>& labels() {
  static const std::map<std::string, Label> l = {
      {"CDNUTRRELAT1", {"1º Nutriente"}},
      {"CDNUTRRELAT2", {"2º Nutriente"}},
      {"CDNUTRRELAT3", {"3º Nutriente"}},
      {"CDNUTRRELAT4", {"4º Nutriente"}},
      {"IDBLPRCUSZER", {"Consiste Produto com Preço Zero na Receita"}},
      {"IDCOMCUSPERC", {"Cálculo de Custo Per Capita"}},
      {"IDCARDIAUTIL", {"Bloqueia Cardápio em Dia Não Útil"}},
      {"IDCONSGRPRAT", {"Pesquisa por Grupo de Prato no Cardápio"}},
      {"IDCUSPADCAR", {"Verifica Custo Padrão na Montagem do Cardápio"}},
      {"IDRESTRCARD", {"Verifica Restrições Contratuais no Cardápio"}},
      {"IDSOMACOMEST", {"Verifica Soma dos Comensais dos Pratos Não Opção"}},
      {"IDACOMPCUSTO", {"Visualiza Custos no Fechamento do Cardápio"}},
      {"IDCALPADCMP", {"Verifica Custo Padrão"}},
      {"CDTPCUSTCMP", {"Tipo de Custo"}},
      {"VRINDCALCMP", {"Índice do Custo Padrão", "#,##0.00"}},
      {"IDCARDIFRETI", {"Permite Data de Cardápio Diferente da Data de Retirada"}},
      {"CDTPRETIPADR", {"Tipo de Retirada Padrão"}},
      {"CDSERVRETPME", {"Serviço para Retirada Automática"}},
      {"IDPRINVENRETI", {"Incluir Produto na Retirada do Merenda com Base no Inventário"}},
      {"IDSERVINCFILAGR", {"Copia serviço incluído na central para filiais agregadas"}},
      {"IDBLOQNECCOMP",
       {"Bloqueia Necessidade de Compras (Previsão de Consumo) para Serviços Não Aprovados pela Matriz"}},
      {"IDENVMAILCARD", {"Enviar Email na Liberação/Aprovação do Cardápio"}},
      {"IDRESTRAPROVCARD", {"Verifica Restrições Contratuais na Aprovação do Cardápio"}},
      {"IDUTRETBASEINVE", {"Utiliza Retirada do Merenda com Base no Inventário"}},
      {"IDCONSSERVCA", {"Verificar Consumo Fixo/Per Capita"}},
      {"NRCORSAFRA", {"Safra"}},
      {"NRCORINICSAF", {"Início e Fim de Safra"}},
      {"NRCORENTRSAF", {"Entre Safra"}},
      {"NRCORNUTIL", {"Feriados ou Dias Não Úteis"}},
      {"NRCORNALTE", {"Bloqueados para Alteração"}},
      {"NRCORCARDESP", {"Cardápio Alterado na Filial"}},
      {"NRCORCARDREV", {"Cardápio Revisado na Matriz"}},
      {"IDCONSPROD", {"Considerar na Aprovação do Cardápio pela Filial"}},
      {"IDALTCOMCARD", {"Permitir Alterar Comensais em Cardápio Aprovado"}},
      {"VRPEMAXDIFPLAPA", {"Máximo", "###0.00"}},
      {"VRPEMINDIFPLAPA", {"Mínimo", "###0.00"}},
      {"CDTIPOCUSTODESC", {"Tipo de Custo"}},
      {"IDBLQFECHCARD", {"Bloquear fechamento do cardápio fora do padrão"}},
      {"IDCARDDESCENTR", {"Serviços que dependem de liberação do cardápio"}},
      {"METARISL", {"Meta Mensal"}},
      {"GRTIPOPRMETA", {"Grupos de Tipo de Prato das Metas"}},
      {"PESOMETARISL", {"Meta KG"}},
      {"TXLAYOUTCATR", {"Layout"}},
      {"IDEFETCARDIA", {"Verifica Comensais Efetivos no Fechamento do Dia"}},
      {"IDPERLEFESRETPLA", {"Permitir Lançar Efetivos sem Retirada do Planejamento"}},
      {"IDBLQEFEDIAFECH", {"Bloqueia Alteração de Efetivos para Dias Fechados"}},
      {"NRDIAANTDTPROC", {"Dias anteriores a data de processamento"}},
      {"IDPEREFEPOSDTPR", {"Permitir Lançar Efetivos em Dias Após a Data de Processamento"}},
      {"TXMENSCARDIA", {"Mens. Cardápio Diário"}},
      {"TXMENSCARSEM", {"Mens. Cardápio Semanal"}},
      {"TXMENSCARMES", {"Mens. Cardápio Mensal"}},
      {"IDUTREQUPRAT", {"Obrigar a fazer Requisição/Retirada por Prato"}},
      {"CDTPRCONSFIX", {"Tipo de Prato (Consumo Fixo)"}},
      {"CDPRACONSFIX", {"Prato (Consumo Fixo)"}},
      {"CDFILCONSFIX", {"Filial do Prato (Consumo Fixo)"}},
      {"CDTCACONSFIX", {"Tipo de Cardápio (Consumo Fixo)"}},
      {"CDTPRCONSPER", {"Tipo de Prato (Consumo Per Capita)"}},
      {"CDPRACONSPER", {"Prato (Consumo Per Capita)"}},
      {"CDFILCONSPER", {"Filial do Prato (Consumo Per Capita)"}},
      {"CDTCACONSPER", {"Tipo de Cardápio (Consumo Per Capita)"}},
      {"IDRATEIORETGER", {"Rateio da Retirada Geral"}},
      {"IDEXIBESALDOESTRETI", {"Visualizar Saldo do Estoque na Retirada Geral"}},
      {"IDAPRERECE", {"Apresentação do Produto"}},
      {"IDGANHOCOCC", {"Ganho Cocção do Produto"}},
      {"IDAPROVCOCC", {"Aprov. Cocção do Produto"}},
      {"IDPERDALIMP", {"Perda Limpeza do Produto"}},
      {"IDAPROVLIMP", {"Aprov. Limpeza do Produto"}},
      {"IDTEMPPREP", {"Tempo de Preparo do Produto"}},
      {"IDQTLIQUBRUT", {"Atualizar Quantidade na Receita"}},
      {"IDBLOALTRELO", {"Bloqueia Alterações nos Produtos"}},
      {"IDUTREQCOMPENTD", {"Req. Para / Complemento"}},
      {"IDUTDIASLIMSEG", {"Dia(s) Limite de Segurança"}},
      {"IDPERDADEGELO", {"Perda de Degelo"}},
      {"VRPEMINCONT", {"Percentual Mínimo por Container"}},
      {"UNIDMEDFILI", {"Quantidade Amostra por Unidade"}},
      {"VRPERCENTACRES", {"Porcentagem de Acréscimo", "#,##0.00"}},
      {"PRODNALT", {"Produtos Não Alterados"}},
      {"CDTPDISTRSAID", {"Tipo de Operação de Saída"}},
      {"CDTPDISTRENTR", {"Tipo de Operação de Entrada"}},
      {"IDOPDISTRSAID", {"Operação de Saída"}},
      {"IDOPDISTRENTR", {"Operação de Entrada"}},
      {"QTDIAVALPRODA", {"Validade do Produto Acabado (dias)"}},
      {"QTVALIDPRODCONG", {"Validade Cook-Chill Congelado (dias)"}},
      {"QTVALIDPRODRESF", {"Validade Cook-Chill Resfriado (dias)"}},
      {"IDPERCCOME", {"Montagem de Cardápio através de"}},
      {"CDTIPOCUSTOPLA", {"Tipo de Custo Planejado"}},
      {"CDTIPOCUSTOREA", {"Tipo de Custo Realizado"}},
      {"IDEXIBECUSTO", {"Exibir custos com base na:"}},
      {"IDUTPRATRELAC", {"Serviços que utilizam lista de prato equivalente"}},
  };
  return l;
}

FieldType typeOf(const ColumnDef& c) {
  switch (c.type) {
    case ColType::Float:
      return FieldType::Float;
    case ColType::Integer:
      return FieldType::Integer;
    case ColType::Timestamp:
      return FieldType::DateTime;
    case ColType::Text:
      break;
  }
  return FieldType::Text;
}

const ColumnDef& columnOf(const std::string& table, const std::string& column) {
  const TableDef* t = findTable(table);
  const ColumnDef* c = t ? t->column(column) : nullptr;
  if (!c) throw std::logic_error("no column " + table + "." + column);
  return *c;
}

}  // namespace

std::vector<CompareColumn> compareColumns(const std::vector<const ExportGroup*>& groups) {
  std::vector<CompareColumn> out;
  std::set<std::string> seen;
  const auto add = [&](const ExportGroup& g, const std::string& key, ColumnSource source, const char* table) {
    if (!seen.insert(key).second) return;
    const auto l = labels().find(key);
    CompareColumn c{key, l == labels().end() ? key : l->second.caption, g.tab, FieldType::Integer,
                    0,   l == labels().end() ? "" : l->second.format,   source};
    // A set is answered as the number of its items.
    if (table) {
      const ColumnDef& def = columnOf(table, key);
      c.type = typeOf(def);
      c.size = def.size;
    }
    out.push_back(std::move(c));
  };
  for (const ExportGroup* g : groups) {
    for (const std::string& c : g->record) add(*g, c, ColumnSource::Record, "PARAMPLANEJA");
    for (const std::string& c : g->branchColumns) add(*g, c, ColumnSource::BranchTable, "PARAMFILIAL");
    for (const std::string& c : g->serviceFlags) add(*g, c, ColumnSource::ServiceFlag, nullptr);
    for (const std::string& t : g->lists) add(*g, t, ColumnSource::List, nullptr);
  }
  return out;
}

}  // namespace pp::server::rules
