/*
 * Implements a dynamically typed value: its conversions, field access, equality and exchange with
 * JSON. Each operation switches on the type held in the variant v_. The to... conversions accept
 * other types and fall back to a default or NaN, while the as... accessors throw a TypeError
 * unless the type matches. Integer conversions go through toNumber() and then wrap to 32 bits.
 * Lists, records and objects are held by shared pointer, so they are compared by identity rather
 * than by content.
 */
#include "rt/value/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace rt {

Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;

List makeList(std::initializer_list<Value> items) { return std::make_shared<ListData>(items); }

Record makeRecord() { return std::make_shared<RecordData>(); }

Record makeRecord(std::initializer_list<std::pair<const std::string, Value>> fields) {
  auto r = std::make_shared<RecordData>();
  // Assigning through operator[] lets the last of two fields with the same name win.
  for (auto& [k, v] : fields) (*r)[k] = v;
  return r;
}

std::string numberToString(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Negative zero also ends here, so it prints without a sign.
  if (d == 0) return "0";
  // The shortest digits that read back to d, placed as the classic runtime places them: plain
  // from 1e-6 up to below 1e21, exponential ("1e-7", "1.5e+300") outside that.
  char buf[64];
  // The sign is left out here and added to the output later. For 1234.5 the buffer holds
  // "1.2345e+03".
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
  std::string_view sci(buf, size_t(res.ptr - buf));
  size_t e = sci.find('e');
  std::string digits(1, sci[0]);
  // An exponent mark past index 1 means there is a fraction, which starts after the dot at index
  // 2. A single digit such as "1e+21" has none.
  if (e > 1) digits.append(sci.substr(2, e - 2));
  // For 1234.5 the digits are "12345" and point is 4; for 0.00015 they are "15" and point is -3.
  int point = std::atoi(std::string(sci.substr(e + 1)).c_str()) + 1;  // digits before the decimal point
  int k = int(digits.size());
  std::string out = d < 0 ? "-" : "";
  // A whole number: 1500 has digits "15" and point 4, so two zeros are added.
  if (k <= point && point <= 21) return out + digits + std::string(size_t(point - k), '0');
  if (0 < point && point <= 21) return out + digits.substr(0, size_t(point)) + "." + digits.substr(size_t(point));
  // Small fractions: 0.00015 with point -3 gives "0." plus "000" plus "15". The smallest power of
  // ten still written this way is 1e-6, where point is -5.
  if (-6 < point && point <= 0) return out + "0." + std::string(size_t(-point), '0') + digits;
  out += digits.substr(0, 1);
  if (k > 1) out.append(".").append(digits, 1);
  // The decimal exponent is one less than point, as one digit stands before the dot.
  return out + (point - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(point - 1));
}

// The upper half of the unsigned range becomes negative: 4294967295 gives -1.
std::int32_t toInt32(double d) { return std::int32_t(toUint32(d)); }

// Drops the fraction and then reduces modulo 2^32, because casting an out-of-range double straight
// to an integer is undefined. NaN and the infinities give 0.
std::uint32_t toUint32(double d) {
  if (!std::isfinite(d)) return 0;
  double t = std::trunc(d);
  double m = std::fmod(t, 4294967296.0);
  // fmod keeps the sign of its first argument, so -1.5 arrives as -1 and becomes 4294967295.
  if (m < 0) m += 4294967296.0;
  return std::uint32_t(m);
}

bool Value::truthy() const {
  switch (type()) {
    case Type::None: return false;
    case Type::Bool: return std::get<bool>(v_);
    case Type::Int: return std::get<std::int32_t>(v_) != 0;
    case Type::UInt: return std::get<std::uint32_t>(v_) != 0;
    case Type::Number: {
      double d = std::get<double>(v_);
      return d != 0 && !std::isnan(d);
    }
    // Only the length counts, so the strings "0" and "false" are true.
    case Type::String: return !std::get<std::string>(v_).empty();
    case Type::Fn: return static_cast<bool>(std::get<Fn>(v_));
    // Lists, records and objects are true even when they are empty.
    default: return true;
  }
}

