#pragma once
// Typed members reached by name. A class lists its properties once as an X-macro list
// X(kind, NAME, initial); SKYREND_PROPERTY_TABLE builds from it the static table from a name to
// its reader and writer, and PropertySprite answers the display object's by-name calls from it.
// Writes coerce as the game record's fields do (state/FieldTypes.h); names not in the table
// fall through to the sprite's own properties and its props record.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "rt/display/Sprite.h"
#include "rt/value/Value.h"

namespace skyrend {

template <class T>
struct PropertyAccessor {
  rt::Value (*get)(const T&);
  void (*set)(T&, const rt::Value&);
};

template <class T>
using PropertyTable = std::unordered_map<std::string_view, PropertyAccessor<T>>;

// Derived provides `static const PropertyTable<Derived>& properties();`.
template <class Derived>
class PropertySprite : public rt::Sprite {
 public:
  rt::Value getProperty(const std::string& name) const override {
    if (auto* p = find(name)) return p->get(static_cast<const Derived&>(*this));
    return rt::Sprite::getProperty(name);
  }
  void setProperty(const std::string& name, const rt::Value& value) override {
    if (auto* p = find(name)) return p->set(static_cast<Derived&>(*this), value);
    rt::Sprite::setProperty(name, value);
  }
  bool hasProperty(const std::string& name) const override { return isProperty(name) || rt::Sprite::hasProperty(name); }
  static bool isProperty(std::string_view name) { return find(name) != nullptr; }

  // The object when it is a Derived (a final class), else nullptr: one type compare where a cast
  // would search the display classes' hierarchy, for the walks over every plane and bullet.
  static Derived* exactly(rt::Object* object) {
    static_assert(std::is_final_v<Derived>);
    return object && typeid(*object) == typeid(Derived) ? static_cast<Derived*>(object) : nullptr;
  }

 private:
  static const PropertyAccessor<Derived>* find(std::string_view name) {
    const auto& table = Derived::properties();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
  }
};

}  // namespace skyrend

// Defines Class::properties() from the X-macro list LIST.
#define SKYREND_PROPERTY_ENTRY_(kind, name, initial)                                                \
  t.emplace(#name, PropertyAccessor<Self>{[](const Self& o) { return prop::toValue(o.name); }, \
                                          [](Self& o, const rt::Value& v) { prop::assign(o.name, v); }});
#define SKYREND_PROPERTY_TABLE(Class, LIST)          \
  const PropertyTable<Class>& Class::properties() { \
    using Self = Class;                             \
    static const PropertyTable<Self> table = [] {   \
      PropertyTable<Self> t;                        \
      LIST(SKYREND_PROPERTY_ENTRY_)                 \
      return t;                                     \
    }();                                            \
    return table;                                   \
  }
