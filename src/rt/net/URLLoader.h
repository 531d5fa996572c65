#pragma once
// Loads an address as text, bytes or form fields and reports the outcome with events on the
// program thread, in the Network phase of a frame: progress (rt/net/ProgressEvent.h) while
// the reply arrives, httpStatus (when a reply arrived), then
// complete, or ioError (no reply, a time-out, a status outside 200-299, a reply past
// urlReplyLimit(): the text says which), or securityError (an address that is not allowed).
// The texts show the address as addressForLog() gives it. Loads of one host run one at a
// time in program order, so a slow reply delays the later ones (see HttpTransport.h).
// Packaged and storage files (see rt/net/Address.h) are delivered the same way. A load is
// closed when the code domain unloads that was current when the loader was made, or else
// when it was started.
#include <cstdint>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/core/CodeDomain.h"
#include "rt/net/URLRequest.h"

namespace rt {

struct LoadOutcome;

class URLLoader : public EventDispatcher {
 public:
  enum class DataFormat { Text, Binary, Variables };

  URLLoader();
  ~URLLoader() override;
  std::string className() const override { return "URLLoader"; }

  DataFormat dataFormat = DataFormat::Text;

  // Starts the load, closing one still running. Throws ArgumentError for a header name or
  // value that would break the request (line breaks).
  void load(const URLRequest& request);
  // Stops the load; no event of it arrives any more.
  void close();
  bool loading() const { return transfer_ != 0; }

  // The text (UTF-8, a byte-order mark dropped) or the bytes of the last completed load.
  const std::string& data() const { return data_; }
  // The fields of the last completed load in the Variables format.
  const URLVariables& variables() const { return variables_; }
  std::size_t bytesLoaded() const { return data_.size(); }

 private:
  friend class LoaderRegistry;
  void finish(LoadOutcome& outcome);
  void progressed(std::uint64_t id, std::uint64_t loaded, std::uint64_t total);

  std::weak_ptr<CodeDomain> domain_;  // the one current when the loader was made
  CodeDomain::Hook unloadHook_;      // closes the current load when that domain unloads
  std::uint64_t transfer_ = 0;
  std::string url_;
  std::string data_;
  URLVariables variables_;
};

}  // namespace rt
