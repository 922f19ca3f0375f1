/*
 * Reads the JSON data files into the structs of GameContent and throws ContentError at the first
 * malformed value, naming the file and, where known, the entry and field. A load function parses
 * its file with ReadJson, makes a Context for the messages and pulls the members through an
 * ObjectReader, whose typed reads end in the As converters. Finish then rejects keys that nobody
 * asked for. LoadGameContent runs the loads one after another and calls ApplyTextTable last, since
 * that joins the texts to elements and tasks by name. Index ranges and agreement between files are
 * not tested here; CheckContent does that.
 */
#include "content/content_loader.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace cb {
namespace {

using json = nlohmann::json;

// Where a value sits, for messages like: elements.json: entry 7 ("stone"): field "price": ...
class Context {
 public:
  // The entry is empty for a file that holds one object instead of a list, and Fail then leaves
  // that part out.
  Context(std::string file, std::string entry) : file_(std::move(file)), entry_(std::move(entry)) {}

  // Always throws. The callers rely on it: they go on after a failed test without a return or
  // else, as in AsInt, where the value is read right after the type test. An empty field is left
  // out of the message, as when a whole entry is not an object.
  [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
    std::string message = file_;
    if (!entry_.empty()) message += ": " + entry_;
    if (!field.empty()) message += ": field \"" + field + "\"";
    message += ": " + reason;
    throw ContentError(message);
  }

 private:
  std::string file_;
  std::string entry_;
};

// The JSON library keeps non-negative integers as unsigned 64-bit values and negative ones as
// signed, so each is tested in its own type before narrowing. 3000000000 fails as out of range,
// and 3.0 fails the first test because it is stored as a floating-point number.
int AsInt(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_number_integer()) ctx.Fail(field, "expected an integer");
  if (v.is_number_unsigned()) {
    // The comparison is made unsigned because 18446744073709551615 read as a signed value would be
    // -1 and would pass for a small number.
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      ctx.Fail(field, "integer out of range");
    }
    return static_cast<int>(v.get<std::uint64_t>());
  }
  const std::int64_t n = v.get<std::int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
    ctx.Fail(field, "integer out of range");
  }
  return static_cast<int>(n);
}

// Whole numbers are accepted too, so authors can write 2 for 2.0.
float AsFloat(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_number()) ctx.Fail(field, "expected a number");
  return v.get<float>();
}

bool AsBool(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_boolean()) ctx.Fail(field, "expected true or false");
  return v.get<bool>();
}

std::string AsString(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_string()) ctx.Fail(field, "expected a string");
  return v.get<std::string>();
}

std::vector<int> AsIntArray(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_array()) ctx.Fail(field, "expected an array of integers");
  std::vector<int> out;
  for (size_t i = 0; i < v.size(); ++i) {
    // AsInt tests the type as well, but its message would name just the field. Testing here first
    // lets the message say which item is wrong.
    if (!v[i].is_number_integer()) ctx.Fail(field, "item " + std::to_string(i) + ": expected an integer");
    out.push_back(AsInt(v[i], ctx, field));
  }
  return out;
}

std::vector<std::string> AsStringArray(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_array()) ctx.Fail(field, "expected an array of strings");
  std::vector<std::string> out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_string()) ctx.Fail(field, "item " + std::to_string(i) + ": expected a string");
    out.push_back(v[i].get<std::string>());
  }
  return out;
}

