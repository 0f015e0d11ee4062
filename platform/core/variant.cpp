/*
 * Reads, prints and compares a value whose kind is the position of the alternative it holds in a
 * std::variant. The accessors test the kind before reaching into the variant and hand a mismatch
 * to one helper, which throws a Portuguese message naming both kinds. Arrays and packets sit
 * behind shared pointers, so copies of a value share them until the non-const asArray makes its
 * own copy.
 */
#include "variant.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "packet.h"

namespace pp {
namespace {

[[noreturn]] void mismatch(Variant::Kind want, Variant::Kind have) {
  throw std::runtime_error(std::string("valor do tipo ") + Variant::kindName(have) + " onde se esperava " +
                           Variant::kindName(want));
}

}  // namespace

const char* Variant::kindName(Kind k) {
  switch (k) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return "boolean";
    case Kind::Int:
      return "integer";
    case Kind::Float:
      return "float";
    case Kind::Text:
      return "text";
    case Kind::DateTime:
      return "datetime";
    case Kind::Array:
      return "array";
    case Kind::Packet:
      return "packet";
  }
  return "?";
}

bool Variant::asBool() const {
  if (kind() != Kind::Bool) mismatch(Kind::Bool, kind());
  return std::get<bool>(v_);
}

std::int64_t Variant::asInt() const {
  if (kind() == Kind::Int) return std::get<std::int64_t>(v_);
  if (kind() == Kind::Float) {
    const double f = std::get<double>(v_);
    // The float must be whole and below 9.2e18 in size, just under the 64-bit limit of about
    // 9.22e18, since a cast beyond that limit is undefined. 3.0 gives 3; 3.5, an infinity and a
    // NaN fall through to the mismatch.
    if (std::trunc(f) == f && std::fabs(f) < 9.2e18) return static_cast<std::int64_t>(f);
  }
  mismatch(Kind::Int, kind());
}

double Variant::asFloat() const {
  if (kind() == Kind::Float) return std::get<double>(v_);
  if (kind() == Kind::Int) return static_cast<double>(std::get<std::int64_t>(v_));
  mismatch(Kind::Float, kind());
}

const std::string& Variant::asText() const {
  if (kind() != Kind::Text) mismatch(Kind::Text, kind());
  return std::get<std::string>(v_);
}

DateTime Variant::asDateTime() const {
  if (kind() != Kind::DateTime) mismatch(Kind::DateTime, kind());
  return std::get<DateTime>(v_);
}

const VariantArray& Variant::asArray() const {
  if (kind() != Kind::Array) mismatch(Kind::Array, kind());
  return *std::get<std::shared_ptr<VariantArray>>(v_);
}

VariantArray& Variant::asArray() {
  if (kind() != Kind::Array) mismatch(Kind::Array, kind());
  auto& p = std::get<std::shared_ptr<VariantArray>>(v_);
  // The caller may write through the returned reference, so an array other values hold too is
  // copied first and they keep their contents.
  if (p.use_count() > 1) p = std::make_shared<VariantArray>(*p);
  return *p;
}

const PacketPtr& Variant::asPacket() const {
  if (kind() != Kind::Packet) mismatch(Kind::Packet, kind());
  return std::get<PacketPtr>(v_);
}

std::string Variant::toString() const {
  switch (kind()) {
    case Kind::Null:
      return {};
    case Kind::Bool:
      return std::get<bool>(v_) ? "true" : "false";
    case Kind::Int:
      return std::to_string(std::get<std::int64_t>(v_));
    case Kind::Float: {
      char buf[64];
      // Fifteen significant digits keep 0.1 as "0.1" instead of showing its binary rounding, and a
      // whole float prints without a fraction: 2.0 gives "2".
      std::snprintf(buf, sizeof buf, "%.15g", std::get<double>(v_));
      return buf;
    }
    case Kind::Text:
      return std::get<std::string>(v_);
    case Kind::DateTime:
      return std::get<DateTime>(v_).toIso();
    case Kind::Array:
      return "[array]";
    case Kind::Packet:
      return "[packet]";
  }
  return {};
}

bool operator==(const Variant& a, const Variant& b) {
  if (a.kind() != b.kind()) {
    // An integer and a float of the same value are the same number.
    const bool numA = a.kind() == Variant::Kind::Int || a.kind() == Variant::Kind::Float;
    const bool numB = b.kind() == Variant::Kind::Int || b.kind() == Variant::Kind::Float;
    return numA && numB && a.asFloat() == b.asFloat();
  }
  switch (a.kind()) {
    case Variant::Kind::Array:
      return a.asArray() == b.asArray();
    case Variant::Kind::Packet: {
      const auto& pa = a.asPacket();
      const auto& pb = b.asPacket();
      // One shared packet equals itself without a walk through its rows. This also settles two
      // null pointers, so past the next test both can be followed.
      if (pa == pb) return true;
      if (!pa || !pb) return false;
      return pa->fields == pb->fields && pa->rows == pb->rows && pa->isDelta == pb->isDelta &&
             pa->changes.size() == pb->changes.size();
    }
    default:
      return a.v_ == b.v_;
  }
}

}  // namespace pp
