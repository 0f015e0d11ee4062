/*
 * Holds the server's answer and turns it into the data set and columns of the grid. carrega
 * numbers the fields from 0 in the order received, and the marks in each branch's DIFERENCAS use
 * those numbers; difere and textoConjunto look them up through posicao_. mostra can run again with
 * another filter because filiais_ stays whole. The object must outlive the data set's display
 * handlers, which point into it.
 */
#include "comparacao/grade_comparacao.h"

#include <algorithm>
#include <charconv>

#include "data/client_dataset.h"
#include "forms/grid/dbgrid.h"

namespace pp {
namespace {

// A missing field and a null value both read as "", so callers need no check of their own.
std::string texto(const DataPacket& p, std::size_t row, const char* field) {
  const int i = p.fieldIndex(field);
  return i < 0 || p.rows[row][static_cast<std::size_t>(i)].isNull()
             ? std::string()
             : p.rows[row][static_cast<std::size_t>(i)].toString();
}

// The mark of column `posicao` in a row's marks ("3,7,12+1-2"): null when
// the column does not differ, else what follows its number ("" or "+1-2").
const char* marca(const std::string& marcas, int posicao) {
  const char* p = marcas.data();
  const char* end = p + marcas.size();
  while (p < end) {
    int n = -1;
    const auto [next, ec] = std::from_chars(p, end, n);
    if (ec != std::errc()) return nullptr;
    if (n == posicao) return next;
    if (n > posicao) return nullptr;  // marks come in column order
    p = std::find(next, end, ',');
    if (p < end) ++p;
  }
  return nullptr;
}

// Points go in from the right so that earlier positions stay valid: 1234567 becomes 1234.567, then
// 1.234.567.
std::string thousands(int n) {
  std::string s = std::to_string(n);
  for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ".");
  return s;
}

}  // namespace

void GradeComparacao::carrega(const DataPacket& colunas, DataPacket filiais) {
  campos_.clear();
  posicao_.clear();
  for (std::size_t r = 0; r < colunas.rows.size(); ++r) {
    // The leading "0" lets an empty count read as 0 instead of making stoi throw; "12" is read as
    // "012", still 12.
    Campo c{texto(colunas, r, "CAMPO"),           texto(colunas, r, "TITULO"),
            texto(colunas, r, "GRUPO"),           texto(colunas, r, "FORMATO"),
            texto(colunas, r, "TIPO") == "Lista", std::stoi("0" + texto(colunas, r, "QTDIFERENCAS"))};
    posicao_[c.chave] = static_cast<int>(campos_.size());
    campos_.push_back(std::move(c));
  }
  filiais_ = std::move(filiais);
}

int GradeComparacao::filiaisComDiferencas() const {
  int n = 0;
  for (std::size_t r = 0; r < filiais_.rows.size(); ++r)
    if (!texto(filiais_, r, "DIFERENCAS").empty()) ++n;
  return n;
}

void GradeComparacao::mostra(ClientDataSet& dados, DBGrid& grade, const std::string& filtro) const {
  // Read before the data is replaced, so the user's order can be put back if its field still
  // exists.
  const std::string ordem = dados.indexFieldNames();
  DataPacket shown;
  // The fields are copied even when no row matches, so the grid keeps its columns.
  shown.fields = filiais_.fields;
  const int code = filiais_.fieldIndex("CDFILIAL");
  for (const Row& r : filiais_.rows)
    if (filtro.empty() || (code >= 0 && r[static_cast<std::size_t>(code)].toString().starts_with(filtro)))
      shown.rows.push_back(r);
  // One layout for the views, not one per column added.
  const GridUpdate update(grade);
  dados.disableControls();
  dados.close();
  dados.setData(std::move(shown));
  for (const Campo& c : campos_) {
    Field* f = dados.findField(c.chave);
    if (!f) continue;
    f->setDisplayFormat(c.formato);
    // The handler keeps a reference to an element of campos_, so that vector must not change while
    // these fields are in use.
    if (c.conjunto)
      f->onGetText = [this, &c](Field& field, std::string& text, bool) { text = textoConjunto(field, c); };
  }
  if (!ordem.empty() && dados.findField(ordem)) dados.setIndexFieldNames(ordem);
  dados.first();
  grade.clearColumns();
  const auto coluna = [&](const std::string& campo, const std::string& titulo, int largura) {
    Column& col = grade.addColumn();
    col.setFieldName(campo);
    col.setTitleCaption(titulo);
    col.setWidth(largura);
  };
  coluna("CDFILIAL", "Filial", 48);
  coluna("NMFILIAL", "Nome", 200);
  coluna("CDFILIREF", "Referência", 70);
  coluna("QTDIFERENCAS", "Diferenças", 70);
  for (const Campo& c : campos_)
    coluna(c.chave, c.titulo + " (" + thousands(c.diferentes) + ")",
           std::clamp(static_cast<int>(c.titulo.size()) * 6, 80, 240));
  dados.enableControls();
}

std::string GradeComparacao::textoConjunto(const Field& field, const Campo& campo) const {
  std::string text = field.isNull() ? std::string() : field.asString();
  const ClientDataSet* ds = field.dataSet();
  const Field* marcas = ds ? ds->findField("DIFERENCAS") : nullptr;
  if (!marcas) return text;
  // Kept in a local because d points into it.
  const std::string m = marcas->asString();
  const char* d = marca(m, posicao_.at(campo.chave));
  if (!d || *d != '+') return text;
  // "+1-2": one item more, two fewer than the reference.
  int more = 0, fewer = 0;
  const char* end = m.data() + m.size();
  // from_chars accepts no plus sign, so reading starts after it; the minus is skipped too, or the
  // second count would come out as -2.
  const auto [minus, e1] = std::from_chars(d + 1, end, more);
  if (e1 == std::errc() && minus < end && *minus == '-') std::from_chars(minus + 1, end, fewer);
  return text + " (" + std::to_string(more) + " a mais, " + std::to_string(fewer) + " a menos)";
}

bool GradeComparacao::difere(const ClientDataSet& dados, const std::string& campo) const {
  const auto p = posicao_.find(campo);
  const Field* marcas = dados.findField("DIFERENCAS");
  return p != posicao_.end() && marcas && marca(marcas->asString(), p->second) != nullptr;
}

std::string GradeComparacao::abaDe(const std::string& campo) const {
  const auto p = posicao_.find(campo);
  return p == posicao_.end() ? std::string() : campos_[static_cast<std::size_t>(p->second)].aba;
}

}  // namespace pp
