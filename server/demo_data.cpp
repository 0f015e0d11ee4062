/*
 * Fills an empty database with an invented catering company: reference tables, products, branches,
 * dishes, settings per branch, operators and one row of general settings. seedDemo checks the
 * scale and that no branch exists, then runs the seed functions inside one transaction. Their
 * order matters, because later steps write codes that earlier ones produced. Many of those links
 * are literals: a code is often just an entry's zero-padded position in its list, so inserting
 * into the middle of a list shifts what other functions point at. Products, branches and dishes
 * also draw from one shared Dice, and seedBranches fills the list of branch codes that the later
 * steps read.
 */
#include "demo_data.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bulk_insert.h"
#include "core/errors.h"

namespace pp::server {
namespace {

using Strings = std::vector<std::string>;

// Pads on the left with zeros: code(7, 3) gives "007". The width is a minimum, not a limit:
// code(1234, 3) gives "1234", so a caller that joins several codes into one key must keep each
// part within its width. n is expected to be zero or more, as a minus sign would end up behind the
// zeros.
std::string code(long n, int width) {
  std::string s = std::to_string(n);
  return s.size() >= static_cast<std::size_t>(width) ? s : std::string(width - s.size(), '0') + s;
}

// A small deterministic generator: the same scale gives the same company.
class Dice {
 public:
  // One step of a linear congruential generator. The state wraps modulo 2^64, which unsigned
  // arithmetic defines, and the shift keeps the top 31 bits because the low bits of such a
  // generator repeat after short periods.
  unsigned next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<unsigned>(state_ >> 33);
  }
  // Gives 0 to n - 1. For n of zero or less it gives 0 without advancing the state, so such a call
  // does not shift later draws.
  int upTo(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<unsigned>(n)); }
  // v must hold at least one element: for an empty list upTo answers 0, and that index would still
  // be read. The result refers into v and is valid only as long as v is.
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(upTo(static_cast<int>(v.size())))];
  }

 private:
  // A fixed start value, so the results depend only on the number and order of draws. Changing it
  // changes the drawn names and dish owners.
  unsigned long long state_ = 20240611ULL;
};

// Used in two ways: seedBranches walks the list in order for the centrals, starting again after
// the 18th, and draws from it at random for the other branches.
const Strings kCities = {"São Paulo",      "Campinas", "Santos",    "Curitiba",   "Belo Horizonte", "Porto Alegre",
                         "Salvador",       "Recife",   "Fortaleza", "Goiânia",    "Manaus",         "Florianópolis",
                         "Ribeirão Preto", "Londrina", "Joinville", "Uberlândia", "Sorocaba",       "Vitória"};
const Strings kClients = {"Hospital Santa Clara",
                          "Escola Estadual Monteiro Lobato",
                          "Metalúrgica Aurora",
                          "Hospital São Lucas",
                          "Universidade Federal",
                          "Indústria Têxtil Vale Verde",
                          "Escola Municipal Cecília Meireles",
                          "Frigorífico Boa Vista",
                          "Presídio Regional",
                          "Montadora Horizonte",
                          "Clínica Bem Viver",
                          "Creche Pequeno Príncipe",
                          "Usina Santa Helena",
                          "Centro Administrativo",
                          "Refinaria Atlântica",
                          "Hospital Infantil Sabará",
                          "Colégio Dom Bosco",
                          "Mineradora Serra Azul"};

