#pragma once
// Finds a file as a downloaded copy in the application storage directory, else as the
// packaged file of that name.
#include <string>
#include <string_view>

namespace morvane::mvgamewrapper {

class FileStorage {
 public:
  // The stored copy's address ("app-storage:/" + stored name) when it exists, else `name`
  // itself. The stored name has the first "/" and then the first "\" replaced by "_". A name
  // that would lead out of the storage directory is refused: logged, and the empty text.
  static std::string getFilePath(std::string_view name);
  static std::string getStorageDirectory();
  // The stored name of `name` (separators flattened as above).
  static std::string storedName(std::string_view name);
};

}  // namespace morvane::mvgamewrapper
