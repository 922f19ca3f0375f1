/*
 * Joins the Chinese and English of each element text, task name and task description, then adds
 * the publisher's texts; repeats stay, since only the characters matter.
 */
#include "content/shown_text_sample.h"

#include "platform/publisher/publisher_texts.h"

namespace cb {

std::string ShownTextSample(const GameContent& content) {
  std::string sample;
  auto add = [&sample](const ShownText& shown) { sample += shown.zh + shown.en; };
  for (const auto& [name, shown] : content.texts.elements) add(shown);
  for (const auto& [name, texts] : content.texts.tasks) {
    add(texts.name);
    add(texts.description);
  }
  for (const std::string& text : AllPublisherTexts()) sample += text;
  return sample;
}

}  // namespace cb
