#include "rpc_service_limits.h"

#include <malloc.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/packet.h"

namespace pp::server {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Nesting deeper than this is refused by the parser anyway; the count stops
// following it rather than keep a counter for every level.
constexpr std::size_t kDeepestCounted = 256;

std::size_t rowBytes(const Row& row) {
  std::size_t n = 2;
  for (const Variant& cell : row) n += estimatedJsonBytes(cell) + 1;
  return n;
}

}  // namespace

std::string requestOverLimits(std::string_view body, const CallLimits& limits) {
  const std::string values = "A requisição passa do limite de " + std::to_string(limits.maxValues) + " valores.";
  std::size_t count = 1;
  std::vector<std::size_t> members;  // of each array or object still open
  bool inString = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (blank(c)) continue;
    if (!members.empty() && members.back() == 0 && c != ']' && c != '}') {
      members.back() = 1;
      if (++count > limits.maxValues) return values;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (members.size() == kDeepestCounted) return {};
      members.push_back(0);
    } else if ((c == ']' || c == '}') && !members.empty()) {
      members.pop_back();
    } else if (c == ',' && !members.empty()) {
      if (++members.back() > limits.maxItems)
        return "Uma lista da requisição passa do limite de " + std::to_string(limits.maxItems) + " itens.";
      if (++count > limits.maxValues) return values;
    }
  }
  return {};
}

std::size_t estimatedJsonBytes(const Variant& v) {
  if (v.isText()) return v.asText().size() + 2;
  if (v.isArray()) {
    std::size_t n = 2;
    for (const Variant& e : v.asArray()) n += estimatedJsonBytes(e) + 1;
    return n;
  }
  if (v.isPacket()) {
    const DataPacket& p = *v.asPacket();
    std::size_t n = 32;
    for (const FieldDef& f : p.fields) n += 64 + f.name.size() + f.origin.size();
    for (const Row& r : p.rows) n += rowBytes(r);
    for (const Change& c : p.changes) n += 40 + rowBytes(c.original) + rowBytes(c.current);
    return n;
  }
  return 24;  // a number, a date, a boolean or null
}

std::string answerTooLargeText(const CallLimits& limits) {
  const std::size_t mib = std::size_t{1} << 20;
  const std::string size = limits.maxAnswerBytes % mib == 0 ? std::to_string(limits.maxAnswerBytes / mib) + " MiB"
                                                            : std::to_string(limits.maxAnswerBytes) + " bytes";
  return "A resposta passaria do limite de " + size + " do servidor; consulte menos dados de uma vez.";
}

namespace {

// Trimming walks every arena of the allocator, holding each one's lock
// meanwhile: in the thread that moves every connection's bytes, or in a
// worker, it would hold up the calls of other clients. One thread of its
// own trims instead, once large calls have stopped for a second: the
// memory one of a steady run of them frees is taken again by the next,
// which would otherwise find it given back and fault every page in anew.
class Trimmer {
 public:
  using Clock = std::chrono::steady_clock;
  ~Trimmer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }
  void request() {
    {
      std::lock_guard lock(mutex_);
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
      wanted_ = true;
      last_ = Clock::now();
    }
    wake_.notify_one();
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return wanted_ || stopping_; });
      while (!stopping_ && Clock::now() < last_ + kQuiet) wake_.wait_until(lock, last_ + kQuiet);
      if (stopping_) return;
      wanted_ = false;
      lock.unlock();
      malloc_trim(0);
      lock.lock();
    }
  }

  static constexpr std::chrono::seconds kQuiet{1};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false, stopping_ = false;
  Clock::time_point last_;
  std::thread thread_;
};

}  // namespace

void keepMemoryBetweenCalls() {
  // Fixed thresholds also stop the allocator from moving them by itself.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

void returnFreedMemory(std::size_t bytesHandled, const CallLimits& limits) {
  static Trimmer trimmer;
  if (bytesHandled >= limits.trimAfterBytes) trimmer.request();
}

}  // namespace pp::server