void seedReference(db::Connection& c) {
  BulkInsert nut(c, "NUTRIENTE", {"CDNUTRIENTE", "NMNUTRIENTE"});
  // seedGeneral names these codes one by one: "Calorias" is 001, "Sódio" 006, "Álcool" 010. Add a
  // new nutrient at the end so the existing numbers stay put.
  const Strings nutrients = {
      "Calorias", "Proteínas",     "Carboidratos",       "Lipídios",  "Fibras",          "Sódio",
      "Açúcares", "Ácidos Graxos", "Gorduras Saturadas", "Álcool",    "Proteína Animal", "Proteína Vegetal",
      "Cálcio",   "Ferro",         "Vitamina C",         "Colesterol"};
  for (std::size_t i = 0; i < nutrients.size(); ++i) nut.add({code(static_cast<long>(i + 1), 3), nutrients[i]});
  nut.flush();

  BulkInsert grp(c, "GRUPOPER", {"CDGRUPOPER", "DSGRUPOPER"});
  // The first three are quoted elsewhere as 01, 02 and 03, by the operators and their permissions
  // and by the general settings.
  const Strings groups = {
      "Administradores do Sistema", "Nutricionistas", "Supervisores de Unidade", "Estoquistas", "Compradores",
      "Gerentes de Contrato"};
  for (std::size_t i = 0; i < groups.size(); ++i) grp.add({code(static_cast<long>(i + 1), 2), groups[i]});
  grp.flush();

  // These keys are repeated in the groupings list of seedProducts, and HORTI once more in
  // seedGeneral.
  BulkInsert gp(c, "GRUPPROD", {"CDGRUPPROD", "NMGRUPPROD"});
  for (const auto& [k, n] : std::vector<std::pair<std::string, std::string>>{{"HORTI", "Hortifrutigranjeiros Frescos"},
                                                                             {"PROTEINA", "Proteínas de Origem Animal"},
                                                                             {"SECOS", "Secos e Estocáveis"},
                                                                             {"LATIC", "Laticínios e Frios"}})
    gp.add({k, n});
  gp.flush();

  BulkInsert tp(c, "TIPOPRAT", {"CDTIPOPRAT", "NMTIPOPRAT"});
  // Ten entries, matching the i % 10 + 1 in seedDishes. With fewer, some dishes would carry a type
  // code that has no row here.
  const Strings types = {"Prato Principal", "Guarnição", "Arroz", "Feijão", "Salada",
                         "Sobremesa",       "Sopa",      "Suco",  "Pão",    "Opção Light"};
  for (std::size_t i = 0; i < types.size(); ++i) tp.add({code(static_cast<long>(i + 1), 2), types[i]});
  tp.flush();

  BulkInsert gs(c, "GRUPSERV", {"CDGRUPSERV", "NMGRUPSERV"});
  for (const auto& [k, n] : std::vector<std::pair<std::string, std::string>>{
           {"001", "Desjejum"}, {"002", "Almoço e Jantar"}, {"003", "Lanches"}, {"004", "Ceia"}, {"005", "Merenda"}})
    gs.add({k, n});
  gs.flush();

  BulkInsert av(c, "AVALIACAOVET", {"CDGRUPSERV", "DSCAL", "VRPERCENTCHO", "VRPERCENTPTN", "VRPERCENTLIP"});
  av.add({"001", "Desjejum equilibrado", 55.0, 15.0, 30.0});
  av.add({"002", "Refeição principal", 50.0, 20.0, 30.0});
  av.flush();

  BulkInsert gt(c, "GRTIPOPR", {"CDGRTIPOPR", "NMGRTIPOPR"});
  for (const auto& [k, n] : std::vector<std::pair<std::string, std::string>>{
           {"01", "Pratos Proteicos"}, {"02", "Acompanhamentos"}, {"03", "Saladas"}, {"04", "Sobremesas"}})
    gt.add({k, n});
  gt.flush();

  // The loop over units in seedBranchParameters repeats these eight keys; keep the two lists
  // alike.
  BulkInsert un(c, "UNIDADE", {"SGUNIDADE", "DSUNIDADE"});
  for (const auto& [k, n] : std::vector<std::pair<std::string, std::string>>{{"UN", "Unidade"},
                                                                             {"KG", "Quilograma"},
                                                                             {"G", "Grama"},
                                                                             {"L", "Litro"},
                                                                             {"ML", "Mililitro"},
                                                                             {"CX", "Caixa"},
                                                                             {"PCT", "Pacote"},
                                                                             {"DZ", "Dúzia"}})
    un.add({k, n});
  un.flush();

  // Codes 10 and 20 reappear in each PARAMPLANEJA row together with their "S" and "E", so the
  // letter here and the letter there have to agree.
  BulkInsert op(c, "TIPOOPER", {"CDTIPOOPER", "NMTIPOOPER", "IDENTRSAIDOP"});
  op.add({"10", "Saída para Distribuição", "S"});
  op.add({"11", "Transferência para Unidade", "S"});
  op.add({"12", "Saída por Perda", "S"});
  op.add({"20", "Entrada por Distribuição", "E"});
  op.add({"21", "Recebimento de Transferência", "E"});
  op.flush();

  BulkInsert rt(c, "TIPORETI", {"CDTIPORETI", "NMTIPORETI"});
  rt.add({"01", "Retirada Normal"});
  rt.add({"02", "Retirada Extra"});
  rt.add({"03", "Retirada por Prato"});
  rt.flush();

  BulkInsert tc(c, "TIPOCUSTO", {"CDTIPOCUSTO", "NMTIPOCUSTO", "IDMOEDCUSTO"});
  // Codes 01 ("Custo Médio") and 03 ("Custo Padrão") are quoted by the PARAMPLANEJA rows, and 03
  // also by TIPOCUSTOPADR below.
  const Strings costs = {"Custo Médio",        "Último Custo",     "Custo Padrão",
                         "Custo de Reposição", "Custo Contratual", "Custo Orçado"};
  for (std::size_t i = 0; i < costs.size(); ++i) tc.add({code(static_cast<long>(i + 1), 2), costs[i], "R"});
  tc.flush();
  BulkInsert ti(c, "TIPOCUSTOINDICE", {"CDTIPOCUSTO", "IDTIPOCUSTO", "CDIDIOMA", "NMINDICE"});
  // Two indices in two languages for each cost type: 6 types give 24 rows.
  for (std::size_t i = 0; i < costs.size(); ++i) {
    const std::string k = code(static_cast<long>(i + 1), 2);
    ti.add({k, "1", "PT", "Índice de Reajuste"});
    ti.add({k, "2", "PT", "Índice de Perda"});
    ti.add({k, "1", "EN", "Adjustment Index"});
    ti.add({k, "2", "EN", "Loss Index"});
  }
  ti.flush();
  BulkInsert tcp(c, "TIPOCUSTOPADR", {"CDUSOCUSTO", "CDIDIOMA", "CDTIPOCUSTO"});
  tcp.add({"06", "PT", "03"});
  tcp.add({"06", "EN", "03"});
  tcp.flush();

  c.execute("INSERT INTO DIRETORIOS (CDPROGRAMA, DSDIRETORIO) VALUES ('PLA05100', :D)",
            {{"D", std::string("C:\\Requisicoes\\")}});

  // Three bands: 0 to 30, 31 to 70 and 71 to 100. The numbers in the last column are repeated in
  // the PARAMPLANEJA rows as NRCORENTRSAF, NRCORINICSAF and NRCORSAFRA, so a change here needs the
  // same change there.
  BulkInsert ss(c, "SINASAFRA", {"VRLIMINFSAFR", "VRLIMSUPSAFR", "NMSINASAFRA", "NRCORSINSAFR"});
  ss.add({0.0, 30.0, "Entressafra", 13154717.0});
  ss.add({31.0, 70.0, "Início e Fim Safra", 8453888.0});
  ss.add({71.0, 100.0, "Safra", 4227072.0});
  ss.flush();

  // The rows for 0, 2 and 5 speak of the days left for approval; -1 is a marker that holds the
  // text for a blocked menu.
  BulkInsert ms(c, "MENSAPROVCARD", {"QTDIAMENS", "DSMENSAPROVCARD"});
  ms.add({-1.0, "Cardápio bloqueado para alteração. Procure a nutricionista responsável."});
  ms.add({0.0, "O cardápio deve ser aprovado hoje."});
  ms.add({2.0, "Faltam dois dias para o prazo de aprovação do cardápio."});
  ms.add({5.0, "O cardápio da próxima semana ainda não foi aprovado."});
  ms.flush();
}

