/*
 * Writes the visible columns of a grid to a text file, titles first and then each row, through one
 * shared line writer. An existing file is replaced, and a failure to open or write becomes an
 * Error.
 */
#include "comparacao/exporta_csv.h"

#include <fstream>

#include "core/errors.h"
#include "forms/grid/dbgrid.h"

namespace pp {
namespace {

// A cell holding the separator, a quote or a line break goes in quotes,
// its quotes doubled.
std::string celula(const std::string& text) {
  // Other texts go out unchanged; a;"b" becomes "a;""b""".
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

}  // namespace

void gravaCsv(DBGrid& grade, const std::string& arquivo) {
  // Binary mode keeps Windows from turning the "\r\n" written below into "\r\r\n".
  std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
  if (!out) throw Error("Não foi possível gravar o arquivo " + arquivo + ".");
  out << "\xEF\xBB\xBF";
  std::vector<int> colunas;
  for (int c = 0; c < grade.columnCount(); ++c)
    if (grade.column(c).visible()) colunas.push_back(c);
  const auto linha = [&](auto&& texto) {
    for (std::size_t i = 0; i < colunas.size(); ++i) out << (i ? ";" : "") << celula(texto(colunas[i]));
    out << "\r\n";
  };
  linha([&](int c) { return grade.column(c).titleCaption(); });
  for (int r = 0; r < grade.rowCount(); ++r) linha([&](int c) { return grade.cellText(r, c); });
  // Buffered text may fail only when flushed, so the stream is tested after closing.
  out.close();
  if (!out) throw Error("Não foi possível gravar o arquivo " + arquivo + ".");
}

}  // namespace pp
