#pragma once
// The runtime's dynamic value: none, bool, int32, uint32, double, text, list, record,
// function or object. Lists and records have reference semantics: copies share rows.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rt/value/Callable.h"
#include "rt/value/Object.h"

namespace rt {

class Value;
using Args = std::vector<Value>;
using ListData = std::vector<Value>;
using RecordData = std::map<std::string, Value, std::less<>>;
using List = std::shared_ptr<ListData>;
using Record = std::shared_ptr<RecordData>;
using Fn = Callable<Value(const Args&)>;

List makeList(std::initializer_list<Value> items = {});
Record makeRecord();
Record makeRecord(std::initializer_list<std::pair<const std::string, Value>> fields);

class Value {
 public:
  enum class Type { None, Bool, Int, UInt, Number, String, List, Record, Fn, Object };

  Value() = default;
  Value(const Value&) = default;
  Value& operator=(const Value&) = default;
  // Out of line: inlined into callers, moving the variant trips a false maybe-uninitialized
  // warning of GCC 12 about the function alternative's storage.
  Value(Value&& other) noexcept;
  Value& operator=(Value&& other) noexcept;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(int i) : v_(std::int32_t(i)) {}
  Value(std::uint32_t u) : v_(u) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(List l) : v_(std::move(l)) {}
  Value(Record r) : v_(std::move(r)) {}
  Value(Fn f) : v_(std::move(f)) {}
  template <class T>
    requires std::is_base_of_v<Object, T>
  Value(std::shared_ptr<T> o) : v_(std::shared_ptr<Object>(std::move(o))) {
    if (!std::get<std::shared_ptr<Object>>(v_)) v_ = std::monostate{};
  }
  // Other integer widths are cut to 32 bits as the runtime's int does.
  template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, int> &&
             !std::is_same_v<I, std::uint32_t>)
  Value(I i) : v_(double(i)) {}

  Type type() const { return Type(v_.index()); }
  bool isNone() const { return type() == Type::None; }
  bool isBool() const { return type() == Type::Bool; }
  bool isNumber() const { return type() == Type::Int || type() == Type::UInt || type() == Type::Number; }
  bool isString() const { return type() == Type::String; }
  bool isList() const { return type() == Type::List; }
  bool isRecord() const { return type() == Type::Record; }
  bool isFn() const { return type() == Type::Fn; }
  bool isObject() const { return type() == Type::Object; }

  // The test rule: absent when none, false, 0, NaN or ""; lists, records and objects are present.
  bool truthy() const;

  // Conversions as the runtime's Number(), int(), uint() and String() do them.
  double toNumber() const;
  std::int32_t toInt() const;
  std::uint32_t toUInt() const;
  std::string toString() const;
  bool toBool() const { return truthy(); }

  // Typed access; the reference accessors throw TypeError on the wrong kind.
  const std::string& asString() const;
  const List& asList() const;
  const Record& asRecord() const;
  const Fn& asFn() const;
  const std::shared_ptr<Object>& asObject() const;
  // The object as a T, or nullptr when it is none or another class.
  template <class T>
  std::shared_ptr<T> as() const {
    if (!isObject()) return nullptr;
    return std::dynamic_pointer_cast<T>(std::get<std::shared_ptr<Object>>(v_));
  }

  // Record field and list element shortcuts; reading a missing one gives none.
  Value get(std::string_view field) const;
  Value at(std::size_t index) const;

  // Strict equality: numbers compare by value across int, uint and double (NaN unequal),
  // texts by content, lists, records, functions and objects by identity.
  bool operator==(const Value& o) const;

  nlohmann::json toJson() const;
  static Value fromJson(const nlohmann::json& j);
  static Value parseJson(std::string_view text);  // throws rt::Error("JSON parse error") on bad text
  std::string stringifyJson() const;

 private:
  std::variant<std::monostate, bool, std::int32_t, std::uint32_t, double, std::string, List, Record, Fn,
               std::shared_ptr<Object>>
      v_;
};

// The runtime's number to text rule: whole numbers without a point, NaN, Infinity, shortest round trip.
std::string numberToString(double d);
// ECMAScript ToInt32 / ToUint32: cut toward zero, wrapped modulo 2^32.
std::int32_t toInt32(double d);
std::uint32_t toUint32(double d);

}  // namespace rt
