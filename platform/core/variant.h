#pragma once
// The value that travels between the screen and the application server:
// arguments, results and the cells of a data packet.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "datetime.h"

namespace pp {

class Variant;
class DataPacket;
using VariantArray = std::vector<Variant>;
using PacketPtr = std::shared_ptr<DataPacket>;

class Variant {
 public:
  enum class Kind { Null, Bool, Int, Float, Text, DateTime, Array, Packet };

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool b) : v_(b) {}
  Variant(int i) : v_(static_cast<std::int64_t>(i)) {}
  Variant(std::int64_t i) : v_(i) {}
  Variant(long long i) : v_(static_cast<std::int64_t>(i)) {}
  Variant(double f) : v_(f) {}
  Variant(std::string s) : v_(std::move(s)) {}
  Variant(const char* s) : v_(std::string(s)) {}
  explicit Variant(std::string_view s) : v_(std::in_place_type<std::string>, s) {}  // the text made in place
  Variant(DateTime d) : v_(d) {}
  Variant(VariantArray a) : v_(std::make_shared<VariantArray>(std::move(a))) {}
  Variant(PacketPtr p) : v_(std::move(p)) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  bool isText() const { return kind() == Kind::Text; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isPacket() const { return kind() == Kind::Packet; }

  // Strict accessors: throw std::runtime_error naming the kinds on a mismatch.
  bool asBool() const;
  std::int64_t asInt() const;  // Int, or a Float with no fraction
  double asFloat() const;      // Float or Int
  const std::string& asText() const;
  DateTime asDateTime() const;
  const VariantArray& asArray() const;
  VariantArray& asArray();  // copies the array first when it is shared
  const PacketPtr& asPacket() const;

  // Loose conversion for display and parameters: null is "", booleans "S"/"N"
  // are not implied; numbers use '.' as the decimal point.
  std::string toString() const;

  static const char* kindName(Kind k);

  friend bool operator==(const Variant& a, const Variant& b);

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, DateTime, std::shared_ptr<VariantArray>,
               PacketPtr>
      v_;
};

}  // namespace pp
