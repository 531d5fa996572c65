/*
 * Keeps each named record in its own SQLite file and gives callers of one name the same live
 * object while somebody holds it. getLocal() finds that object through a table of weak pointers,
 * or opens the file and reads its rows into data_. Changes stay in memory until flush(), or the
 * destructor when the record differs from stored_, rewrites the table in one transaction.
 * SqliteFailure carries the result code through these steps, since a damaged file is set aside and
 * replaced while other failures are passed on.
 */
#include "rt/store/SharedObject.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>

#include "rt/log/Log.h"
#include "rt/store/StorageFiles.h"
#include "rt/store/ValueCodec.h"
#include "rt/value/Error.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

// The layout this build writes; a file with a higher number came from a newer build.
constexpr int kFormat = 1;

// Weak pointers keep the table from holding a store alive, so the last caller's release still runs
// the destructor that saves it.
std::map<std::string, std::weak_ptr<SharedObject>, std::less<>>& openStores() {
  static std::map<std::string, std::weak_ptr<SharedObject>, std::less<>> stores;
  return stores;
}

// Store names may hold any text; the file name keeps letters, digits, '.', '_' and '-'
// and writes every other byte as %XX, so no name can reach outside the folder.
std::string fileNameFor(const std::string& name) {
  // For example "a/b c" becomes "a%2Fb%20c.db"; '%' itself becomes %25, so two different names
  // give two different file names.
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-')
      out += char(c);
    else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", unsigned(c));
      out += hex;
    }
  }
  return out + ".db";
}

// Owns a prepared statement. A failed prepare is only recorded in rc, so callers check rc before
// stepping.
struct Statement {
  Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* stmt = nullptr;
  int rc;
};

// A failed SQLite call with the result code that says whether the file itself is damaged.
class SqliteFailure : public std::runtime_error {
 public:
  SqliteFailure(const std::string& what, int code = SQLITE_ERROR) : std::runtime_error(what), code(code) {}
  // Must be called before another SQLite call on db replaces the message and code.
  static SqliteFailure from(sqlite3* db) { return SqliteFailure(sqlite3_errmsg(db), sqlite3_errcode(db)); }
  // The file itself is bad (as opposed to busy, unwritable or full): it is set aside.
  bool damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
  int code;
};

void exec(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteFailure::from(db);
}

int intPragma(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  if (s.rc != SQLITE_OK || sqlite3_step(s.stmt) != SQLITE_ROW) throw SqliteFailure::from(db);
  return sqlite3_column_int(s.stmt, 0);
}

RecordData readEntries(sqlite3* db) {
  RecordData entries;
  Statement rows(db, "SELECT key, value FROM entries");
  if (rows.rc != SQLITE_OK) throw SqliteFailure::from(db);
  int rc;
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 0)), sqlite3_column_bytes(rows.stmt, 0));
    const char* bytes = static_cast<const char*>(sqlite3_column_blob(rows.stmt, 1));
    // A value that does not decode counts as file damage, so the whole file is set aside instead
    // of one key being dropped.
    try {
      entries[key] = decodeValue(std::string_view(bytes ? bytes : "", sqlite3_column_bytes(rows.stmt, 1)));
    } catch (const Error& e) {
      throw SqliteFailure(e.message() + " (key " + key + ")", SQLITE_CORRUPT);
    }
  }
  // An error also ends the loop; without this check a partly read table would pass as the full
  // record.
  if (rc != SQLITE_DONE) throw SqliteFailure::from(db);
  return entries;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

}  // namespace

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) throw Error("Cannot create SharedObject.", 2134);
  auto& stores = openStores();
  if (auto it = stores.find(name); it != stores.end()) {
    if (auto existing = it->second.lock()) return existing;
  }
  fs::path dir = storageFolderPath("stores");
  std::shared_ptr<SharedObject> store(new SharedObject(name, (dir / fileNameFor(name)).string()));
  try {
    store->openSettingDamageAside();
  } catch (const SqliteFailure& failure) {
    log("Cannot open local store " + name + ": " + failure.what());
    throw Error("Cannot create SharedObject.", 2134);
  }
  // Registered only after a successful open, so a store that failed is not handed to later
  // callers.
  stores[name] = store;
  return store;
}

