/*
 * Turns a chronicle into JSON text and back. Both directions walk the same table of day members,
 * so writing and reading stay in step. Reading is lenient by level: text whose root is not an
 * object fails as a whole, a bad entry in a list is skipped, and a bad count inside a day becomes
 * 0. The bounds on days and moments are not applied here.
 */
#include "game/chronicle/chronicle_json.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace cb {
namespace {

using Json = nlohmann::ordered_json;

// The members of a day in the order they are written; a member that is absent reads as 0.
struct DayField {
  const char* name;
  int DayRecord::*field;
};
// A member added here is both saved and loaded; a changed name makes stored records read 0 for it.
constexpr DayField kDayFields[] = {
    {"foodMade", &DayRecord::foodMade},
    {"foodEaten", &DayRecord::foodEaten},
    {"foodGone", &DayRecord::foodGone},
    {"foodNeeded", &DayRecord::foodNeeded},
    {"foodLeft", &DayRecord::foodLeft},
    {"villagers", &DayRecord::villagers},
    {"peakVillagers", &DayRecord::peakVillagers},
    {"hungry", &DayRecord::hungry},
    {"born", &DayRecord::born},
    {"diedOfHunger", &DayRecord::diedOfHunger},
    {"diedInBattle", &DayRecord::diedInBattle},
    {"coinsEarned", &DayRecord::coinsEarned},
    {"coinsSpent", &DayRecord::coinsSpent},
    {"coins", &DayRecord::coins},
    {"pieces", &DayRecord::pieces},
    {"recipesDiscovered", &DayRecord::recipesDiscovered},
    {"tasksFinished", &DayRecord::tasksFinished},
};

const char* MomentName(MomentKind kind) { return kind == MomentKind::FirstHouse ? "firstHouse" : "blueprint"; }

// Accepts just the two names MomentName writes, so a new kind needs its name in both.
std::optional<MomentKind> ParseMomentKind(const std::string& name) {
  if (name == "firstHouse") return MomentKind::FirstHouse;
  if (name == "blueprint") return MomentKind::Blueprint;
  return std::nullopt;
}

Json DayJson(const DayRecord& d) {
  Json j;
  j["day"] = d.firstDay;
  // Left out for a single day; ReadDay then takes `day` for both ends.
  if (d.lastDay != d.firstDay) j["lastDay"] = d.lastDay;
  for (const DayField& f : kDayFields) j[f.name] = d.*f.field;
  return j;
}

// Fractions and strings give nullopt. Non-negative numbers too big for int are capped before the
// signed cast, so 3000000000 reads as 2147483647, while -3000000000 is refused by the range check
// below.
std::optional<int> IntMember(const Json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_number_integer()) return std::nullopt;
  const std::int64_t v = it->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                        it->get<std::uint64_t>(), std::numeric_limits<int>::max()))
                                                  : it->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<DayRecord> ReadDay(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  const std::optional<int> day = IntMember(j, "day");
  if (!day) return std::nullopt;
  DayRecord d;
  d.firstDay = *day;
  d.lastDay = IntMember(j, "lastDay").value_or(*day);
  // A span ending before it starts would give a Span() below 1.
  if (d.lastDay < d.firstDay) return std::nullopt;
  for (const DayField& f : kDayFields) d.*f.field = IntMember(j, f.name).value_or(0);
  return d;
}

std::vector<DayRecord> ReadDays(const Json& root, const char* name) {
  std::vector<DayRecord> days;
  auto it = root.find(name);
  if (it == root.end() || !it->is_array()) return days;
  for (const Json& entry : *it)
    if (std::optional<DayRecord> d = ReadDay(entry)) days.push_back(*d);
  return days;
}

}  // namespace

std::string ChronicleToJson(const Chronicle& c) {
  Json root;
  root["seed"] = c.seed ? Json(*c.seed) : Json(nullptr);
  root["days"] = Json::array();
  for (const DayRecord& d : c.days) root["days"].push_back(DayJson(d));
  root["older"] = Json::array();
  for (const DayRecord& d : c.older) root["older"].push_back(DayJson(d));
  root["moments"] = Json::array();
  for (const Moment& m : c.moments) {
    Json j{{"day", m.day}, {"kind", MomentName(m.kind)}};
    if (m.kind == MomentKind::Blueprint) j["recipe"] = m.detail;
    root["moments"].push_back(std::move(j));
  }
  root["today"] = DayJson(c.today);
  return root.dump();
}

std::optional<Chronicle> ChronicleFromJson(const std::string& text) {
  // With exceptions off, broken text parses to a discarded value, which is not an object and ends
  // below.
  const Json root = Json::parse(text, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  Chronicle c;
  if (auto it = root.find("seed"); it != root.end() && it->is_number_unsigned()) {
    const std::uint64_t seed = it->get<std::uint64_t>();
    // A seed beyond 32 bits is dropped rather than cut down to a different one; the null written
    // for no seed never gets here.
    if (seed <= std::numeric_limits<std::uint32_t>::max()) c.seed = static_cast<std::uint32_t>(seed);
  }
  c.days = ReadDays(root, "days");
  c.older = ReadDays(root, "older");
  if (auto it = root.find("moments"); it != root.end() && it->is_array()) {
    for (const Json& entry : *it) {
      if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string()) continue;
      const std::optional<MomentKind> kind = ParseMomentKind(entry["kind"].get<std::string>());
      const std::optional<int> day = IntMember(entry, "day");
      // Both are needed to place a mark; a missing or malformed recipe just falls back to 0.
      if (!kind || !day) continue;
      c.moments.push_back({*day, *kind, IntMember(entry, "recipe").value_or(0)});
    }
  }
  // Otherwise `today` keeps its defaults, day 1 with zero flows.
  if (auto it = root.find("today"); it != root.end())
    if (std::optional<DayRecord> today = ReadDay(*it)) c.today = *today;
  return c;
}

}  // namespace cb
