#pragma once
// Root of every runtime object a Value can hold (display objects, bitmaps, sound channels,
// host objects). Named properties and methods reached by text go through these virtuals.
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Value;
using Args = std::vector<Value>;

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // The class name as the runtime reports it ("Sprite", "BitmapData", ...).
  virtual std::string className() const { return "Object"; }

  // Reading a property that does not exist gives none; writing one the class does not
  // allow throws a ReferenceError.
  virtual Value getProperty(const std::string& name) const;
  virtual void setProperty(const std::string& name, const Value& value);
  virtual bool hasProperty(const std::string& name) const;
  // Calling an operation the class does not have throws a TypeError.
  virtual Value callMethod(const std::string& name, const Args& args);
};

}  // namespace rt