// Accepts both letter cases and returns -1 for any other character, which AsColor tests before
// using the result.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or [r, g, b] with components from 0 to 1.
RgbColor AsColor(const json& v, const Context& ctx, const std::string& field) {
  const char* expected = "expected \"#rrggbb\" or an array of 3 numbers from 0 to 1";
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // Once this passes, the positions 1 to 6 read below exist.
    if (s.size() != 7 || s[0] != '#') ctx.Fail(field, expected);
    float c[3];
    // Digit pairs start at positions 1, 3 and 5. In "#ff8000" the second pair is 8 and 0, so 8 *
    // 16 + 0 = 128, and 128 / 255 is about 0.502.
    for (int i = 0; i < 3; ++i) {
      const int hi = HexDigit(s[1 + 2 * i]);
      const int lo = HexDigit(s[2 + 2 * i]);
      if (hi < 0 || lo < 0) ctx.Fail(field, expected);
      // Dividing by 255, not 256, makes ff exactly 1 and keeps the range the same as in the array
      // form.
      c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return RgbColor{c[0], c[1], c[2]};
  }
  // A value that is neither a string nor an array, such as a number, also fails here.
  if (!v.is_array() || v.size() != 3) ctx.Fail(field, expected);
  float c[3];
  for (int i = 0; i < 3; ++i) {
    if (!v[i].is_number()) ctx.Fail(field, expected);
    c[i] = v[i].get<float>();
    if (c[i] < 0.0f || c[i] > 1.0f) ctx.Fail(field, expected);
  }
  return RgbColor{c[0], c[1], c[2]};
}

// Zero is refused along with negative numbers. The array must have exactly three items, so a
// single number for a cube does not work.
std::array<float, 3> AsSize(const json& v, const Context& ctx, const std::string& field) {
  const char* expected = "expected an array of 3 positive numbers";
  if (!v.is_array() || v.size() != 3) ctx.Fail(field, expected);
  std::array<float, 3> out{};
  for (int i = 0; i < 3; ++i) {
    if (!v[i].is_number() || v[i].get<float>() <= 0.0f) ctx.Fail(field, expected);
    out[i] = v[i].get<float>();
  }
  return out;
}

// One JSON object's members: each read marks its key as known, Finish rejects the rest, so a
// misspelt field is an error rather than a silently ignored default.
class ObjectReader {
 public:
  // Keeps references to the object and the Context, so both must outlive the reader. The prefix is
  // the path of this object inside the entry and is empty at the top level.
  ObjectReader(const json& obj, const Context& ctx, std::string prefix = "")
      : obj_(obj), ctx_(ctx), prefix_(std::move(prefix)) {
    if (!obj_.is_object()) ctx_.Fail(prefix_, "expected an object");
  }

  // Builds the dotted path for messages: prefix look and key mesh give look.mesh.
  std::string Name(const char* key) const { return prefix_.empty() ? key : prefix_ + "." + key; }
  const Context& Ctx() const { return ctx_; }

  // Marks the key before looking for it, and every other read goes through here, so a member
  // becomes known by being asked for. Returns null when the key is absent. A JSON null that is
  // present gives a valid pointer, and the converter then refuses it.
  const json* Find(const char* key) {
    known_.insert(key);
    auto it = obj_.find(key);
    return it == obj_.end() ? nullptr : &*it;
  }

  const json& Require(const char* key) {
    const json* v = Find(key);
    if (v == nullptr) ctx_.Fail(Name(key), "missing");
    return *v;
  }

  // The fallback covers an absent key and nothing else: a value of the wrong type is still an
  // error. Callers mostly pass the struct's own initial value, which keeps the defaults in the
  // structs.
  int Int(const char* key, int fallback) {
    const json* v = Find(key);
    return v ? AsInt(*v, ctx_, Name(key)) : fallback;
  }
  float Float(const char* key, float fallback) {
    const json* v = Find(key);
    return v ? AsFloat(*v, ctx_, Name(key)) : fallback;
  }
  bool Bool(const char* key, bool fallback) {
    const json* v = Find(key);
    return v ? AsBool(*v, ctx_, Name(key)) : fallback;
  }
  std::string String(const char* key, std::string fallback) {
    const json* v = Find(key);
    return v ? AsString(*v, ctx_, Name(key)) : fallback;
  }
  // An absent key and an empty array give the same result, so a caller cannot tell them apart.
  std::vector<int> IntArray(const char* key) {
    const json* v = Find(key);
    return v ? AsIntArray(*v, ctx_, Name(key)) : std::vector<int>{};
  }

  int RequiredInt(const char* key) { return AsInt(Require(key), ctx_, Name(key)); }
  float RequiredFloat(const char* key) { return AsFloat(Require(key), ctx_, Name(key)); }
  std::string RequiredString(const char* key) { return AsString(Require(key), ctx_, Name(key)); }
  std::vector<int> RequiredIntArray(const char* key) { return AsIntArray(Require(key), ctx_, Name(key)); }