SharedObject::SharedObject(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

SharedObject::~SharedObject() {
  // An exception leaving a destructor would end the program, so a failed save is only logged.
  try {
    if (encodeValue(data_) != stored_) write();
  } catch (const std::exception& e) {
    log("Local store " + name_ + " lost its last changes: " + e.what());
  }
  closeDatabase();
  auto& stores = openStores();
  // An entry that already points to a newer object of this name is not expired and stays.
  if (auto it = stores.find(name_); it != stores.end() && it->second.expired()) stores.erase(it);
}

void SharedObject::open() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails; its message is copied before the
    // handle is closed.
    SqliteFailure failure = db_ ? SqliteFailure::from(db_) : SqliteFailure("out of memory", SQLITE_NOMEM);
    closeDatabase();
    throw failure;
  }
  try {
    sqlite3_busy_timeout(db_, 2000);
    exec(db_, "PRAGMA journal_mode=WAL");
    exec(db_, "PRAGMA synchronous=FULL");
    int format = intPragma(db_, "PRAGMA user_version");
    // Reported as corruption so that damaged() is true: a file with user_version 2 is set aside
    // while kFormat is 1.
    if (format > kFormat)
      throw SqliteFailure("written in format " + std::to_string(format) + ", newer than " + std::to_string(kFormat), SQLITE_CORRUPT);
    // A new database reports 0. The version is set after the table exists, so an interruption
    // between the two runs this step again next time.
    if (format == 0) {
      exec(db_, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
      exec(db_, "PRAGMA user_version=" + std::to_string(kFormat));
    }
    Statement check(db_, "PRAGMA quick_check");
    if (check.rc != SQLITE_OK || sqlite3_step(check.stmt) != SQLITE_ROW) throw SqliteFailure::from(db_);
    if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0))) != "ok")
      throw SqliteFailure("integrity check failed", SQLITE_CORRUPT);
    *data_ = readEntries(db_);
    stored_ = encodeValue(data_);
  } catch (const SqliteFailure&) {
    closeDatabase();
    throw;
  }
}

void SharedObject::openSettingDamageAside() {
  try {
    open();
  } catch (const SqliteFailure& failure) {
    // A busy or unwritable file may hold good data, so it is not moved.
    if (!failure.damaged()) throw;
    setAside(failure.what());
    open();
  }
}

void SharedObject::reopenIfNeeded() {
  if (db_) {
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved) return;
    // Writing on would only reach the old file, which no one reads any more.
    log("Local store " + name_ + " was removed or replaced while open; writing it anew");
  }
  // open() replaces the record with the file's rows, so the unsaved one is kept here and put back
  // afterwards.
  RecordData pending = *data_;
  closeDatabase();
  openSettingDamageAside();
  *data_ = std::move(pending);
}

void SharedObject::closeDatabase() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SharedObject::setAside(const std::string& reason) {
  closeDatabase();
  std::string aside = path_ + ".unreadable-" + timestamp();
  // The time stamp counts whole seconds; a second file set aside within one gets "-2", a third
  // "-3".
  for (int n = 2; fs::exists(aside); ++n) aside = path_ + ".unreadable-" + timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path_, aside, ec);
  // The journal files belong to the old file: left in place they would be replayed into the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, aside + suffix, ignored);
  }
  log("Local store " + name_ + " could not be read (" + reason + "); set aside as " + aside +
      (ec ? " failed: " + ec.message() : "") + ", starting empty");
  if (ec) fs::remove(path_, ec);
}

void SharedObject::write() {
  // Stays outside the try: the handler below needs an open db_, and this call throws when it
  // cannot provide one.
  reopenIfNeeded();
  try {
    // Takes the write lock at once, so a busy database fails here before a row is deleted.
    exec(db_, "BEGIN IMMEDIATE");
    exec(db_, "DELETE FROM entries");
    Statement insert(db_, "INSERT INTO entries (key, value) VALUES (?, ?)");
    if (insert.rc != SQLITE_OK) throw SqliteFailure::from(db_);
    for (const auto& [key, value] : *data_) {
      if (value.isFn()) continue;  // functions are not data
      std::string bytes = encodeValue(value);
      sqlite3_bind_text(insert.stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
      // SQLite takes its own copy, since bytes is gone by the next turn of the loop.
      sqlite3_bind_blob(insert.stmt, 2, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(insert.stmt) != SQLITE_DONE) throw SqliteFailure::from(db_);
      sqlite3_reset(insert.stmt);
    }
    exec(db_, "COMMIT");
    // Updated only after COMMIT, so a failed write still counts as a change when the destructor
    // compares.
    stored_ = encodeValue(data_);
  } catch (...) {
    // SQLite rolls back by itself after some errors, and autocommit is then already on. Errors
    // from ROLLBACK are ignored to keep the first exception.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string SharedObject::flush(int) {
  try {
    write();
  } catch (const SqliteFailure& failure) {
    if (!failure.damaged()) {
      log("Unable to flush local store " + name_ + ": " + failure.what());
      throw Error("Unable to flush SharedObject.", 2130);
    }
    recoverFromDamage(failure.what());
  }
  return FLUSHED;
}

void SharedObject::recoverFromDamage(const std::string& reason) {
  // The file was damaged while open: keep it aside and write the record into a fresh one.
  // open() only replaces data_ when it succeeds, so the record survives either way.
  RecordData pending = *data_;
  setAside(reason);
  try {
    open();
    *data_ = std::move(pending);
    write();
  } catch (const SqliteFailure& failure) {
    log("Unable to flush local store " + name_ + ": " + failure.what());
    throw Error("Unable to flush SharedObject.", 2130);
  }
}

void SharedObject::clear() {
  data_->clear();
  flush();
}

}  // namespace rt
