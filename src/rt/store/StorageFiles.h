#pragma once
// Files in the application storage directory (rt::runtimeOptions().storageDir), named
// relative to it. Names that could leave the directory (a ".." part, an absolute path,
// a NUL, an empty name) are refused: the throwing calls raise rt::SecurityError, the
// others answer false; every refusal is logged.
#include <string>
#include <string_view>

namespace rt {

// The full path of a storage file; throws SecurityError for a refused name.
std::string storageFilePath(std::string_view name);
// The full path of a folder of storage files, made when missing; throws SecurityError for a
// refused name.
std::string storageFolderPath(std::string_view name);
// Whether a relative name stays inside the directory it is resolved against.
bool staysInsideDirectory(std::string_view name);

// The whole file; throws IOError when it cannot be read.
std::string readStorageFile(std::string_view name);
// Replaces the file atomically (temporary file, fsync, rename): a reader sees the old
// bytes or the new ones, never a part. Missing folders are made. Throws IOError on failure.
void writeStorageFile(std::string_view name, std::string_view bytes);
// True when the file is gone afterwards (also when it never existed).
bool deleteStorageFile(std::string_view name);
bool storageFileExists(std::string_view name);

}  // namespace rt
