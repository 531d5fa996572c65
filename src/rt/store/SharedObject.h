#pragma once
// A named local persistent store: a `data` record that is written to disk on flush().
// Each store is one SQLite file in the storage directory's "stores" folder (WAL, one
// transaction per flush), so a crash leaves the last completed flush and never a mix.
// A file that cannot be read, that another program wrote, or that a newer build wrote, is
// renamed aside (logged) and the store starts empty; a file that cannot be renamed is left
// alone and the store does not open. Storage that can be read but not written (read-only,
// full) opens for reading: the record is there, and flush fails until it can be written. getLocal gives every caller of one name the same object while
// anyone holds it; the last holder letting go flushes it when it changed.
#include <memory>
#include <string>

#include "rt/value/Value.h"

struct sqlite3;

namespace rt {

class SharedObject {
 public:
  static constexpr const char* FLUSHED = "flushed";

  // Throws rt::Error (2134) for an empty name or one with a NUL, or when no store can be opened.
  static std::shared_ptr<SharedObject> getLocal(const std::string& name);

  ~SharedObject();
  SharedObject(const SharedObject&) = delete;
  SharedObject& operator=(const SharedObject&) = delete;

  const std::string& name() const { return name_; }
  // The live record; writes stay in memory until the next flush.
  const Record& data() const { return data_; }

  // Writes the whole record in one transaction and returns "flushed". The classic disk-space
  // request is accepted and has nothing to ask for. Throws rt::Error (2130) when the write fails.
  std::string flush(int minDiskSpace = 0);
  // Empties the record in place and the file with it.
  void clear();

 private:
  SharedObject(std::string name, std::string path);

  // Opens the file and reads it into data_, which it leaves alone when it fails; storage that
  // cannot be written is opened for reading, and flushes fail until it can be written again.
  void open();
  enum class Access { Write, Read, ReadAsItStands };
  void openDatabase(Access access);
  // open(), and when the file is damaged, set aside and open a fresh one.
  void openSettingDamageAside();
  // Opens the file at the path again, keeping data_, when the open one was removed or replaced
  // meanwhile or an earlier reopening failed.
  void reopenIfNeeded();
  void closeDatabase();
  // Renames the file aside; throws (leaving the file alone) when it cannot be renamed.
  void setAside(const std::string& reason);
  void write();
  void recoverFromDamage(const std::string& reason);

  std::string name_;
  std::string path_;
  Record data_ = makeRecord();
  sqlite3* db_ = nullptr;
  std::string stored_;  // the encoded record as the file holds it, so letting go skips an unchanged one
  bool readOnly_ = false;  // opened for reading only: the storage could not be written

};

}  // namespace rt