void seedProducts(db::Connection& c, const DemoScale& s, Dice& dice) {
  const Strings families = {"Hortaliças",      "Frutas", "Carnes Bovinas",   "Aves",     "Pescados", "Laticínios",
                            "Grãos e Cereais", "Massas", "Óleos e Gorduras", "Temperos", "Bebidas",  "Padaria"};
  // Parallel to families, read with the same index f: a family added or moved there needs its
  // group added or moved here.
  const Strings groupings = {"HORTI", "HORTI", "PROTEINA", "PROTEINA", "PROTEINA", "LATIC",
                             "SECOS", "SECOS", "SECOS",    "SECOS",    "SECOS",    "SECOS"};
  const Strings items = {"Alface",       "Tomate", "Cenoura",      "Batata",     "Cebola",         "Abobrinha",
                         "Maçã",         "Banana", "Laranja",      "Patinho",    "Acém",           "Frango",
                         "Tilápia",      "Leite",  "Queijo Minas", "Arroz",      "Feijão Carioca", "Macarrão",
                         "Óleo de Soja", "Alho",   "Suco de Uva",  "Pão Francês"};
  const Strings grades = {"Tipo 1",      "Tipo 2",    "Especial",  "Extra",    "Orgânico",
                          "Selecionado", "Congelado", "Resfriado", "Integral", "Tradicional"};
  BulkInsert p(c, "PRODUTO", {"CDPRODUTO", "CDARVPROD", "CDNVPRODUTO", "NMPRODUTO", "CDGRUPPROD"});
  long id = 0;
  // Enough lines per family that no line outgrows its three digits.
  const int nFamilies = static_cast<int>(families.size());
  // Both divisions round up. For 1000 products, 12 families get the minimum of 4 lines, and 1000 /
  // 48 gives 21 products a line. For 30000, subs is 5 and perSub exactly 500. As subs grows with
  // the scale, perSub stays at 500 or below; the line number keeps to its two digits up to 99
  // lines, or 594000 products.
  const int subs = std::max(4, (s.products + nFamilies * 500 - 1) / (nFamilies * 500));
  const int perSub = (s.products + nFamilies * subs - 1) / (nFamilies * subs);
  int made = 0;
  for (std::size_t f = 0; f < families.size(); ++f) {
    const std::string l1 = code(static_cast<long>(f + 1), 2);
    p.add({code(++id, 10), l1, "1", families[f], Variant()});
    for (int sub = 1; sub <= subs; ++sub) {
      const std::string l2 = l1 + code(sub, 2);
      p.add({code(++id, 10), l2, "2", families[f] + " - Linha " + std::to_string(sub), Variant()});
      // Rounding up leaves more places than products (48 * 21 = 1008 for 1000), so made ends the
      // filling at the exact total. The last lines may be short or empty, but their level 2 rows
      // are still written.
      for (int n = 1; n <= perSub && made < s.products; ++n, ++made) {
        const std::string name = dice.pick(items) + " " + dice.pick(grades) + " " + std::to_string(n);
        p.add({code(++id, 10), l2 + code(n, 3), "3", name, groupings[f]});
      }
    }
  }
  // Has to come before the INSERT ... SELECT below, which reads the products back from PRODUTO.
  p.flush();
  // Calculation factors for the products whose code ends in 1.
  c.execute(
      "INSERT INTO NDPCAL (CDPRODUTO, VRFATCALNDPC) SELECT CDPRODUTO, 1.15 FROM PRODUTO "
      "WHERE CDNVPRODUTO = '3' AND CDARVPROD LIKE '%1'");
}

