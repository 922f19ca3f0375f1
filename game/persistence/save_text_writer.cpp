// Writes the save text straight into one string: a board of ten thousand pieces used to build and
// free a JSON tree of a hundred thousand nodes for every save. The text is the one that tree gave,
// byte for byte: members in this order, no spaces, floats in their shortest round-trip digits by
// the same routine the JSON library uses, NaN and infinities as null, task names escaped by the
// library (invalid UTF-8 replaced, never thrown).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/persistence/save_game_data.h"

namespace cb {
namespace {

class SaveTextWriter {
 public:
  explicit SaveTextWriter(size_t expectedBytes) { text_.reserve(expectedBytes); }

  void Raw(const char* s) { text_ += s; }
  void Int(int value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text_.append(buffer, end);
  }
  void Float(float value) {
    if (!std::isfinite(value)) {
      text_ += "null";
      return;
    }
    char buffer[64];
    char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, end);
  }
  void String(const std::string& value) {
    text_ += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  void Vector(const char* name, glm::vec3 v) {
    Raw(name);
    Raw(":{\"x\":");
    Float(v.x);
    Raw(",\"y\":");
    Float(v.y);
    Raw(",\"z\":");
    Float(v.z);
    Raw("}");
  }
  void Quaternion(const char* name, glm::quat q) {
    Raw(name);
    Raw(":{\"x\":");
    Float(q.x);
    Raw(",\"y\":");
    Float(q.y);
    Raw(",\"z\":");
    Float(q.z);
    Raw(",\"w\":");
    Float(q.w);
    Raw("}");
  }
  // "name":[ item, item ... ]
  template <class Records, class WriteOne>
  void Array(const char* name, const Records& records, WriteOne writeOne) {
    Raw(name);
    Raw(":[");
    bool first = true;
    for (const auto& record : records) {
      if (!first) Raw(",");
      first = false;
      writeOne(record);
    }
    Raw("]");
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

constexpr size_t kBytesPerObject = 128;  // a piece takes about 120 bytes

}  // namespace

std::string SaveGameDataToJson(const SaveGameData& data) {
  SaveTextWriter out(64 + kBytesPerObject * (data.objects.size() + data.blueprints.size()) + 48 * data.tasks.size());
  out.Raw("{");
  out.Array("\"objects\"", data.objects, [&](const SaveObjectData& o) {
    out.Raw("{\"elementIndex\":");
    out.Int(o.elementIndex);
    out.Vector(",\"position\"", o.position);
    out.Quaternion(",\"rotation\"", o.rotation);
    out.Raw("}");
  });
  out.Array(",\"tasks\"", data.tasks, [&](const SaveTaskData& t) {
    out.Raw("{\"taskName\":");
    out.String(t.taskName);
    out.Raw(",\"currentAmount\":");
    out.Int(t.currentAmount);
    out.Raw("}");
  });
  out.Array(",\"blueprints\"", data.blueprints, [&](const SaveBlueprintData& b) {
    out.Raw("{\"recipeIndex\":");
    out.Int(b.recipeIndex);
    out.Vector(",\"position\"", b.position);
    out.Quaternion(",\"rotation\"", b.rotation);
    out.Raw("}");
  });
  out.Raw("}");
  return out.Take();
}

}  // namespace cb
