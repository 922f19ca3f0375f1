/*
 * Keeps preferences in an SQLite table, with a copy in memory of whatever is not yet committed.
 * While the file works, Put and EraseAll write into one open transaction and Flush commits it.
 * When a read, write or commit fails, EnterTrouble rolls back and sets problem_; from then on
 * changes go to unflushed_ alone, reads lay it over the file, and each Flush tries to replay it
 * through WriteBack. Success clears problem_ and returns the store to normal. Open checks an
 * existing file before changing it, and OpenPreferenceStore falls back to memory when Open
 * refuses.
 */
#include "platform/store/sqlite_preference_store.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace cb {
namespace {

// Compared with the file's user_version. The creation script in Open writes the same 1 as literal
// text, so the two must change together.
constexpr int kSchemaVersion = 1;
// How long a write waits for another program's lock before the store keeps it in memory. Retries
// while in trouble do not wait: the game must not stall on every flush.
constexpr int kBusyTimeoutMs = 1000;

// Resets a statement when the call that used it ends, so no statement stays active across a commit.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    // A reset keeps the bound values, so the copied texts are let go separately.
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Takes the length from SQLite instead of looking for a terminator, so text with a zero byte
// inside survives. A zero-length value comes back as a null pointer and reads as an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  int size = sqlite3_column_bytes(statement, column);
  return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

// Reads type and values from `first` on; a row with an unknown type reads as absent.
std::optional<PrefEntry> RowToEntry(sqlite3_stmt* statement, int first, std::string key) {
  int type = sqlite3_column_int(statement, first);
  // The file holds the enumerator's number (Int 0, Float 1, Text 2), so reordering PrefType would
  // change the meaning of stored rows. A row with type 3 is skipped.
  if (type < static_cast<int>(PrefType::Int) || type > static_cast<int>(PrefType::Text)) return std::nullopt;
  PrefEntry entry;
  entry.key = std::move(key);
  entry.type = static_cast<PrefType>(type);
  entry.intValue = sqlite3_column_int64(statement, first + 1);
  // A value no float holds reads as not-a-number, which GetFloat answers with the default.
  const double real = sqlite3_column_double(statement, first + 2);
  // The comparison is false for infinity and not-a-number as well; 1e39 is above FLT_MAX and also
  // becomes not-a-number.
  entry.floatValue = std::fabs(real) <= FLT_MAX ? static_cast<float>(real) : std::numeric_limits<float>::quiet_NaN();
  entry.textValue = ColumnText(statement, first + 3);
  return entry;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Counts schema objects; -1 when the file cannot be read as a database.
int CountSchemaObjects(sqlite3* db, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  int count = -1;
  // SQLite reads the file lazily: opening can succeed on a file that is no database, and this
  // first query is what fails.
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    count = sqlite3_column_int(statement, 0);
  } else {
    error = sqlite3_errmsg(db);
  }
  sqlite3_finalize(statement);
  return count;
}

int ReadSchemaVersion(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  // Stays -1 when the version cannot be read, which matches no schema version, so Open refuses the
  // file.
  int version = -1;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    version = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return version;
}

bool SetWalJournal(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  bool wal = false;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    wal = sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal") == 0;
  }
  sqlite3_finalize(statement);
  return wal;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file,
                                                                   std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "out of memory";
    // A failed open can still hand back a connection that must be closed; closing null does
    // nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // From here on the store owns the connection and closes it on every early return.
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, file));
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // SQLite may fall back to read-only access when the file is write-protected, so a successful
  // open does not prove that it can be written.
  if (sqlite3_db_readonly(db, "main") == 1) {
    error = "the file is read-only";
    return nullptr;
  }
  // Check before writing anything: journal mode and schema creation both change the file.
  int objects = CountSchemaObjects(db, error);
  if (objects < 0) return nullptr;
  // A file just created or empty has no schema objects and gets the table below; anything else
  // must prove itself first.
  bool fresh = objects == 0;
  if (!fresh && ReadSchemaVersion(db) != kSchemaVersion) {
    error = "not a preference store of this game (unknown schema)";
    return nullptr;
  }
  // Compiling the statements also checks that the table and its columns exist. A fresh file has no
  // table yet, so its statements are compiled after the creation.
  if (!fresh && !store->Prepare(error)) {
    error = "not a preference store of this game (" + error + ")";
    return nullptr;
  }
  if (!SetWalJournal(db)) {
    error = std::string("cannot switch to WAL journal: ") + sqlite3_errmsg(db);
    return nullptr;
  }
  if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return nullptr;
  }
  if (fresh) {
    // Table and version go in as one transaction, so an interrupted creation cannot leave a table
    // without its version, which the next start would refuse.
    const char* createSql =
        "BEGIN;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
        " int_value INTEGER NOT NULL DEFAULT 0, float_value REAL NOT NULL DEFAULT 0,"
        " text_value TEXT NOT NULL DEFAULT '') WITHOUT ROWID;"
        "PRAGMA user_version=1;"
        "COMMIT;";
    if (sqlite3_exec(db, createSql, nullptr, nullptr, nullptr) != SQLITE_OK || !store->Prepare(error)) {
      error = std::string("cannot create the preference table: ") + sqlite3_errmsg(db);
      return nullptr;
    }
  }
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::filesystem::path file)
    : db_(db), file_(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // A normal end keeps unflushed writes; one more wait for a lock before giving them up.
  if (!problem_.empty()) WriteBack(kBusyTimeoutMs);
  // Runs also after a successful WriteBack, which has committed already and left no transaction
  // open.
  if (problem_.empty() && inTransaction_ && !Commit()) EnterTrouble("commit at close");
  if (!problem_.empty()) {
    std::string keys;
    for (const auto& [key, entry] : unflushed_.entries) keys += (keys.empty() ? "" : ", ") + key;
    Log::Error("Preference store " + file_.string() + ": these changes could not be written and are lost: " +
               (unflushed_.erasedAll ? std::string("erasing everything") + (keys.empty() ? "" : ", ") : std::string()) +
               keys + ".");
  }
  // Statements go first because sqlite3_close refuses a connection that still has any. Finalizing
  // null does nothing.
  for (sqlite3_stmt* statement : {find_, put_, eraseAll_, entries_}) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

bool SqlitePreferenceStore::Prepare(std::string& error) {
  struct Statement {
    sqlite3_stmt** target;
    const char* sql;
  };
  const Statement statements[] = {
      {&find_, "SELECT type, int_value, float_value, text_value FROM prefs WHERE key = ?1"},
      {&put_,
       "INSERT OR REPLACE INTO prefs(key, type, int_value, float_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5)"},
      {&eraseAll_, "DELETE FROM prefs"},
      {&entries_, "SELECT key, type, int_value, float_value, text_value FROM prefs ORDER BY key"},
  };
  for (const Statement& s : statements) {
    // On a failure the statements compiled so far stay with the store, whose destructor finalizes
    // them.
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

bool SqlitePreferenceStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// IMMEDIATE takes the write lock at once, waiting out another program's lock with the busy timeout.
// Reads outside a write transaction each see the file as it is, so no old snapshot can make a
// later write fail.
bool SqlitePreferenceStore::BeginWrite() {
  // The first write after a commit opens the transaction and later ones join it, so a flush
  // commits them together.
  if (inTransaction_) return true;
  inTransaction_ = Exec("BEGIN IMMEDIATE");
  return inTransaction_;
}

bool SqlitePreferenceStore::WriteEntry(const PrefEntry& entry) {
  if (!BeginWrite()) return false;
  StatementUse use(put_);
  BindText(put_, 1, entry.key);
  // All the value columns are written whatever the type, so the new row replaces the old one
  // completely.
  sqlite3_bind_int(put_, 2, static_cast<int>(entry.type));
  sqlite3_bind_int64(put_, 3, entry.intValue);
  sqlite3_bind_double(put_, 4, entry.floatValue);
  BindText(put_, 5, entry.textValue);
  return sqlite3_step(put_) == SQLITE_DONE;
}

bool SqlitePreferenceStore::EraseFile() {
  if (!BeginWrite()) return false;
  StatementUse use(eraseAll_);
  return sqlite3_step(eraseAll_) == SQLITE_DONE;
}

bool SqlitePreferenceStore::Commit() {
  if (!inTransaction_) return true;
  // A failed commit leaves inTransaction_ set, which tells the caller that there is something to
  // roll back.
  if (!Exec("COMMIT")) return false;
  inTransaction_ = false;
  return true;
}

void SqlitePreferenceStore::EnterTrouble(const char* what) {
  // Taken before the rollback, which would replace the connection's last error message.
  const std::string reason = std::string(what) + " failed: " + sqlite3_errmsg(db_);
  // Nothing half-written stays behind: memory holds every write since the last commit.
  if (inTransaction_ && sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
  inTransaction_ = false;
  // Find can fail again while in trouble; the first reason is kept and logged once.
  if (!problem_.empty()) return;
  problem_ = reason;
  Log::Error("Preference store " + file_.string() + ": " + reason +
             "; changes are kept in memory and written once the file takes them again.");
}

bool SqlitePreferenceStore::WriteBack(int busyTimeoutMs) {
  sqlite3_busy_timeout(db_, busyTimeoutMs);
  // The erase goes first, since unflushed_ holds only entries put after it; the other order would
  // delete them.
  bool written = !unflushed_.erasedAll || EraseFile();
  for (auto it = unflushed_.entries.begin(); written && it != unflushed_.entries.end(); ++it)
    written = WriteEntry(it->second);
  written = written && Commit();
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (!written) {
    // The partial replay is undone and unflushed_ stays whole, so the next attempt can start from
    // the beginning.
    if (inTransaction_) Exec("ROLLBACK");
    inTransaction_ = false;
    return false;
  }
  problem_.clear();
  unflushed_ = {};
  Log::Info("Preference store " + file_.string() + ": the file takes writes again; the changes kept in memory are written.");
  return true;
}

// Logs without entering trouble, so a failed listing does not change how writes are handled.
void SqlitePreferenceStore::ReportFailure(const char* what) {
  Log::Error("Preference store " + file_.string() + ": " + what + " failed: " + sqlite3_errmsg(db_));
}

void SqlitePreferenceStore::Flush() {
  if (!problem_.empty()) {
    WriteBack(0);
    return;
  }
  if (!Commit()) {
    EnterTrouble("flush");
    return;
  }
  // Dropped only after the commit: until then a rollback could still take these writes out of the
  // file.
  unflushed_ = {};
}

std::optional<PrefEntry> SqlitePreferenceStore::Find(const std::string& key) {
  // In normal running the file alone answers, because the connection sees its own uncommitted
  // writes. In trouble the kept entries come first, and an erase hides the rows still in the file:
  // after DeleteAll and SetInt("coins", 5), "coins" is found and "day" is absent.
  if (!problem_.empty()) {
    auto kept = unflushed_.entries.find(key);
    if (kept != unflushed_.entries.end()) return kept->second;
    if (unflushed_.erasedAll) return std::nullopt;
  }
  StatementUse use(find_);
  BindText(find_, 1, key);
  int rc = sqlite3_step(find_);
  if (rc == SQLITE_ROW) return RowToEntry(find_, 0, key);
  if (rc != SQLITE_DONE) EnterTrouble("read");
  return std::nullopt;
}

void SqlitePreferenceStore::Put(const PrefEntry& entry) {
  // Recorded before the write is tried, because a failure rolls back this entry and the earlier
  // uncommitted ones, and memory must then hold them all.
  unflushed_.entries[entry.key] = entry;
  if (problem_.empty() && !WriteEntry(entry)) EnterTrouble("write");
}

void SqlitePreferenceStore::EraseAll() {
  // Entries waiting from before the erase are dropped, or a later replay would bring them back.
  unflushed_ = {};
  unflushed_.erasedAll = true;
  if (problem_.empty() && !EraseFile()) EnterTrouble("delete all");
}

std::vector<PrefEntry> SqlitePreferenceStore::Entries() {
  std::map<std::string, PrefEntry> byKey;
  // The file's rows are left out only when an erase is still waiting to reach it.
  if (problem_.empty() || !unflushed_.erasedAll) {
    StatementUse use(entries_);
    int rc;
    while ((rc = sqlite3_step(entries_)) == SQLITE_ROW) {
      std::optional<PrefEntry> entry = RowToEntry(entries_, 1, ColumnText(entries_, 0));
      if (entry) byKey.emplace(entry->key, std::move(*entry));
    }
    // The rows read before the error are still returned.
    if (rc != SQLITE_DONE) ReportFailure("listing");
  }
  if (!problem_.empty())
    for (const auto& [key, entry] : unflushed_.entries) byKey[key] = entry;
  // Going through the map keeps the list sorted after kept entries were added or replaced rows.
  std::vector<PrefEntry> entries;
  entries.reserve(byKey.size());
  for (auto& [key, entry] : byKey) entries.push_back(std::move(entry));
  return entries;
}

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file) {
  std::string error;
  // A refusal ends in the memory store below, so the caller gets a usable store either way.
  if (std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(file, error)) return store;
  Log::Error("Preference store " + file.string() + " cannot be used (" + error +
             "); the file is left untouched and this run keeps its preferences in memory only.");
  return MakeMemoryPreferenceStore("the preference file " + file.string() + " cannot be used: " + error);
}

}  // namespace cb