// branches must already be filled, since a dish with its own owner picks from it. Names are drawn
// independently of the type, so a dish of the dessert type may well have the name of a soup.
void seedDishes(db::Connection& c, const DemoScale& s, const Strings& branches, Dice& dice) {
  const Strings mains = {"Frango Grelhado",    "Carne Assada",          "Peixe ao Molho",   "Estrogonofe de Frango",
                         "Bife Acebolado",     "Lasanha à Bolonhesa",   "Feijoada",         "Moqueca de Tilápia",
                         "Omelete de Legumes", "Escondidinho de Carne", "Arroz Carreteiro", "Salada Tropical",
                         "Pudim de Leite",     "Gelatina de Morango",   "Sopa de Legumes",  "Suco de Laranja"};
  const Strings styles = {"Caseiro", "Light", "Especial", "da Casa", "Tradicional", "Hospitalar", "Escolar"};
  BulkInsert d(c, "PRATO", {"CDPRATO", "CDFILAUXPRAT", "CDNVPRATO", "NMPRATO", "CDTIPOPRAT"});
  for (int i = 0; i < s.dishes; ++i) {
    const int type = i % 10 + 1;
    // Ten digits: type, a group from 1 to 99, then i split into thousands plus one and remainder.
    // For i = 1234 that is 05, 25, 002 and 234, or 0525002234. The last six digits alone make the
    // key unique, and they keep their width while i is below 999000.
    const std::string tree = code(type, 2) + code(i / 10 % 99 + 1, 2) + code(i / 1000 + 1, 3) + code(i % 1000, 3);
    // One dish in eight is a branch's own recipe; the others are standard ("P").
    const std::string owner = i % 8 == 7 ? dice.pick(branches) : std::string("P");
    d.add({tree, owner, "4", dice.pick(mains) + " " + dice.pick(styles), code(type, 2)});
  }
}

