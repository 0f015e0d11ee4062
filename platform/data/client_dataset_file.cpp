// Saving a client data set to a local file and loading it back, change log
// included, in the binary packet format.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/binary_codec.h"
#include "core/errors.h"
#include "data/client_dataset.h"

namespace pp {
namespace {

// Upper limit for loadFromFile, 1 GiB (2^30 bytes); a file of just that size still passes.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;

}  // namespace

// Builds an image holding the live rows in order_ order and a log of pending changes. Log entries
// name rows by their place in the file, not by record index, and loadFromFile relies on that
// numbering, so the two methods must change together.
void ClientDataSet::saveToFile(const std::string& path) {
  requireActive();
  postForRead();
  DataSetImage image;
  image.packet.fields = defs_;
  std::vector<std::uint32_t> rowOf(records_.size(), 0);
  std::vector<std::uint32_t> placeOf(records_.size(), 0);
  for (std::size_t i : order_) {
    const auto live = static_cast<std::uint32_t>(image.packet.rows.size());
    // For a deleted record this counts the live rows ahead of it, so it names the live row that
    // follows. With A, deleted B, then C, B gets place 1 and C becomes row 1; a deleted last
    // record gets the row count.
    placeOf[i] = live;
    if (records_[i].deleted) continue;
    rowOf[i] = live;
    image.packet.rows.push_back(this->rowOf(records_[i]));
  }
  std::vector<std::size_t> logged;
  for (std::size_t i : order_) {
    const Record& r = records_[i];
    // A deleted record is logged only under the status Deleted; with another status it leaves
    // neither a row nor a log entry.
    if (r.deleted ? r.status == UpdateStatus::Deleted : r.status != UpdateStatus::Unmodified) logged.push_back(i);
  }
  // Log order is change order. Loading hands out fresh changeSeq values in that order, so the
  // sequence survives though the numbers may differ.
  std::sort(logged.begin(), logged.end(),
            [&](std::size_t a, std::size_t b) { return records_[a].changeSeq < records_[b].changeSeq; });
  for (std::size_t i : logged) {
    const Record& r = records_[i];
    switch (r.status) {
      case UpdateStatus::Inserted:
        image.log.push_back({ChangeKind::Inserted, rowOf[i], {}});
        break;
      case UpdateStatus::Deleted:
        image.log.push_back({ChangeKind::Deleted, placeOf[i], r.original});
        break;
      default:
        image.log.push_back({ChangeKind::Modified, rowOf[i], r.original});
        break;
    }
  }
  const std::string bytes = encodeDataSetImage(image);

  // Written beside the target and renamed over it, so a failed save leaves
  // the old file whole.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only here; the stream is therefore
    // tested afterwards.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      throw Error("Não foi possível gravar o arquivo '" + path + "'.");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw Error("Não foi possível gravar o arquivo '" + path + "'.");
  }
}

void ClientDataSet::loadFromFile(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) throw Error("Não foi possível abrir o arquivo '" + path + "'.");
  if (size > kMaxFileBytes) throw Error("O arquivo '" + path + "' é grande demais.");
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that exists but cannot be opened passes the size check and is caught here.
  if (!in && !in.eof()) throw Error("Não foi possível ler o arquivo '" + path + "'.");

  DataSetImage image;
  try {
    image = decodeDataSetImage(bytes);
  } catch (const DecodeError& e) {
    throw DecodeError(path + ": " + e.what());
  }
  if (image.packet.isDelta) throw DecodeError(path + ": o arquivo guarda um pacote de alterações.");
  checkFieldsFit(image.packet);
  // Checked before anything changes, so a bad log leaves the data set as it was.
  std::vector<bool> seen(image.packet.rows.size(), false);
  for (const LogEntry& e : image.log) {
    // Deletions may share a row number, when several deleted records stood before the same live
    // row. A live row may have one entry at most.
    if (e.kind == ChangeKind::Deleted) continue;
    if (seen[e.row]) throw DecodeError(path + ": registro de alterações inconsistente.");
    seen[e.row] = true;
  }

  const std::size_t rows = image.packet.rows.size();
  setData(std::move(image.packet));
  for (const LogEntry& e : image.log) {
    if (e.kind == ChangeKind::Deleted) {
      Record rec;
      rec.values = e.original;
      rec.original = e.original;
      rec.status = UpdateStatus::Deleted;
      rec.deleted = true;
      rec.id = nextId_++;
      rec.changeSeq = nextSeq_++;
      // Appending keeps the live rows at their record indexes, so later log entries still find
      // theirs by row number; only order_ puts the deleted record back in its place.
      const std::size_t index = records_.size();
      records_.push_back(std::move(rec));
      // before the live row that followed it, or at the end
      const auto at = e.row < rows ? std::find(order_.begin(), order_.end(), std::size_t{e.row}) : order_.end();
      order_.insert(at, index);
    } else {
      Record& rec = records_[e.row];
      rec.status = e.kind == ChangeKind::Inserted ? UpdateStatus::Inserted : UpdateStatus::Modified;
      if (e.kind == ChangeKind::Modified) rec.original = e.original;
      rec.changeSeq = nextSeq_++;
    }
    ++pending_;
  }
}

}  // namespace pp
