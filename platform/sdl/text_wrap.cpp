#include "platform/sdl/text_wrap.h"

#include <algorithm>

#include <string>

namespace cb {
namespace {

struct Glyph {
  char32_t code = 0;
  size_t begin = 0, end = 0;  // bytes of the paragraph
};

std::vector<Glyph> Decode(std::string_view s) {
  std::vector<Glyph> glyphs;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char lead = static_cast<unsigned char>(s[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + length > s.size()) length = 1;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    glyphs.push_back({code, i, i + length});
    i += length;
  }
  return glyphs;
}

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x3000 && c <= 0x303F);
}

bool IsClosing(char32_t c) {
  static const std::u32string closing = U"。，、．！？；：）」』》〉】〕…—’”%,.!?;:)]}";
  return closing.find(c) != std::u32string::npos;
}

bool IsOpening(char32_t c) {
  static const std::u32string opening = U"（「『《〈【〔‘“([{";
  return opening.find(c) != std::u32string::npos;
}

// Whether a line may end between glyphs a and b (b starting the next line).
bool MayBreakBetween(char32_t a, char32_t b) {
  if (IsClosing(b) || IsOpening(a)) return false;
  if (a == ' ' || b == ' ') return true;
  return IsWide(a) || IsWide(b);
}

struct LineSpan {
  size_t start, end;  // glyph indexes: the line's first glyph and one past its last kept one
};

// Greedy lines: each takes what fits, breaking at the last place the language allows.
std::vector<LineSpan> GreedyLines(const std::vector<Glyph>& g, float width, const std::function<float(char32_t)>& advance) {
  std::vector<LineSpan> spans;
  size_t start = 0;  // glyph index of the line's first glyph
  while (start < g.size()) {
    float used = 0.f;
    size_t i = start;
    size_t lastBreak = 0;  // a glyph index where the next line could start; 0: none yet
    while (i < g.size()) {
      if (i > start && MayBreakBetween(g[i - 1].code, g[i].code)) lastBreak = i;
      float w = advance(g[i].code);
      if (width > 0.f && used + w > width && i > start && g[i].code != ' ') break;
      used += w;
      ++i;
    }
    size_t next = i;
    if (i < g.size() && lastBreak > start) next = lastBreak;
    // No break allowed anywhere: cut where the width ran out.
    size_t end = next;
    while (end > start && g[end - 1].code == ' ') --end;
    spans.push_back({start, end});
    start = next;
    while (start < g.size() && g[start].code == ' ') ++start;
  }
  return spans;
}

// A paragraph never ends on a line of one character ("物品" split as "物" and a lone "品"): the line
// before gives up its last part, from its last allowed break, when that still fits.
void KeepTheLastLineCompany(const std::vector<Glyph>& g, float width, const std::function<float(char32_t)>& advance,
                            std::vector<LineSpan>& spans) {
  if (spans.size() < 2 || width <= 0.f) return;
  LineSpan& last = spans.back();
  LineSpan& before = spans[spans.size() - 2];
  if (last.end - last.start != 1) return;
  for (size_t b = before.end - 1; b > before.start + 1; --b) {
    if (!MayBreakBetween(g[b - 1].code, g[b].code)) continue;
    size_t from = b;
    while (from < last.start && g[from].code == ' ') ++from;
    float used = 0.f;
    for (size_t k = from; k < last.end; ++k) used += advance(g[k].code);
    if (used > width) return;
    size_t end = b;
    while (end > before.start && g[end - 1].code == ' ') --end;
    if (end - before.start < 2) return;
    before.end = end;
    last.start = from;
    return;
  }
}

void WrapParagraph(std::string_view p, float width, const std::function<float(char32_t)>& advance,
                   std::vector<std::string_view>& lines) {
  std::vector<Glyph> g = Decode(p);
  std::vector<LineSpan> spans = GreedyLines(g, width, advance);
  KeepTheLastLineCompany(g, width, advance, spans);
  for (const LineSpan& s : spans)
    lines.push_back(p.substr(g[s.start].begin, (s.end > s.start ? g[s.end - 1].end : g[s.start].begin) - g[s.start].begin));
}

}  // namespace

std::vector<std::string_view> WrapText(std::string_view text, float width,
                                       const std::function<float(char32_t)>& advance) {
  std::vector<std::string_view> lines;
  size_t from = 0;
  while (from < text.size() || (from == 0 && text.empty())) {
    size_t feed = text.find('\n', from);
    std::string_view paragraph = text.substr(from, feed == std::string_view::npos ? std::string_view::npos : feed - from);
    while (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (paragraph.empty())
      lines.push_back(paragraph);
    else
      WrapParagraph(paragraph, width, advance, lines);
    if (feed == std::string_view::npos) break;
    from = feed + 1;
  }
  return lines;
}

float SingleLineSize(float size, float naturalWidth, float width, float smallest) {
  if (naturalWidth <= width || naturalWidth <= 0.f || width <= 0.f) return size;
  return std::max(size * width / naturalWidth, std::min(smallest, size));
}

}  // namespace cb