// Numbers the centrals first, from 0001, and the served branches after them. Needs at least one
// central, because the count is used as a divisor; seedDemo checks that.
void seedBranches(db::Connection& c, const DemoScale& s, Strings& branches, Dice& dice) {
  BulkInsert f(c, "FILIAL", {"CDFILIAL", "NMFILIAL", "IDCNTRRESC", "CDFILCENTPME", "IDFILCENTPME", "CDFILIPADR"});
  for (int i = 1; i <= s.centrals; ++i)
    f.add({code(i, 4), utf8Truncate("Cozinha Central " + kCities[static_cast<std::size_t>(i - 1) % kCities.size()], 30),
           "N", Variant(), "S", Variant()});
  // Hands over the centrals before the rows that name them in CDFILCENTPME.
  f.flush();
  for (int i = s.centrals + 1; i <= s.branches; ++i) {
    // Deals the branches out to the centrals in turn. With 3 centrals, branch 4 goes to 0001, 5 to
    // 0002, 6 to 0003 and 7 to 0001 again.
    const std::string central = code((i - s.centrals - 1) % s.centrals + 1, 4);
    const std::string name = utf8Truncate(dice.pick(kClients) + " - " + dice.pick(kCities), 30);
    // Every fifth branch has its central as default branch; one contract is rescinded.
    f.add({code(i, 4), name, i == s.branches ? "S" : "N", central, "N", i % 5 == 0 ? Variant(central) : Variant()});
  }
  f.flush();
  // Keeps the order of the numbers, so position b holds branch b + 1 and the centrals fill the
  // first s.centrals places. seedBranchParameters tells centrals apart by that position alone.
  for (int i = 1; i <= s.branches; ++i) branches.push_back(code(i, 4));
  // Reads FILIAL back, so it must follow the flush. Only branches that were given a default branch
  // get a row.
  c.execute(
      "INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) SELECT CDFILIAL, 'PARAMPLANEJA' FROM FILIAL "
      "WHERE CDFILIPADR IS NOT NULL");

  // Each central gets its own copy of the six menu types, numbered from 1 again, so a type is
  // identified by central and code together.
  BulkInsert tc(c, "TIPOCARD", {"CDFILCENTPME", "CDTIPOCARD", "NMTIPOCARD"});
  const Strings menus = {"Cardápio Padrão",   "Cardápio Hospitalar",         "Dieta Branda",
                         "Dieta Hipossódica", "Merenda Escolar Fundamental", "Cardápio Executivo"};
  for (int i = 1; i <= s.centrals; ++i)
    for (std::size_t m = 0; m < menus.size(); ++m) tc.add({code(i, 4), code(static_cast<long>(m + 1), 10), menus[m]});
}

