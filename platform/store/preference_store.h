#pragma once
// The persistent key-value store for settings, counters, flags and the save text. Game code sees
// only this interface; the SQLite file and the in-memory store stand behind it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace cb {

enum class PrefType { Int, Float, Text };

const char* PrefTypeName(PrefType type);

struct PrefEntry {
  std::string key;
  PrefType type = PrefType::Int;
  // As stored: another program (or a later version) may have written more than 32 bits; GetInt
  // bounds it to an int.
  std::int64_t intValue = 0;
  float floatValue = 0.f;
  std::string textValue;
};

// A key keeps one type: writing it with another type replaces value and type; reading it with
// another type yields the reader's default.
class PreferenceStore {
 public:
  virtual ~PreferenceStore();

  virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.f) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
  virtual void SetInt(const std::string& key, int v) = 0;
  virtual void SetFloat(const std::string& key, float v) = 0;
  virtual void SetString(const std::string& key, const std::string& v) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Commits pending writes to permanent storage.
  virtual void Flush() = 0;
  // All keys sorted by their bytes, for the automation driver's dump.
  virtual std::vector<PrefEntry> Entries() = 0;
  // Empty while writes reach permanent storage; otherwise why they do not, for the log and the
  // player's notice. A store made to live in memory (tests) has no problem.
  virtual std::string PersistenceProblem() const { return {}; }
};

// A store that lives in memory only. With a problem, it stands in for a file that cannot be used and
// says why through PersistenceProblem().
std::unique_ptr<PreferenceStore> MakeMemoryPreferenceStore(std::string persistenceProblem = "");

// Opens (creating) the SQLite file. A file that cannot be opened, is not a preference store or has
// another schema is logged as an error naming the file and left untouched; the game then runs on
// an empty in-memory store.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file);

// $XDG_DATA_HOME (or ~/.local/share)/citybuilder/prefs.sqlite3; creates the folder.
std::filesystem::path DefaultPreferencePath();

}  // namespace cb