  // Has to be called by hand, after the last read, because a key not yet asked for counts as
  // unknown. It looks at the members of its own object alone, so each nested object needs a reader
  // and a Finish of its own.
  void Finish() const {
    for (auto it = obj_.begin(); it != obj_.end(); ++it) {
      if (known_.count(it.key()) == 0) ctx_.Fail(Name(it.key().c_str()), "unknown field");
    }
  }

 private:
  const json& obj_;
  const Context& ctx_;
  std::string prefix_;
  std::set<std::string> known_;
};

// Messages carry the last part of the path: data/shop.json becomes shop.json.
std::string FileLabel(const std::filesystem::path& file) { return file.filename().string(); }

json ReadJson(const std::filesystem::path& file) {
  const std::string label = FileLabel(file);
  // Binary mode keeps the bytes as they are on platforms that would otherwise translate line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(label + ": cannot open " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  try {
    return json::parse(text.str());
  } catch (const json::parse_error& e) {
    // Turned into a ContentError so that bad syntax reaches the caller as the same type as a bad
    // field.
    throw ContentError(label + ": not valid JSON: " + e.what());
  }
}

// Returns the reference it was given, so the result lives as long as the caller's document.
const json& RequireArray(const json& doc, const std::filesystem::path& file) {
  if (!doc.is_array()) throw ContentError(FileLabel(file) + ": expected an array of entries");
  return doc;
}

// Runs before the entry has been checked, so it tests each shape and falls back to the bare
// number. A task may give: entry 2 ("Get 5 wood"), while a recipe, which has neither key, gives:
// entry 2.
std::string EntryLabel(size_t i, const json& entry) {
  std::string label = "entry " + std::to_string(i);
  if (entry.is_object()) {
    auto name = entry.find("name");
    if (name == entry.end()) name = entry.find("taskName");
    if (name != entry.end() && name->is_string()) label += " (\"" + name->get<std::string>() + "\")";
  }
  return label;
}

ElementLook ReadLook(ObjectReader& parent) {
  // Require marks look as known to the parent, while this reader checks the keys inside it.
  // Handing on the parent's Context and path makes an error read look.color and not just color.
  ObjectReader r(parent.Require("look"), parent.Ctx(), parent.Name("look"));
  ElementLook look;
  look.mesh = r.RequiredString("mesh");
  if (look.mesh.empty()) r.Ctx().Fail(r.Name("mesh"), "must not be empty");
  look.color = AsColor(r.Require("color"), r.Ctx(), r.Name("color"));
  if (const json* accent = r.Find("accentColor")) {
    look.accentColor = AsColor(*accent, r.Ctx(), r.Name("accentColor"));
  }
  // Starts from the struct's own value, so the test below also covers the default.
  look.scale = r.Float("scale", look.scale);
  if (look.scale <= 0.0f) r.Ctx().Fail(r.Name("scale"), "must be greater than 0");
  r.Finish();
  return look;
}

// Without a collider block the struct's defaults are returned untouched. With a block that names
// no shape the result is a box, whatever the struct starts with.
ColliderSettings ReadCollider(ObjectReader& parent) {
  ColliderSettings collider;
  const json* v = parent.Find("collider");
  if (v == nullptr) return collider;
  ObjectReader r(*v, parent.Ctx(), parent.Name("collider"));
  const std::string shape = r.String("shape", "box");
  if (shape == "box") {
    collider.shape = ColliderShape::Box;
  } else if (shape == "sphere") {
    collider.shape = ColliderShape::Sphere;
  } else if (shape == "capsule") {
    collider.shape = ColliderShape::Capsule;
  } else {
    r.Ctx().Fail(r.Name("shape"), "expected one of \"box\", \"sphere\", \"capsule\"");
  }
  if (const json* size = r.Find("size")) collider.size = AsSize(*size, r.Ctx(), r.Name("size"));
  r.Finish();
  return collider;
}