void seedBranchParameters(db::Connection& c, const DemoScale& s, const Strings& branches) {
  BulkInsert sv(c, "SERVICO",
                {"CDFILIAL", "CDSERVFILI", "NMSERVICO", "IDTIPOSERV", "CDGRUPSERV", "IDCONSSERVCA", "IDCARDDESCENTR",
                 "IDUTPRATRELAC"});
  const std::vector<std::pair<std::string, std::string>> services = {{"Desjejum", "001"},
                                                                     {"Almoço", "002"},
                                                                     {"Lanche da Tarde", "003"},
                                                                     {"Jantar", "002"},
                                                                     {"Merenda Escolar", "005"}};
  BulkInsert pf(c, "PARAMFILIAL", {"CDFILIAL", "IDCOMCUSPERC", "VRPERCENTACRES", "IDUTRETBASEINVE"});
  BulkInsert pp(
      c, "PARAMPLANEJA",
      {"CDFILIAL",       "CDPARPLANEJA",   "NRCORSAFRA",      "NRCORINICSAF",    "NRCORENTRSAF",    "NRCORNUTIL",
       "NRCORNALTE",     "IDPERCCOME",     "CDNUTRRELAT1",    "CDNUTRRELAT2",    "IDTIPCALCFAT",    "TXLAYOUTCATR",
       "IDCOMCUSPERC",   "IDUTREQUPRAT",   "IDBLPRCUSZER",    "IDQTLIQUBRUT",    "CDTPRETIPADR",    "CDSERVRETPME",
       "CDTIPOCUSTOPLA", "CDTIPOCUSTOREA", "VRPEMAXDIFPLAPA", "VRPEMINDIFPLAPA", "CDTIPOCUSTODESC", "IDBLQFECHCARD",
       "CDTPDISTRSAID",  "IDOPDISTRSAID",  "CDTPDISTRENTR",   "IDOPDISTRENTR",   "QTDIAVALPRODA",   "IDCONSPROD",
       "TXMENSCARDIA"});
  BulkInsert um(c, "UNIDMEDFILI", {"CDFILIAL", "SGUNIDADE", "QTAMOSTRAUN"});
  BulkInsert pw(c, "PESOMETARISL",
                {"CDFILIAL", "VRPESOPORCREIN", "VRMETAPESOREIN", "VRPESOPORCSOLI", "VRMETAPESOSOLI"});
  BulkInsert mr(c, "METARISL", {"CDFILIAL", "DTREFMETRISL", "VRPEMETAREIN", "VRPEMETASOLI"});
  BulkInsert gm(c, "GRTIPOPRMETA", {"CDFILIAL", "IDTIPOMETA", "CDGRTIPOPR", "IDCUSTOREINSOLI"});
  for (std::size_t b = 0; b < branches.size(); ++b) {
    const std::string& br = branches[b];
    const bool central = static_cast<int>(b) < s.centrals;
    for (std::size_t k = 0; k < services.size(); ++k) {
      // b counts from zero, so branches 0001, 0004, 0007 and so on have the fifth service.
      // Skipping it leaves no gap in the codes, as it is the last one.
      if (k == 4 && b % 3 != 0) continue;  // school meals only where there are schools
      sv.add({br, code(static_cast<long>(k + 1), 5), services[k].first, k == 4 ? "M" : "N", services[k].second,
              k == 1 ? "S" : "N", central ? "S" : "N", k == 1 ? "S" : "N"});
    }
    pf.add({br, b % 2 ? "C" : "T", 5.0, central ? "S" : "N"});
    // Values match the column list above by position only, 31 of each. Several are codes written
    // elsewhere: nutrients 001 and 002, withdrawal type 01, cost types 03 and 01, operations 10
    // and 20, and service 00002, which is the "Almoço" that every branch receives in the loop
    // above.
    pp.add({br,         "1",     4227072.0,     8453888.0,
            13154717.0, 255.0,   255.0,         "C",
            "001",      "002",   "T",           "  111111 334455 66 77 22 ",
            "T",        "N",     "S",           "L",
            "01",       "00002", "03",          "01",
            10.0,       5.0,     "03",          "N",
            "10",       "S",     "20",          "E",
            "3",        "CFP",   "Bom apetite!"});
    for (const char* u : {"UN", "KG", "G", "L", "ML", "CX", "PCT", "DZ"}) um.add({br, u, 0.0});
    pw.add({br, 0.35, 120.0, 0.30, 80.0});
    // Three rows per branch, each dated the first of its month.
    for (int m = 1; m <= 3; ++m) mr.add({br, DateTime::fromDate(2026, m, 1), 8.0, 4.0});
    gm.add({br, "R", "01", "R"});
    gm.add({br, "S", "03", "S"});
  }
}

// The operator with IDTODASFILI "S" gets no rows in OPERFILI; the two with "N" have their branches
// listed there.
void seedOperators(db::Connection& c, const Strings& branches) {
  BulkInsert op(c, "OPERADOR", {"CDOPERADOR", "NMOPERADOR", "CDGRUPOPER", "IDTODASFILI"});
  op.add({"ADMIN", "Administrador", "01", "S"});
  op.add({"MARIANA", "Mariana Figueiredo", "02", "N"});
  op.add({"JOAO", "João Batista Lima", "03", "N"});
  op.flush();
  BulkInsert of(c, "OPERFILI", {"CDOPERADOR", "CDFILIAL"});
  // Stops at 40 branches or at the end of the list, whichever comes first. As centrals lead the
  // list, they are the first to be included.
  for (std::size_t i = 0; i < branches.size() && i < 40; ++i) of.add({"MARIANA", branches[i]});
  // The last branch is the one seedBranches marks with "S" in IDCNTRRESC, so this operator's only
  // branch has a rescinded contract. branches must not be empty here.
  of.add({"JOAO", branches.back()});
  of.flush();

  BulkInsert ag(c, "AUTGRUPOP", {"IDAUTGRUPOP", "NRAUTGRUPOP", "CDGRUPOPER", "CDSETOR", "IDPERMCARD"});
  // These seven kinds go to group 02 only. Group 01 has just its "GRUP" row below, and group 03
  // has no row in this table.
  for (const char* kind : {"ARRV", "RCUS", "RECC", "LCMR", "ACPS", "LRCD", "SBTP"})
    ag.add({kind, "000", "02", Variant(), Variant()});
  ag.add({"GRUP", "000", "01", Variant(), "1111111111111111"});
  ag.add({"GRUP", "000", "02", Variant(), "1101100111000010"});
}

