/*
 * Turns one row of the batch list into a sentence for the user. descricaoLote reads the cells by
 * field name, picks a message by a fixed order of tests and has preenche put the values in place
 * of its marks. A missing field and a null cell read alike, as empty text or zero, so either one
 * fails its test and the next is tried.
 */
#include "historico/descricao_lote.h"

#include "data/text_format.h"
#include "host/messages.h"

namespace pp {
std::string textoDe(const DataPacket& p, const Row& row, const char* field) {
  const int i = p.fieldIndex(field);
  return i < 0 || row[i].isNull() ? std::string() : row[i].toString();
}

namespace {

std::int64_t numeroDe(const DataPacket& p, const Row& row, const char* field) {
  const int i = p.fieldIndex(field);
  return i < 0 || row[i].isNull() ? 0 : row[i].asInt();
}

// "PLA01900.rdmParamPla.SetParamPlaneja" -> "SetParamPlaneja"
std::string nomeDoMetodo(const std::string& full) {
  const auto dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace

std::string milhares(std::int64_t n) { return formatFloat("#,##0", static_cast<double>(n)); }

std::string preenche(std::string texto, const std::vector<std::string>& valores) {
  // From the last, so that %1 does not take the start of %10.
  for (std::size_t i = valores.size(); i > 0; --i) {
    const std::string mark = "%" + std::to_string(i);
    // The search resumes after the inserted value, so a value that holds its own mark is not
    // replaced again without end.
    for (auto at = texto.find(mark); at != std::string::npos; at = texto.find(mark, at + valores[i - 1].size()))
      texto.replace(at, mark.size(), valores[i - 1]);
  }
  return texto;
}

std::string descricaoLote(const TMessages& m, const DataPacket& p, const Row& row) {
  const std::string method = nomeDoMetodo(textoDe(p, row, "NMMETODO"));
  const std::string branch = textoDe(p, row, "CDFILIAL");
  const std::string tab = textoDe(p, row, "NMABA");
  const std::int64_t branches = numeroDe(p, row, "QTFILIAIS");
  const std::string destinations =
      branches == 1 ? m.msg("FILIAL_UMA") : preenche(m.msg("FILIAIS"), {milhares(branches)});
  // The first test that holds decides the sentence, so the order matters: a batch that undoes
  // another is described as an undo even when it also carries a note, a tab or a branch.
  if (const std::int64_t undone = numeroDe(p, row, "IDLOTEDESFEITO"))
    return preenche(m.msg("LOTE_DESFAZ"), {std::to_string(undone)});
  // A purge and the work of no call say themselves what they did.
  if (std::string note = textoDe(p, row, "DSLOTE"); !note.empty()) return note;
  if (numeroDe(p, row, "IDLOTECAUSA") || method == "AtualizaFilialPadrao" || method == "CopiaPendente")
    return preenche(m.msg("LOTE_COPIA"), {branch, destinations});
  if (method == "ExpParam") return preenche(m.msg("LOTE_EXPORTA"), {branch, destinations});
  if (!tab.empty())
    return branch.empty() ? preenche(m.msg("LOTE_GRAVA_ABA_GERAL"), {tab})
                          : preenche(m.msg("LOTE_GRAVA_ABA"), {tab, branch});
  if (!branch.empty()) return preenche(m.msg("LOTE_GRAVA_FILIAL"), {branch});
  return preenche(m.msg("LOTE_GRAVA"), {method});
}

}  // namespace pp
