#pragma once
// The addresses of the maker's servers that the extensions' clients reach. They follow
// --server; without it the maker's own servers are offline and every request to them fails.
#include <string>

#include "rt/net/URLLoader.h"

namespace morvane::extensions {

// The maker's server base with the path, or "" when offline.
std::string makerServerAddress(const std::string& path);
// The appebee store's web service with the path: https, or the --server stand-in when given.
std::string appebeeServiceAddress(const std::string& path);

// Starts the load; an empty address fails it with an ioError on the next turn, as a server
// that cannot be reached would.
void loadOrFailOffline(const std::shared_ptr<rt::URLLoader>& loader, const rt::URLRequest& request);

}  // namespace morvane::extensions
