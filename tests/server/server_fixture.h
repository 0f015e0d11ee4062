#pragma once
// A server on a fresh demo database of each backend, called through the same
// JSON-RPC messages a connection sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/rpc_message.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "test_database.h"

namespace pp::server::test {

class ServerTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    PP_OPEN_TEST_DATABASE(target, GetParam());
    target_ = target;
    static int n = 0;
    server_ = std::make_unique<EmbeddedServer>(target_, "server-test-" + std::to_string(++n));
    auto lease = server_->pool().acquire();
    seedDemo(*lease, DemoScale::small());
  }

  // Calls "Object.Method" and answers the decoded response.
  net::RpcResponse call(const std::string& method, VariantArray args = {}) {
    return net::decodeResponse(server_->service().handle(net::encodeRequest(1, method, args)));
  }
  // Calls a method of the planning object and answers its value; fails the
  // test when the call fails.
  Variant pla(const std::string& method, VariantArray args = {}) {
    const net::RpcResponse r = call("PLA01900.rdmParamPla." + method, std::move(args));
    EXPECT_TRUE(r.ok) << method << ": " << r.message;
    return r.value;
  }

  // A read's packet, or element `part` of its array answer.
  PacketPtr read(const char* method, VariantArray args = {}, int part = -1) {
    const Variant v = pla(method, std::move(args));
    return part < 0 ? v.asPacket() : v.asArray().at(static_cast<std::size_t>(part)).asPacket();
  }
  // The first stored row of a query's answer, as text.
  std::string first(const std::string& sql) {
    const db::ResultSet r = server_->pool().acquire()->query(sql);
    return r.empty() ? std::string() : r.rows[0][0].toString();
  }

  std::string target_;
  std::unique_ptr<EmbeddedServer> server_;
};

// A changed copy of a row: field name -> new value.
inline Row with(const DataPacket& p, const Row& row, std::vector<std::pair<const char*, Variant>> values) {
  Row out = row;
  for (const auto& [name, v] : values) out.at(static_cast<std::size_t>(p.fieldIndex(name))) = v;
  return out;
}

// A delta over the fields of a packet the server answered.
inline Variant delta(const PacketPtr& read, std::vector<Change> changes) {
  auto d = std::make_shared<DataPacket>();
  d->fields = read->fields;
  d->isDelta = true;
  d->changes = std::move(changes);
  return Variant(d);
}

inline Change inserted(Row current) { return {ChangeKind::Inserted, {}, std::move(current)}; }
inline Change modified(Row original, Row current) {
  return {ChangeKind::Modified, std::move(original), std::move(current)};
}
inline Change deleted(Row original) { return {ChangeKind::Deleted, std::move(original), {}}; }

inline std::vector<std::string> fieldNames(const DataPacket& p) {
  std::vector<std::string> names;
  for (const FieldDef& f : p.fields) names.push_back(f.name);
  return names;
}

}  // namespace pp::server::test
