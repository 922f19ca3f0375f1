#pragma once
// The preference store as a SQLite file. Writes go into an open transaction that Flush() commits,
// so an unflushed write is lost if the program dies and kept if it ends normally (the destructor
// commits). Reads see pending writes.
#include <filesystem>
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

 protected:
  std::optional<PrefEntry> Find(const std::string& key) override;
  void Put(const PrefEntry& entry) override;
  void EraseAll() override;

 private:
  SqlitePreferenceStore(sqlite3* db, std::filesystem::path file);
  bool Prepare(std::string& error);
  bool Exec(const char* sql);
  void BeginTransaction();
  void ReportFailure(const char* what);

  sqlite3* db_;
  std::filesystem::path file_;
  sqlite3_stmt* find_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* entries_ = nullptr;
};

}  // namespace cb