// Leaving the block out and writing an empty one both give the default mass.
BodySettings ReadBody(ObjectReader& parent) {
  BodySettings body;
  const json* v = parent.Find("body");
  if (v == nullptr) return body;
  ObjectReader r(*v, parent.Ctx(), parent.Name("body"));
  body.mass = r.Float("mass", body.mass);
  if (body.mass <= 0.0f) r.Ctx().Fail(r.Name("mass"), "must be greater than 0");
  r.Finish();
  return body;
}

// Takes the value already found, because ReadElement has to know whether the block is present
// before it fills the optional.
HumanSettings ReadHuman(const json& v, ObjectReader& parent) {
  ObjectReader r(v, parent.Ctx(), parent.Name("human"));
  HumanSettings human;
  human.health = r.Int("health", human.health);
  r.Finish();
  return human;
}

// Checks types and unknown keys here. CheckElements later tests the health, speed, direction
// interval and drop indexes.
AnimalSettings ReadAnimal(const json& v, ObjectReader& parent) {
  ObjectReader r(v, parent.Ctx(), parent.Name("animal"));
  AnimalSettings a;
  a.maxHealth = r.Int("maxHealth", a.maxHealth);
  a.deathSpawnAmount = r.Int("deathSpawnAmount", a.deathSpawnAmount);
  a.deathSpawnObjects = r.IntArray("deathSpawnObjects");
  a.moveSpeed = r.Float("moveSpeed", a.moveSpeed);
  a.directionChangeInterval = r.Float("directionChangeInterval", a.directionChangeInterval);
  a.rotationOffset = r.Float("rotationOffset", a.rotationOffset);
  a.ignoreCollisions = r.Bool("ignoreCollisions", a.ignoreCollisions);
  r.Finish();
  return a;
}

// A behaviour missing from this list is refused by ReadElement, so a new one has to be added here
// and in the text of that error message, which repeats the names.
const char* const kBehaviours[] = {"Human", "Animal", "Blueprint"};

// elementIndex, name and look are required. The other members keep the value a fresh
// ElementDefinition has when the entry leaves them out.
ElementDefinition ReadElement(const json& entry, const Context& ctx) {
  ObjectReader r(entry, ctx);
  ElementDefinition e;
  e.elementIndex = r.RequiredInt("elementIndex");
  e.name = r.RequiredString("name");
  if (e.name.empty()) ctx.Fail("name", "must not be empty");
  e.look = ReadLook(r);
  e.collider = ReadCollider(r);
  e.body = ReadBody(r);
  e.isDestructable = r.Bool("isDestructable", e.isDestructable);
  e.maxUses = r.Int("maxUses", e.maxUses);
  e.price = r.Int("price", e.price);
  e.unsellable = r.Bool("unsellable", e.unsellable);
  e.jumpForce = r.Float("jumpForce", e.jumpForce);
  e.horizontalRandomness = r.Float("horizontalRandomness", e.horizontalRandomness);
  e.hasNameLabel = r.Bool("hasNameLabel", e.hasNameLabel);
  e.draggable = r.Bool("draggable", e.draggable);
  e.floatHeight = r.Float("floatHeight", e.floatHeight);
  if (const json* b = r.Find("behaviours")) e.behaviours = AsStringArray(*b, ctx, "behaviours");
  for (const std::string& behaviour : e.behaviours) {
    bool known = false;
    for (const char* k : kBehaviours) known = known || behaviour == k;
    if (!known) ctx.Fail("behaviours", "unknown behaviour \"" + behaviour + "\" (expected \"Human\", \"Animal\" or \"Blueprint\")");
  }
  // A carried behaviour without its settings block gets the behaviour's defaults.
  if (const json* h = r.Find("human")) {
    // A block without the matching behaviour is kept, not refused. CheckElements reports the pair
    // as not belonging together.
    e.human = ReadHuman(*h, r);
  } else if (e.HasBehaviour("Human")) {
    e.human = HumanSettings{};
  }
  if (const json* a = r.Find("animal")) {
    e.animal = ReadAnimal(*a, r);
  } else if (e.HasBehaviour("Animal")) {
    e.animal = AnimalSettings{};
  }
  // The shown name and plural are not read from this file, so writing them here fails as unknown
  // fields. ApplyTextTable fills them in from the text table.
  r.Finish();
  return e;
}

