#pragma once
// The preference store as a SQLite file. Writes go into a transaction that Flush() commits, so an
// unflushed write is lost if the program dies and kept if it ends normally (the destructor
// commits). Reads see pending writes.
//
// The file may be shared: another program can hold it locked for a while. A lock is waited for
// (SQLite's busy timeout); when the file still refuses a write, the store keeps every write since
// the last commit in memory, answers reads from there, says so once in the log and through
// PersistenceProblem(), and writes it all out at the first flush the file accepts again.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/store/entry_preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cb {

class SqlitePreferenceStore final : public EntryPreferenceStore {
 public:
  // Null, with the reason in `error`, when the file cannot serve as a store; the file is then left
  // as it was.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file, std::string& error);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  void Flush() override;
  std::vector<PrefEntry> Entries() override;
  std::string PersistenceProblem() const override { return problem_; }

 protected:
  std::optional<PrefEntry> Find(const std::string& key) override;
  void Put(const PrefEntry& entry) override;
  void EraseAll() override;

 private:
  // The writes since the last commit, the newest per key: replayed when the file refused them.
  struct Unflushed {
    bool erasedAll = false;
    std::map<std::string, PrefEntry> entries;
  };

  SqlitePreferenceStore(sqlite3* db, std::filesystem::path file);
  bool Prepare(std::string& error);
  bool Exec(const char* sql);
  // Opens the write transaction on the first write after a commit.
  bool BeginWrite();
  bool WriteEntry(const PrefEntry& entry);
  bool EraseFile();
  bool Commit();
  // A write, commit or read the file refused: from now on until a flush succeeds, writes stay in
  // memory. Logged once for the whole spell.
  void EnterTrouble(const char* what);
  // Writes everything kept in memory in one transaction; true when the file took it.
  bool WriteBack(int busyTimeoutMs);
  void ReportFailure(const char* what);

  sqlite3* db_;
  std::filesystem::path file_;
  bool inTransaction_ = false;
  Unflushed unflushed_;
  std::string problem_;  // empty while the file takes the writes
  sqlite3_stmt* find_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* entries_ = nullptr;
};

}  // namespace cb