// One row of settings, all literals. The nutrient codes depend on the order of the list in
// seedReference, the group codes 02 and 03 on the one in GRUPOPER, and branch 0001 is the first
// central, which exists at every accepted scale.
void seedGeneral(db::Connection& c) {
  c.execute(
      "INSERT INTO PARAMGERAL (CDPARGERAL, IDBLOQPRADUP, IDUTRPADCA, CDPROTEINA, QTDIABLOQCAR, IDCONSMINEFE, "
      "CDLIPIDIOS, CDGROPERRESE, CDCALORIAS, CDGROPERREEX, CDGROPERREPA, TXNMARQUREQU, CDCARBOHIDRA, CDALCOOL, "
      "CDPROTANIMAL, CDPROTVEGETA, IDRECREVICOP, IDBLOPRATLOC, IDBLOQEFET, IDPERCOMENSPRAT, IDUTCARDPADR, "
      "NRMESHISTCARD, IDPESQPRATNOME, IDPESQCOMPPROD, CDFILIPADRAO, CDACUCARES, CDACIDGRAXOS, IDMANCORCARDALT, "
      "IDUTILDTPROC, CDFIBRAS, CDSODIO, CDGRUPPROD, IDJUSTALTCOMENS, CDGORDURASATURADA, IDOCULTRECINATOPFI, "
      "IDPERMSELCENTRALPLA) VALUES ('0001', 'S', 'S', '002', 2, 'N', '004', '03', '001', '03', '02', "
      "'REQ11223344556666666666', '003', '010', '011', '012', 'N', 'N', 'S', 'N', 'N', 3, 'S', 'N', '0001', '007', "
      "'008', 'N', 'S', '005', '006', 'HORTI', 'N', '009', 'N', 'N')");
}

}  // namespace

// Throws before writing anything when the scale is out of range or a branch already exists. The
// numbers of products and dishes are not checked here.
void seedDemo(db::Connection& c, const DemoScale& scale) {
  // The limit of 9999 comes from the four-digit branch code. At least one central is needed for
  // dealing out the branches, and at least one branch beyond the centrals for there to be any
  // served.
  if (scale.centrals < 1 || scale.branches <= scale.centrals || scale.branches > 9999)
    throw Error("Escala inválida: informe de 1 a 9999 filiais, com ao menos uma central e uma filial atendida.");
  // FILIAL stands for the whole database in this test: rows in other tables are not looked for.
  // The count is compared as text, so its numeric type does not matter.
  const db::ResultSet existing = c.query("SELECT COUNT(*) AS N FROM FILIAL");
  if (!existing.empty() && existing.rows[0][0].toString() != "0")
    throw Error("O banco já tem filiais cadastradas; os dados de demonstração só entram num banco vazio.");
  // Covers all the seeds, so that commit is reached only when each of them has succeeded.
  db::Connection::Transaction tx(c);
  // One generator for the whole run. An extra draw in seedProducts, or a change in the number of
  // products, shifts the names of branches and dishes that come after it.
  Dice dice;
  Strings branches;
  seedReference(c);
  seedProducts(c, scale, dice);
  seedBranches(c, scale, branches, dice);
  seedDishes(c, scale, branches, dice);
  seedBranchParameters(c, scale, branches);
  seedOperators(c, branches);
  seedGeneral(c);
  // Pairs every branch with the first five products of the first line of "Hortaliças". Comparing
  // as text works because level 3 codes have a fixed width of seven digits. That line holds five
  // products from a scale of 193 upwards; below that, fewer rows result.
  c.execute(
      "INSERT INTO PRODNALT (CDFILIAL, CDPRODUTO, IDPRODNAREQPREV) SELECT F.CDFILIAL, P.CDPRODUTO, 'S' "
      "FROM FILIAL F, PRODUTO P WHERE P.CDNVPRODUTO = '3' AND P.CDARVPROD BETWEEN '0101001' AND '0101005'");
  tx.commit();
  // Runs after the commit, so a failure here reaches the caller but leaves the demo data stored.
  c.gatherStatistics();
}

}  // namespace pp::server
