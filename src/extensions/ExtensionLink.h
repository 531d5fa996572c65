#pragma once
// The link of a wrapper to one of the maker's native extensions: the context, made on first
// use and kept for the run, absent when the build or the device lacks the extension; and
// guarded calls that tell a missing context from a failing call.
#include <memory>
#include <optional>
#include <string>

#include "rt/native/ExtensionContext.h"

namespace morvane::extensions {

class ExtensionLink {
 public:
  ExtensionLink(std::string extensionId, std::string contextType)
      : extensionId_(std::move(extensionId)), contextType_(std::move(contextType)) {}

  // The context, made on the first ask; nullptr when it cannot be made. A failed making is
  // not tried again unless `retry`.
  rt::ExtensionContext* context(bool retry = false);
  // Forgets the context, so the next use makes it again (tests, a changed device).
  void reset();

  enum class Outcome { Missing, Failed, Answered };
  struct Result {
    Outcome outcome = Outcome::Missing;
    rt::Value value;
    // The answer when it is text, else none.
    std::optional<std::string> text() const;
  };
  // The call; its error is caught and reported as Failed.
  Result guardedCall(const std::string& name, const rt::Args& args = {});
  // The call on the context; its errors, and a missing context (rt::Error), reach the caller.
  rt::Value call(const std::string& name, const rt::Args& args = {});

 private:
  std::string extensionId_;
  std::string contextType_;
  std::shared_ptr<rt::ExtensionContext> context_;
  bool tried_ = false;
};

}  // namespace morvane::extensions
