/*
 * Turns save text into SaveGameData in one streaming pass, without holding a document tree.
 * ReadWrittenSaveText hands the text to the JSON library, which calls the handler for each token;
 * level_, section_ and field_ say where in the layout that token falls. Values collect in a
 * scratch record, which joins its list when the entry closes with its required fields present. A
 * refused token ends the pass, and the caller gets nullopt rather than a partly filled result.
 * StoredRotation repairs quaternions as each rotation closes.
 */
#include "game/persistence/save_text_fast_reader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace cb {
namespace {

using Json = nlohmann::json;

// Walks the parser's events through the writer's layout; any event the layout does not expect
// stops the parse, and the caller falls back to the tree reader.
class WrittenLayout : public nlohmann::json_sax<Json> {
 public:
  SaveGameData data;
  bool complete = false;

  // The writer puts null for a NaN or infinite float, so a save holding one is refused here.
  bool null() override { return false; }
  bool boolean(bool) override { return false; }
  bool binary(binary_t&) override { return false; }
  bool number_integer(number_integer_t v) override { return Integer(v, false); }
  // The limit is checked before the cast to a signed type: 3000000000 is above 2147483647, so it
  // is passed on as 0 with the too-large flag.
  bool number_unsigned(number_unsigned_t v) override {
    return v > static_cast<number_unsigned_t>(std::numeric_limits<int>::max()) ? Integer(0, true)
                                                                                : Integer(static_cast<std::int64_t>(v), false);
  }
  bool number_float(number_float_t v, const string_t&) override { return Float(v); }
  bool string(string_t& s) override {
    if (level_ != Level::Entry || section_ != Section::Tasks || field_ != Field::TaskName) return false;
    task_.taskName = s;
    return Seen(kTaskName);
  }
  bool start_object(std::size_t) override {
    switch (level_) {
      case Level::Outside: level_ = Level::Root; return true;
      // The scratch records and seen_ start clean for each entry, so a field missing here cannot
      // be satisfied by the entry before.
      case Level::Array: level_ = Level::Entry; seen_ = 0; object_ = {}; task_ = {}; blueprint_ = {}; return true;
      case Level::Entry:
        // field_ stays set while the inner object is open; AxisKey and EndInner use it to tell a
        // position from a rotation.
        if (field_ != Field::Position && field_ != Field::Rotation) return false;
        level_ = Level::Inner;
        axes_ = 0;
        return true;
      default: return false;
    }
  }
  bool key(string_t& k) override {
    switch (level_) {
      case Level::Root: return RootKey(k);
      case Level::Entry: return EntryKey(k);
      case Level::Inner: return AxisKey(k);
      default: return false;
    }
  }
  bool end_object() override {
    switch (level_) {
      case Level::Inner: return EndInner();
      case Level::Entry: level_ = Level::Array; return EndEntry();
      // A section may be absent, but an object with none of the three, such as {}, is refused.
      case Level::Root: level_ = Level::Done; complete = sections_ != 0; return complete;
      default: return false;
    }
  }
  bool start_array(std::size_t) override {
    if (level_ != Level::Root || section_ == Section::None) return false;
    level_ = Level::Array;
    return true;
  }
  bool end_array() override {
    if (level_ != Level::Array) return false;
    level_ = Level::Root;
    section_ = Section::None;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  enum class Level { Outside, Root, Array, Entry, Inner, Done };
  enum class Section { None, Objects, Tasks, Blueprints };
  enum class Field { None, Index, Position, Rotation, TaskName, Amount };
  // Bits of seen_, one per entry field, so a whole entry is checked with a single comparison.
  static constexpr unsigned kIndex = 1, kPosition = 2, kRotation = 4, kTaskName = 8, kAmount = 16;

  bool RootKey(const std::string& k) {
    unsigned bit = 0;
    if (k == "objects") section_ = Section::Objects, bit = 1;
    else if (k == "tasks") section_ = Section::Tasks, bit = 2;
    else if (k == "blueprints") section_ = Section::Blueprints, bit = 4;
    else return false;
    if (sections_ & bit) return false;
    sections_ |= bit;
    return true;
  }
  bool EntryKey(const std::string& k) {
    if (section_ == Section::Tasks) {
      if (k == "taskName") return Expect(Field::TaskName, kTaskName);
      if (k == "currentAmount") return Expect(Field::Amount, kAmount);
      return false;
    }
    if (k == (section_ == Section::Objects ? "elementIndex" : "recipeIndex")) return Expect(Field::Index, kIndex);
    if (k == "position") return Expect(Field::Position, kPosition);
    if (k == "rotation") return Expect(Field::Rotation, kRotation);
    return false;
  }
  // Only checks for a repeat and remembers which value comes next; the bit is set by Seen once
  // that value has been accepted.
  bool Expect(Field field, unsigned bit) {
    if (seen_ & bit) return false;
    field_ = field;
    return true;
  }
  bool Seen(unsigned bit) {
    seen_ |= bit;
    field_ = Field::None;
    return true;
  }
  bool AxisKey(const std::string& k) {
    if (k.size() != 1) return false;
    // w counts as an axis only inside a rotation; in a position it gives -1 and is refused.
    const int axis = k[0] == 'x' ? 0 : k[0] == 'y' ? 1 : k[0] == 'z' ? 2 : k[0] == 'w' && field_ == Field::Rotation ? 3 : -1;
    if (axis < 0 || (axes_ & (1u << axis))) return false;
    axis_ = axis;
    return true;
  }
  // An integer field; `tooLarge` for one beyond 32 bits. Only an element index keeps its entry then.
  bool Integer(std::int64_t v, bool tooLarge) {
    // A whole number is accepted as a coordinate. 1e300 stands in for one that is too large, since
    // Float refuses anything beyond FLT_MAX.
    if (level_ == Level::Inner) return Float(tooLarge ? 1e300 : static_cast<double>(v));
    if (level_ != Level::Entry) return false;
    const bool fits = !tooLarge && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    if (field_ == Field::Index && section_ == Section::Objects) {
      // An index out of range is marked instead of refused, so the entry keeps its place and later
      // objects do not shift.
      object_.elementIndex = fits ? static_cast<int>(v) : kUnreadableElementIndex;
      return Seen(kIndex);
    }
    // For recipe indices and amounts the lowest int is refused too: -2147483647 is read,
    // -2147483648 is not.
    if (!fits || v == std::numeric_limits<int>::min()) return false;
    if (field_ == Field::Index && section_ == Section::Blueprints) {
      blueprint_.recipeIndex = static_cast<int>(v);
      return Seen(kIndex);
    }
    if (field_ == Field::Amount) {
      task_.currentAmount = static_cast<int>(v);
      return Seen(kAmount);
    }
    return false;
  }
  bool Float(double v) {
    // Written as a negated comparison so that NaN fails as well; the bound must hold before the
    // narrowing to float.
    if (level_ != Level::Inner || !(std::fabs(v) <= FLT_MAX)) return false;
    axis_values_[axis_] = static_cast<float>(v);
    axes_ |= 1u << axis_;
    return true;
  }
  bool EndInner() {
    level_ = Level::Entry;
    if (field_ == Field::Position) {
      // 7 is 1 + 2 + 4: x, y and z all present, in whatever order they came.
      if (axes_ != 7u) return false;
      glm::vec3& p = section_ == Section::Objects ? object_.position : blueprint_.position;
      p = {axis_values_[0], axis_values_[1], axis_values_[2]};
      return Seen(kPosition);
    }
    if (axes_ != 15u) return false;
    glm::quat& q = section_ == Section::Objects ? object_.rotation : blueprint_.rotation;
    // glm's quaternion constructor takes w first, hence slot 3 ahead of x, y and z.
    q = StoredRotation(glm::quat(axis_values_[3], axis_values_[0], axis_values_[1], axis_values_[2]));
    return Seen(kRotation);
  }
  bool EndEntry() {
    switch (section_) {
      case Section::Objects:
        // Field order is free, but each is required: 1 + 2 + 4 = 7 for an object, 8 + 16 = 24 for
        // a task.
        if (seen_ != (kIndex | kPosition | kRotation)) return false;
        data.objects.push_back(object_);
        return true;
      case Section::Tasks:
        if (seen_ != (kTaskName | kAmount)) return false;
        data.tasks.push_back(std::move(task_));
        return true;
      case Section::Blueprints:
        if (seen_ != (kIndex | kPosition | kRotation)) return false;
        data.blueprints.push_back(blueprint_);
        return true;
      case Section::None: break;
    }
    return false;
  }

  Level level_ = Level::Outside;
  Section section_ = Section::None;
  Field field_ = Field::None;
  unsigned sections_ = 0, seen_ = 0, axes_ = 0;
  int axis_ = 0;
  float axis_values_[4] = {0.f, 0.f, 0.f, 0.f};
  SaveObjectData object_;
  SaveTaskData task_;
  SaveBlueprintData blueprint_;
};

}  // namespace

glm::quat StoredRotation(glm::quat q) {
  const float length = glm::length(q);
  // The negated test also catches a NaN length. Too short or not finite leaves no usable
  // direction, so the identity is returned.
  if (!(length > 1e-6f) || !std::isfinite(length)) return glm::quat(1.f, 0.f, 0.f, 0.f);
  // Dividing a nearly unit quaternion would change its last digits on each load. A length of
  // 1.00005 is left alone; a length of 2 is divided down to 1.
  return std::fabs(length - 1.f) > 1e-4f ? q / length : q;
}

std::optional<SaveGameData> ReadWrittenSaveText(const std::string& text) {
  WrittenLayout layout;
  if (!Json::sax_parse(text, &layout) || !layout.complete) return std::nullopt;
  return std::move(layout.data);
}

}  // namespace cb
