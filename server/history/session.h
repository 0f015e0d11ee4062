#pragma once
// Who is calling: the operator and host module the session declares, the
// screen's tab when the caller sends it, and the method being run. The
// server sets it for the length of each call; the history reads it when a
// write opens its batch.
#include <string>

namespace pp::server::history {

struct CallSession {
  std::string operatorCode;  // OPERADOR.CDOPERADOR, as the session declares it
  std::string module;        // host module ("PLA01900")
  std::string tab;           // the screen's tab, when sent
  std::string method;        // "PLA01900.rdmParamPla.SetParamPlaneja"
};

// The session of the call this thread is running; empty outside a call.
const CallSession& currentSession();

// Sets the thread's session for its lifetime.
class SessionScope {
 public:
  explicit SessionScope(CallSession s);
  ~SessionScope();
  SessionScope(const SessionScope&) = delete;
  SessionScope& operator=(const SessionScope&) = delete;

 private:
  CallSession previous_;
};

}  // namespace pp::server::history
