/*
 * Sends request bodies by HTTP POST through libcurl and returns the answer's body, or throws a
 * TransportError whose kind tells how it failed. A transport keeps one handle, header list and URL
 * for its lifetime; post() sets the options, runs the transfer and sorts the outcome by size,
 * transfer error and status. Two callbacks fill the body buffer and the request id. This state is
 * shared between calls, so calls on one transport must not overlap.
 */
#include <curl/curl.h>

#include <strings.h>

#include <mutex>
#include <string_view>

#include "net/transport.h"

namespace pp::net {
namespace {

void initCurl() {
  static std::once_flag once;
  // The global setup must precede the first handle, and call_once keeps it to a single run when
  // several threads create transports.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  std::string body;
  std::size_t limit;
  bool overflow = false;
};

// A libcurl failure in the user's words.
std::string reason(CURLcode rc) {
  switch (rc) {
    case CURLE_COULDNT_CONNECT:
      return "não foi possível conectar ao servidor";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "o endereço do servidor não foi encontrado";
    case CURLE_OPERATION_TIMEDOUT:
      return "tempo de espera esgotado";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return "a conexão com o servidor foi interrompida";
    default:
      return "falha na comunicação com o servidor";
  }
}

// Detail for diagnosis that goes beside the user's text: a refused connection starts with "libcurl
// 7: ".
std::string technical(CURLcode rc) {
  return std::string("libcurl ") + std::to_string(int(rc)) + ": " + curl_easy_strerror(rc);
}

std::size_t write(char* data, std::size_t size, std::size_t n, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t len = size * n;
  // Tested before appending, so the body never passes the limit: with a limit of 100 and 90 bytes
  // held, a block of 20 is refused. Returning 0 makes libcurl abort the transfer, and the flag
  // tells post() why.
  if (sink->body.size() + len > sink->limit) {
    sink->overflow = true;
    return 0;
  }
  sink->body.append(data, len);
  return len;
}

// Keeps the server's X-Request-Id header of the answer.
std::size_t header(char* data, std::size_t size, std::size_t n, void* user) {
  const std::size_t len = size * n;
  constexpr std::string_view name = "x-request-id:";
  // libcurl passes one header line per call without a terminating zero, so it is copied into a
  // string before the comparison.
  std::string line(data, len);
  if (line.size() > name.size() && strncasecmp(line.c_str(), name.data(), name.size()) == 0) {
    std::string id = line.substr(name.size());
    while (!id.empty() && (id.back() == '\r' || id.back() == '\n' || id.back() == ' ')) id.pop_back();
    id.erase(0, id.find_first_not_of(' '));
    *static_cast<std::string*>(user) = id.substr(0, 64);
  }
  // The full length tells libcurl to go on; a different value would abort the transfer.
  return len;
}

// One easy handle per connection, so that keep-alive reuses the socket.
class HttpTransport : public Transport {
 public:
  explicit HttpTransport(const HttpOptions& o) : o_(o) {
    initCurl();
    curl_ = curl_easy_init();
    if (!curl_) throw TransportError(TransportError::Kind::Unreachable, "libcurl não pôde ser iniciado");
    // A colon in the host means an IPv6 literal, which needs brackets in a URL to set it apart
    // from the port.
    const bool v6 = o_.host.find(':') != std::string::npos;
    url_ = "http://" + (v6 ? "[" + o_.host + "]" : o_.host) + ":" + std::to_string(o_.port) + "/rpc";
    headers_ = curl_slist_append(headers_, "Content-Type: application/json");
    // A header name without a value removes the Expect header libcurl may add itself, which can
    // hold back a large body while it waits for the server's go-ahead.
    headers_ = curl_slist_append(headers_, "Expect:");
    if (!o_.token.empty()) headers_ = curl_slist_append(headers_, ("Authorization: Bearer " + o_.token).c_str());
  }
  ~HttpTransport() override {
    curl_slist_free_all(headers_);
    curl_easy_cleanup(curl_);
  }

  std::string post(const std::string& body) override {
    Sink sink{{}, o_.maxResponseBytes};
    curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(curl_, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so the body must live until the transfer ends.
    // The size is given separately, so zero bytes in the body do not cut it short.
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &sink);
    // Cleared so that a call that gets no such header does not report the id of the one before.
    requestId_.clear();
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, header);
    curl_easy_setopt(curl_, CURLOPT_HEADERDATA, &requestId_);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, o_.connectTimeoutMs);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, o_.timeoutMs);
    curl_easy_setopt(curl_, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl_, CURLOPT_BUFFERSIZE, 512L * 1024);
    // Keeps libcurl from using signals for timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(curl_, CURLOPT_PROXY, "");
    const CURLcode rc = curl_easy_perform(curl_);
    // Must come before the tests of rc: the aborted write also sets an error code and would
    // otherwise be reported as Unreachable.
    if (sink.overflow) throw TransportError(TransportError::Kind::BadAnswer, "resposta maior que o limite");
    if (rc == CURLE_OPERATION_TIMEDOUT) throw TransportError(TransportError::Kind::Timeout, reason(rc), technical(rc));
    if (rc != CURLE_OK) throw TransportError(TransportError::Kind::Unreachable, reason(rc), technical(rc));
    long status = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    if (status == 401 || status == 403)
      throw TransportError(TransportError::Kind::Refused, "credencial de acesso ausente ou inválida");
    // Other refusals carry a JSON-RPC error body, which the caller reads.
    if (sink.body.empty())
      throw TransportError(TransportError::Kind::BadAnswer,
                           "resposta HTTP " + std::to_string(status) + " sem conteúdo");
    // The move is needed because a member of a local object would otherwise be copied on return.
    return std::move(sink.body);
  }
  std::string requestId() const override { return requestId_; }

 private:
  HttpOptions o_;
  CURL* curl_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string url_;
  std::string requestId_;
};

}  // namespace

std::unique_ptr<Transport> makeHttpTransport(const HttpOptions& options) {
  return std::make_unique<HttpTransport>(options);
}

}  // namespace pp::net
