/*
 * Talks HTTP to a server on loopback in two ways: whole requests through libcurl, and bytes the
 * caller writes itself on a plain socket. For the second, connectFrom opens the socket, postHead
 * builds a head to write before the body, and readReply gathers the answer until complete() finds
 * it whole. The caller owns that descriptor and must close it.
 */
#include "http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace pp::server::test {
namespace {

// Must return the full byte count: libcurl takes any other number as a write error and aborts the
// transfer.
std::size_t collect(char* data, std::size_t size, std::size_t n, void* user) {
  static_cast<std::string*>(user)->append(data, size * n);
  return size * n;
}

}  // namespace

Reply send(int port, const std::string& method, const std::string& path, const std::string& body,
           const std::vector<std::string>& headers, long timeoutMs) {
  CURL* c = curl_easy_init();
  Reply r;
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + path;
  curl_slist* h = nullptr;
  for (const std::string& x : headers) h = curl_slist_append(h, x.c_str());
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
  if (!body.empty()) {
    // libcurl does not copy these bytes, so body must last until the transfer ends. The explicit
    // size lets it contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, h);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, collect);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &r.head);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_PROXY, "");
  if (curl_easy_perform(c) == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  curl_slist_free_all(h);
  curl_easy_cleanup(c);
  return r;
}

int connectFrom(const std::string& source, int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in from{}, to{};
  from.sin_family = to.sin_family = AF_INET;
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

namespace {

bool complete(const std::string& reply) {
  const std::size_t end = reply.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  const std::size_t len = reply.find("Content-Length: ");
  // A match beyond the end of the head is body text and does not count; without a length the reply
  // is complete at the blank line. The 16 skips "Content-Length: ".
  const std::size_t body = len == std::string::npos || len > end ? 0 : std::stoul(reply.substr(len + 16));
  return reply.size() >= end + 4 + body;
}

}  // namespace

std::string readReply(int fd, int seconds, bool* closed) {
  std::string out;
  if (closed) *closed = false;
  // The deadline is fixed once, so bytes that trickle in cannot extend it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!complete(out)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buf[4096];
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) {
      if (closed) *closed = true;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

// The extra headers go before the computed length, so a caller can add a second, conflicting
// Content-Length.
std::string postHead(std::size_t bodyBytes, const std::vector<std::string>& headers) {
  std::string head = "POST /rpc HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
  for (const std::string& h : headers) head += h + "\r\n";
  return head + "Content-Length: " + std::to_string(bodyBytes) + "\r\n\r\n";
}

}  // namespace pp::server::test
