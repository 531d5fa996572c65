#pragma once
// The address forms the loaders accept: http(s) addresses go to the network,
// "app-storage:/name" names a file in the storage directory, and a bare name is a packaged
// file of the install directory (rt::runtimeOptions().appDir). Any other scheme, and a
// name that would leave its directory, is refused.
#include <string>
#include <string_view>

namespace rt {

struct ResolvedAddress {
  enum class Kind { Remote, File, Refused };
  Kind kind;
  std::string location;  // the address (Remote), the file path (File) or why it was refused
};

ResolvedAddress resolveAddress(std::string_view address);

// The address as it may appear in a log or an error text: the user and password before the
// host are dropped and the values of the query's credential fields (auth, device) masked.
std::string addressForLog(std::string_view address);

// The scheme before the first ':' in lower case ("http", "mailto"); empty when the address
// does not start with one.
std::string addressScheme(std::string_view address);

}  // namespace rt