Recipe ReadRecipe(const json& entry, const Context& ctx) {
  ObjectReader r(entry, ctx);
  Recipe recipe;
  // The value is dropped, but the read is needed: without it Finish would refuse a recipe that
  // carries a note.
  r.String("note", "");  // for authors only
  recipe.ingredientIndexes = r.RequiredIntArray("ingredientIndexes");
  recipe.resultIndexes = r.RequiredIntArray("resultIndexes");
  // Optional, and empty when left out. How the number of weights compares with the results is
  // tested in CheckRecipes.
  recipe.resultWeights = r.IntArray("resultWeights");
  recipe.timeToMake = r.RequiredFloat("timeToMake");
  recipe.spawnAllResults = r.Bool("spawnAllResults", false);
  r.Finish();
  return recipe;
}

// All three members are required, so a forgotten coordinate is an error and does not put the
// element at 0.
BoardPlacement ReadPlacement(const json& entry, const Context& ctx) {
  ObjectReader r(entry, ctx);
  BoardPlacement p;
  p.elementIndex = r.RequiredInt("elementIndex");
  p.x = r.RequiredFloat("x");
  p.z = r.RequiredFloat("z");
  r.Finish();
  return p;
}

Task_ ReadTask(const json& entry, const Context& ctx) {
  ObjectReader r(entry, ctx);
  Task_ task;
  task.taskName = r.RequiredString("taskName");
  task.description = r.String("description", "");
  task.requiredAmount = r.Int("requiredAmount", task.requiredAmount);
  task.rewardCoins = r.Int("rewardCoins", task.rewardCoins);
  r.Finish();
  return task;
}

// Returns at least one key, with times from 0 to 1 that do not go backwards. Code that uses a
// gradient from here can count on that.
ColorGradient ReadGradient(ObjectReader& parent, const char* key) {
  const json& v = parent.Require(key);
  const Context& ctx = parent.Ctx();
  if (!v.is_array() || v.empty()) ctx.Fail(key, "expected a non-empty array of colour keys");
  ColorGradient gradient;
  for (size_t i = 0; i < v.size(); ++i) {
    // The index is part of the prefix, so an error in the second key reads AmbientColor[1].time.
    ObjectReader r(v[i], ctx, std::string(key) + "[" + std::to_string(i) + "]");
    ColorKey k;
    k.time = r.RequiredFloat("time");
    if (k.time < 0.0f || k.time > 1.0f) ctx.Fail(r.Name("time"), "expected a number from 0 to 1");
    // Equal times are allowed: 0, 0.5, 0.5, 1 loads, while 0.5 followed by 0.25 fails. The first
    // key has nothing before it to compare with.
    if (!gradient.keys.empty() && k.time < gradient.keys.back().time) {
      ctx.Fail(r.Name("time"), "keys must be in ascending time");
    }
    k.color = AsColor(r.Require("color"), ctx, r.Name("color"));
    r.Finish();
    gradient.keys.push_back(k);
  }
  return gradient;
}

// {"zh": "...", "en": "..."}: each language optional here (the checker wants them all), nothing else
// but, for an element, "enPlural": the English name after a count above one.
ShownText ReadShownText(const json& v, const Context& ctx, const std::string& prefix,
                        std::string* englishPlural = nullptr) {
  ObjectReader r(v, ctx, prefix);
  ShownText shown;
  for (Language language : {Language::Chinese, Language::English}) {
    const std::string code(LanguageCode(language));
    (language == Language::English ? shown.en : shown.zh) = r.String(code.c_str(), "");
  }
  // Without an output pointer the key is not asked for, so Finish refuses enPlural in a task's
  // texts as an unknown field.
  if (englishPlural) *englishPlural = r.String("enPlural", "");
  r.Finish();
  return shown;
}

