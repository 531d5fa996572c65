#include "extensions/ExtensionLink.h"

#include "rt/value/Error.h"

namespace morvane::extensions {

rt::ExtensionContext* ExtensionLink::context(bool retry) {
  if (context_ && !context_->disposed()) return context_.get();
  if (tried_ && !retry && !context_) return nullptr;
  tried_ = true;
  try {
    context_ = rt::ExtensionContext::create(extensionId_, contextType_);
  } catch (const std::exception&) {
    context_.reset();
  }
  return context_.get();
}

void ExtensionLink::reset() {
  context_.reset();
  tried_ = false;
}

std::optional<std::string> ExtensionLink::Result::text() const {
  if (outcome != Outcome::Answered || !value.isString()) return std::nullopt;
  return value.asString();
}

ExtensionLink::Result ExtensionLink::guardedCall(const std::string& name, const rt::Args& args) {
  rt::ExtensionContext* ctx = context();
  if (!ctx) return {};
  try {
    return {Outcome::Answered, ctx->call(name, args)};
  } catch (const std::exception&) {
    return {Outcome::Failed, {}};
  }
}

rt::Value ExtensionLink::call(const std::string& name, const rt::Args& args) {
  rt::ExtensionContext* ctx = context();
  if (!ctx) throw rt::Error("The extension " + extensionId_ + " is not available.");
  return ctx->call(name, args);
}

}  // namespace morvane::extensions
