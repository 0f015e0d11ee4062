/*
 * Lets a client reach a server in the same process by name, behind the same interface as a network
 * transport. A map guarded by a mutex links names to endpoints, and post() looks its name up at
 * call time, so a transport may be made before its endpoint is bound.
 */
#include <map>
#include <mutex>

#include "net/transport.h"

namespace pp::net {
namespace {

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, Endpoint>& registry() {
  static std::map<std::string, Endpoint> r;
  return r;
}

class InProcessTransport : public Transport {
 public:
  explicit InProcessTransport(std::string name) : name_(std::move(name)) {}

  std::string post(const std::string& body) override {
    Endpoint endpoint;
    {
      std::lock_guard lock(registryMutex());
      const auto it = registry().find(name_);
      if (it == registry().end())
        throw TransportError(TransportError::Kind::Unreachable, "nenhum servidor embutido com o nome " + name_);
      endpoint = it->second;
    }
    // Runs a copy with the lock released, so the endpoint can itself bind, unbind or post without
    // deadlock.
    return endpoint(body);
  }

 private:
  std::string name_;
};

}  // namespace

void bindInProcess(const std::string& name, Endpoint endpoint) {
  std::lock_guard lock(registryMutex());
  // Binding a name again replaces its endpoint.
  registry()[name] = std::move(endpoint);
}

void unbindInProcess(const std::string& name) {
  std::lock_guard lock(registryMutex());
  registry().erase(name);
}

std::unique_ptr<Transport> makeInProcessTransport(const std::string& name) {
  return std::make_unique<InProcessTransport>(name);
}

}  // namespace pp::net