// Either part may be missing and then stays an empty ShownText, which CheckShownTexts reports for
// each language.
TextTable::TaskTexts ReadTaskTexts(const json& v, const Context& ctx) {
  ObjectReader r(v, ctx);
  TextTable::TaskTexts texts;
  if (const json* name = r.Find("name")) texts.name = ReadShownText(*name, ctx, "name");
  if (const json* description = r.Find("description"))
    texts.description = ReadShownText(*description, ctx, "description");
  r.Finish();
  return texts;
}

// Shared by the files that hold a list. The read argument turns one JSON entry and its Context
// into a T. The first bad entry throws, so a caller gets the whole list or none of it.
template <typename T, typename ReadEntry>
std::vector<T> ReadEntries(const std::filesystem::path& file, ReadEntry read) {
  // Kept in a named local because entries refers into it for the rest of the function.
  const json doc = ReadJson(file);
  const json& entries = RequireArray(doc, file);
  std::vector<T> out;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Made anew for each entry and before it is read, so that even an entry of the wrong shape is
    // named in the error.
    const Context ctx(FileLabel(file), EntryLabel(i, entries[i]));
    out.push_back(read(entries[i], ctx));
  }
  return out;
}

}  // namespace

// An environment variable that is set and not empty wins over the directory built into the
// program. The null test must come before the look at the first character.
std::filesystem::path DefaultContentDir() {
  const char* env = std::getenv("CB_CONTENT_DIR");
  if (env != nullptr && *env != '\0') return std::filesystem::path(env);
  return std::filesystem::path(CB_CONTENT_DIR);
}

std::filesystem::path DataDir(const std::filesystem::path& contentRoot) { return contentRoot / "data"; }

std::vector<ElementDefinition> LoadElements(const std::filesystem::path& file) {
  return ReadEntries<ElementDefinition>(file, ReadElement);
}

std::vector<Recipe> LoadRecipes(const std::filesystem::path& file) {
  return ReadEntries<Recipe>(file, ReadRecipe);
}

std::vector<BoardPlacement> LoadStartingBoard(const std::filesystem::path& file) {
  return ReadEntries<BoardPlacement>(file, ReadPlacement);
}

TaskList LoadTasks(const std::filesystem::path& file) {
  return TaskList{ReadEntries<Task_>(file, ReadTask)};
}

// The file is one object, so the Context has no entry and an error reads: shop.json: field
// "spawnRange": followed by the reason. Both index lists are required, the weights and the range
// are not.
ShopTables LoadShopTables(const std::filesystem::path& file) {
  const json doc = ReadJson(file);
  const Context ctx(FileLabel(file), "");
  ObjectReader r(doc, ctx);
  ShopTables shop;
  shop.level1Indexes = r.RequiredIntArray("level1Indexes");
  shop.level1Weights = r.IntArray("level1Weights");
  shop.level2Indexes = r.RequiredIntArray("level2Indexes");
  shop.level2Weights = r.IntArray("level2Weights");
  shop.spawnRange = r.Float("spawnRange", shop.spawnRange);
  r.Finish();
  return shop;
}

// All three gradients are required, under keys spelt with the same capitals as the members.
LightPreset LoadLightPreset(const std::filesystem::path& file) {
  const json doc = ReadJson(file);
  const Context ctx(FileLabel(file), "");
  ObjectReader r(doc, ctx);
  LightPreset preset;
  preset.AmbientColor = ReadGradient(r, "AmbientColor");
  preset.DirectionalColor = ReadGradient(r, "DirectionalColor");
  preset.FogColor = ReadGradient(r, "FogColor");
  r.Finish();
  return preset;
}

// Every member is optional, so an empty object gives the default battle. CheckBattle tests the
// ranges.
BattleSettings LoadBattleSettings(const std::filesystem::path& file) {
  const json doc = ReadJson(file);
  const Context ctx(FileLabel(file), "");
  ObjectReader r(doc, ctx);
  BattleSettings b;
  b.battleRadius = r.Float("battleRadius", b.battleRadius);
  b.attackInterval = r.Float("attackInterval", b.attackInterval);
  b.chanceAnimalAttacks = r.Float("chanceAnimalAttacks", b.chanceAnimalAttacks);
  b.damageToHuman = r.Int("damageToHuman", b.damageToHuman);
  b.damageFromOneHuman = r.Int("damageFromOneHuman", b.damageFromOneHuman);
  r.Finish();
  return b;
}