double Value::toNumber() const {
  switch (type()) {
    case Type::None: return 0;
    case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Type::Int: return std::get<std::int32_t>(v_);
    case Type::UInt: return std::get<std::uint32_t>(v_);
    case Type::Number: return std::get<double>(v_);
    case Type::String: {
      const std::string& s = std::get<std::string>(v_);
      size_t b = s.find_first_not_of(" \t\n\r");
      // Empty or blank text counts as 0, not NaN.
      if (b == std::string::npos) return 0;
      size_t e = s.find_last_not_of(" \t\n\r");
      std::string t = s.substr(b, e - b + 1);
      // A bare "0x" is too short for this branch and ends as NaN in the decimal parser, which
      // stops at the x.
      if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        unsigned long long u = 0;
        auto res = std::from_chars(t.data() + 2, t.data() + t.size(), u, 16);
        return res.ptr == t.data() + t.size() ? double(u) : std::numeric_limits<double>::quiet_NaN();
      }
      if (t == "Infinity" || t == "+Infinity") return std::numeric_limits<double>::infinity();
      if (t == "-Infinity") return -std::numeric_limits<double>::infinity();
      double d = 0;
      const char* first = t.data();
      // from_chars takes a leading minus but no plus, so the plus is skipped here.
      if (*first == '+') ++first;
      auto res = std::from_chars(first, t.data() + t.size(), d);
      // The whole text must be used up: "12px" gives NaN, not 12.
      if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::numeric_limits<double>::quiet_NaN();
      return d;
    }
    default: return std::numeric_limits<double>::quiet_NaN();
  }
}

std::int32_t Value::toInt() const {
  // An Int needs no conversion. Other types go through a double, so the string "3.7" gives 3.
  if (type() == Type::Int) return std::get<std::int32_t>(v_);
  return toInt32(toNumber());
}

std::uint32_t Value::toUInt() const {
  if (type() == Type::UInt) return std::get<std::uint32_t>(v_);
  return toUint32(toNumber());
}

std::string Value::toString() const {
  switch (type()) {
    case Type::None: return "null";
    case Type::Bool: return std::get<bool>(v_) ? "true" : "false";
    case Type::Int: return std::to_string(std::get<std::int32_t>(v_));
    case Type::UInt: return std::to_string(std::get<std::uint32_t>(v_));
    case Type::Number: return numberToString(std::get<double>(v_));
    case Type::String: return std::get<std::string>(v_);
    case Type::List: {
      std::string out;
      const auto& l = *std::get<List>(v_);
      for (size_t i = 0; i < l.size(); ++i) {
        if (i) out += ',';
        // A none element leaves its place empty, so 1, none, 2 gives "1,,2". A nested list is
        // joined with the same commas, which hides its bounds.
        if (!l[i].isNone()) out += l[i].toString();
      }
      return out;
    }
    case Type::Record: return "[object Object]";
    case Type::Fn: return "function Function() {}";
    case Type::Object: return "[object " + std::get<std::shared_ptr<Object>>(v_)->className() + "]";
  }
  return {};
}

namespace {
[[noreturn]] void wrongKind(const char* wanted) {
  throw TypeError(std::string("Type Coercion failed: value is not a ") + wanted, 1034);
}
}  // namespace

// The as... accessors convert nothing: a number asked for as a string throws. They return a
// reference into this value, so it must not be used after the value is reassigned or destroyed.
const std::string& Value::asString() const {
  if (!isString()) wrongKind("String");
  return std::get<std::string>(v_);
}
const List& Value::asList() const {
  if (!isList()) wrongKind("List");
  return std::get<List>(v_);
}
const Record& Value::asRecord() const {
  if (!isRecord()) wrongKind("Record");
  return std::get<Record>(v_);
}
const Fn& Value::asFn() const {
  if (!isFn()) wrongKind("Function");
  return std::get<Fn>(v_);
}
const std::shared_ptr<Object>& Value::asObject() const {
  if (!isObject()) wrongKind("Object");
  return std::get<std::shared_ptr<Object>>(v_);
}

Value Value::get(std::string_view field) const {
  if (isRecord()) {
    const auto& r = *std::get<Record>(v_);
    auto it = r.find(field);
    // A missing field and a field that holds none look the same to the caller.
    return it == r.end() ? Value() : it->second;
  }
  if (isObject()) return std::get<std::shared_ptr<Object>>(v_)->getProperty(std::string(field));
  return {};
}

