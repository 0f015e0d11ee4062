/*
 * Calls two server methods on default branches, each inside a session object that opens the
 * connection and closes it on leaving the function. Every answer passes the standard result check,
 * so a refusal by the server reaches the caller as an exception after the connection is closed.
 */
#include "host/lib00200.h"

#include "core/errors.h"
#include "host/consiste.h"
#include "host/net_connection.h"

namespace pp::Lib00200 {
namespace {

// Connected for one call; disconnected afterwards whatever happens.
class CallSession {
 public:
  explicit CallSession(TNetConnection& c) : c_(c) {
    if (!c_.connected()) c_.setConnected(true);
  }
  ~CallSession() {
    try {
      // Closes the connection even if it was already open before the call, so callers find it
      // disconnected afterwards.
      c_.setConnected(false);
    } catch (...) {  // closing never hides the call's own outcome
    }
  }
  CallSession(const CallSession&) = delete;
  CallSession& operator=(const CallSession&) = delete;

 private:
  TNetConnection& c_;
};

std::string checkedText(const Variant& result) {
  // Throws on a null or a non-empty text, so whatever gets past this line yields an empty string.
  Consiste::CheckResultServ(result, true, 0);
  return result.isText() ? result.asText() : std::string();
}

}  // namespace

void UtilizaFilialPadrao(TNetConnection& connection, const std::string& branch,
                         const std::vector<std::string>& tables) {
  CallSession session(connection);
  VariantArray names;
  for (const auto& t : tables) names.emplace_back(t);
  checkedText(connection.appServer().call("UtilizaFilialPadrao", {Variant(branch), Variant(std::move(names))}));
}

std::string AtualizaFilialPadrao(TNetConnection& connection, const std::string& branch, const std::string& table,
                                 const std::string& text1, const std::string& text2) {
  CallSession session(connection);
  return checkedText(connection.appServer().call("AtualizaFilialPadrao",
                                                 {Variant(branch), Variant(table), Variant(text1), Variant(text2)}));
}

}  // namespace pp::Lib00200