// The members of elements and tasks are keyed by names that are data, not fixed fields, so they
// are walked by hand and unknown names pass. CheckShownTexts reports names that match nothing.
TextTable LoadTextTable(const std::filesystem::path& file) {
  const json doc = ReadJson(file);
  const std::string label = FileLabel(file);
  const Context ctx(label, "");
  ObjectReader r(doc, ctx);
  TextTable table;
  if (const json* elements = r.Find("elements")) {
    if (!elements->is_object()) ctx.Fail("elements", "expected an object keyed by element name");
    for (auto it = elements->begin(); it != elements->end(); ++it) {
      std::string plural;
      // The temporary Context lasts until the end of this statement, which covers the whole call.
      // The prefix is empty because the Context already names the element.
      table.elements[it.key()] = ReadShownText(it.value(), Context(label, "element \"" + it.key() + "\""), "", &plural);
      // An empty plural is not stored, so the count test in CheckShownTexts treats an empty one
      // and an absent one alike.
      if (!plural.empty()) table.englishPlurals[it.key()] = plural;
    }
  }
  if (const json* tasks = r.Find("tasks")) {
    if (!tasks->is_object()) ctx.Fail("tasks", "expected an object keyed by task name");
    for (auto it = tasks->begin(); it != tasks->end(); ++it)
      table.tasks[it.key()] = ReadTaskTexts(it.value(), Context(label, "task \"" + it.key() + "\""));
  }
  r.Finish();
  return table;
}

// Needs the elements, tasks and texts to be loaded already. It overwrites the shown texts whether
// or not a match is found, so running it again after the table has changed leaves nothing over
// from the old one.
void ApplyTextTable(GameContent& content) {
  for (ElementDefinition& element : content.elements) {
    auto it = content.texts.elements.find(element.name);
    element.shownName = it == content.texts.elements.end() ? ShownText{} : it->second;
    auto plural = content.texts.englishPlurals.find(element.name);
    // The Chinese name serves for any count. The English one falls back to the singular, so an
    // element shown as Wood without an enPlural has Wood as its plural too.
    element.shownPlural = {element.shownName.zh,
                           plural == content.texts.englishPlurals.end() ? element.shownName.en : plural->second};
  }
  // Task names match like the gameplay's progress reports: trimmed and ignoring letter case.
  for (Task_& task : content.tasks.tasks) {
    // Cleared first because the loop below writes just on a match, and a task without one must end
    // up empty.
    task.shownName = task.shownDescription = ShownText{};
    for (const auto& [name, texts] : content.texts.tasks) {
      // A scan is used in place of a key lookup because the names need not be equal character by
      // character. The first entry that matches wins.
      if (!TaskNamesMatch(task.taskName, name)) continue;
      task.shownName = texts.name;
      task.shownDescription = texts.description;
      break;
    }
  }
}

// The loads do not depend on each other, so their order decides just which file's error is seen
// first. A throw from one of them leaves the caller with no content at all. The result has not
// been through CheckContent, which is a separate call.
GameContent LoadGameContent(const std::filesystem::path& dir) {
  GameContent content;
  content.elements = LoadElements(dir / "elements.json");
  content.recipes = LoadRecipes(dir / "recipes.json");
  content.startingBoard = LoadStartingBoard(dir / "board.json");
  content.shop = LoadShopTables(dir / "shop.json");
  content.tasks = LoadTasks(dir / "tasks.json");
  content.light = LoadLightPreset(dir / "light.json");
  content.battle = LoadBattleSettings(dir / "battle.json");
  content.texts = LoadTextTable(dir / "texts.json");
  ApplyTextTable(content);
  return content;
}

GameContent LoadGameContent() { return LoadGameContent(DataDir(DefaultContentDir())); }

}  // namespace cb