Value Value::at(std::size_t index) const {
  if (!isList()) return {};
  const auto& l = *std::get<List>(v_);
  return index < l.size() ? l[index] : Value();
}

// Numeric types compare by value, so Int 1 equals Number 1.0, and NaN differs from itself. Other
// mixed types are unequal: the string "1" is not the number 1.
bool Value::operator==(const Value& o) const {
  if (isNumber() && o.isNumber()) {
    if (type() == o.type() && type() != Type::Number) return v_ == o.v_;
    // A double holds every 32-bit integer exactly, so Int -1 and UInt 4294967295 stay different
    // here.
    return toNumber() == o.toNumber();
  }
  if (type() != o.type()) return false;
  switch (type()) {
    case Type::None: return true;
    case Type::Bool: return std::get<bool>(v_) == std::get<bool>(o.v_);
    case Type::String: return std::get<std::string>(v_) == std::get<std::string>(o.v_);
    case Type::List: return std::get<List>(v_) == std::get<List>(o.v_);
    case Type::Record: return std::get<Record>(v_) == std::get<Record>(o.v_);
    case Type::Fn: return std::get<Fn>(v_) == std::get<Fn>(o.v_);
    case Type::Object: return std::get<std::shared_ptr<Object>>(v_) == std::get<std::shared_ptr<Object>>(o.v_);
    default: return false;
  }
}

nlohmann::json Value::toJson() const {
  switch (type()) {
    case Type::None: return nullptr;
    case Type::Bool: return std::get<bool>(v_);
    case Type::Int: return std::get<std::int32_t>(v_);
    case Type::UInt: return std::get<std::uint32_t>(v_);
    case Type::Number: {
      double d = std::get<double>(v_);
      if (!std::isfinite(d)) return nullptr;  // JSON has no NaN or Infinity
      return d;
    }
    case Type::String: return std::get<std::string>(v_);
    case Type::List: {
      auto a = nlohmann::json::array();
      for (const auto& v : *std::get<List>(v_)) a.push_back(v.toJson());
      return a;
    }
    // Function fields are left out of a record, whereas a function in a list becomes null so that
    // later elements keep their index.
    case Type::Record: {
      auto o = nlohmann::json::object();
      for (const auto& [k, v] : *std::get<Record>(v_))
        if (!v.isFn()) o[k] = v.toJson();
      return o;
    }
    default: return nullptr;
  }
}

// Rebuilds the tree recursively. A round trip may change types: a UInt that fits in an Int comes
// back as Int, and a NaN written as null comes back as none.
Value Value::fromJson(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean: return j.get<bool>();
    case nlohmann::json::value_t::number_integer: {
      auto i = j.get<std::int64_t>();
      if (i >= INT32_MIN && i <= INT32_MAX) return int(i);
      // Integers outside the Int range become Number, which is exact up to 2^53 in size.
      return double(i);
    }
    case nlohmann::json::value_t::number_unsigned: {
      auto u = j.get<std::uint64_t>();
      if (u <= INT32_MAX) return int(u);
      return double(u);
    }
    case nlohmann::json::value_t::number_float: return j.get<double>();
    case nlohmann::json::value_t::string: return j.get<std::string>();
    case nlohmann::json::value_t::array: {
      auto l = makeList();
      l->reserve(j.size());
      for (const auto& e : j) l->push_back(fromJson(e));
      return l;
    }
    case nlohmann::json::value_t::object: {
      auto r = makeRecord();
      for (auto it = j.begin(); it != j.end(); ++it) (*r)[it.key()] = fromJson(it.value());
      return r;
    }
    default: return {};
  }
}

Value Value::parseJson(std::string_view text) {
  // The last two arguments turn parser exceptions off and allow comments in the text. Malformed
  // input therefore comes back as a discarded value, which the next line turns into the runtime's
  // own error.
  auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false, true);
  if (j.is_discarded()) throw Error("JSON parse error", 1132, "SyntaxError");
  return fromJson(j);
}

// dump() without arguments writes compact text on one line, and throws if a string is not valid
// UTF-8.
std::string Value::stringifyJson() const { return toJson().dump(); }

}  // namespace rt
