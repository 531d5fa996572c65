/*
 * Turns a Value into tagged bytes and back. Each value is a tag byte and then its payload, if it
 * has one: little-endian numbers, or a 32-bit length or count before text, list items and record
 * pairs. Encoder walks the value recursively and replaces what it cannot store with None; Decoder
 * mirrors that walk and throws on bytes that do not fit. The two must change together, since
 * stored files hold this encoding.
 */
#include "rt/store/ValueCodec.h"

#include <bit>
#include <unordered_set>

#include "rt/value/Error.h"

namespace rt {
namespace {

// These numbers are written to disk, so renumbering them would make existing stores decode
// wrongly.
enum Tag : unsigned char { None = 0, False = 1, True = 2, Int = 3, UInt = 4, Number = 5, Text = 6, ListTag = 7, RecordTag = 8 };

// Deep enough for any saved game, shallow enough that decoding hostile bytes cannot overflow the stack.
constexpr int kMaxDepth = 200;

// Lowest byte first on every machine: 258 becomes 02 01 00 00.
void putU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

void putU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

void putText(std::string& out, const std::string& s) {
  putU32(out, std::uint32_t(s.size()));
  out += s;
}

class Encoder {
 public:
  explicit Encoder(std::string& out) : out_(out) {}

  void put(const Value& v) {
    switch (v.type()) {
      case Value::Type::Bool: out_.push_back(v.truthy() ? True : False); return;
      case Value::Type::Int: out_.push_back(Int); putU32(out_, std::uint32_t(v.toInt())); return;
      case Value::Type::UInt: out_.push_back(UInt); putU32(out_, v.toUInt()); return;
      case Value::Type::Number: out_.push_back(Number); putU64(out_, std::bit_cast<std::uint64_t>(v.toNumber())); return;
      case Value::Type::String: out_.push_back(Text); putText(out_, v.asString()); return;
      case Value::Type::List: putList(v.asList()); return;
      case Value::Type::Record: putRecord(v.asRecord()); return;
      default: out_.push_back(None); return;
    }
  }

 private:
  // onPath_ holds the containers being written now, not those already finished, so a list used
  // twice side by side is written twice and a cycle is cut. A refused container is written as None
  // and was not added, so the caller must not erase it.
  bool enter(const void* container) {
    // With 200 containers open, the next is cut. The innermost items then sit at depth 200, the
    // deepest that Decoder::value() accepts.
    if (int(onPath_.size()) >= kMaxDepth || !onPath_.insert(container).second) {
      out_.push_back(None);
      return false;
    }
    return true;
  }

  void putList(const List& list) {
    if (!enter(list.get())) return;
    out_.push_back(ListTag);
    putU32(out_, std::uint32_t(list->size()));
    for (const auto& item : *list) put(item);
    onPath_.erase(list.get());
  }

  void putRecord(const Record& record) {
    if (!enter(record.get())) return;
    out_.push_back(RecordTag);
    putU32(out_, std::uint32_t(record->size()));
    for (const auto& [key, item] : *record) {
      putText(out_, key);
      put(item);
    }
    onPath_.erase(record.get());
  }

  std::string& out_;
  std::unordered_set<const void*> onPath_;
};

class Decoder {
 public:
  explicit Decoder(std::string_view in) : in_(in) {}

  Value value(int depth = 0) {
    if (depth > kMaxDepth) fail();
    switch (byte()) {
      case None: return {};
      case False: return false;
      case True: return true;
      // The casts pick the Value type as well as the number: FFFFFFFF is -1 under Int and
      // 4294967295 under UInt.
      case Int: return int(std::int32_t(u32()));
      case UInt: return u32();
      case Number: return std::bit_cast<double>(u64());
      case Text: return text();
      case ListTag: {
        std::uint32_t n = count();
        auto list = makeList();
        // count() has bounded n by the bytes left, so damaged input cannot ask for a huge
        // reservation.
        list->reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) list->push_back(value(depth + 1));
        return list;
      }
      case RecordTag: {
        std::uint32_t n = count();
        auto record = makeRecord();
        for (std::uint32_t i = 0; i < n; ++i) {
          // Read in its own statement because the key precedes the value in the bytes.
          std::string key = text();
          (*record)[key] = value(depth + 1);
        }
        return record;
      }
      default: fail();
    }
  }

  bool atEnd() const { return pos_ == in_.size(); }

 private:
  [[noreturn]] static void fail() { throw Error("Stored value is damaged"); }

  void need(std::size_t n) const {
    // pos_ stays at or below the size, so the subtraction cannot wrap as pos_ + n could.
    if (in_.size() - pos_ < n) fail();
  }
  unsigned char byte() {
    need(1);
    return static_cast<unsigned char>(in_[pos_++]);
  }
  std::uint64_t le(int bytes) {
    need(bytes);
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
    pos_ += bytes;
    return v;
  }
  std::uint32_t u32() { return std::uint32_t(le(4)); }
  std::uint64_t u64() { return le(8); }
  // An element count can never exceed the bytes left (each element takes at least one).
  std::uint32_t count() {
    std::uint32_t n = u32();
    need(n);
    return n;
  }
  std::string text() {
    std::uint32_t n = u32();
    need(n);
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string encodeValue(const Value& value) {
  std::string out;
  Encoder(out).put(value);
  return out;
}

Value decodeValue(std::string_view bytes) {
  Decoder decoder(bytes);
  Value v = decoder.value();
  // Bytes after a complete value mean damage as well.
  if (!decoder.atEnd()) throw Error("Stored value is damaged");
  return v;
}

}  // namespace rt
