#pragma once
// Breaking a label's text into lines that fit a width, for Chinese as well as English: a line may
// break at a space or between two Chinese characters, never just before closing punctuation
// ("。", "，", "！", ")" ...) and never just after opening punctuation ("（", "「" ...). Closing
// punctuation that does not fit takes the character before it to the next line rather than start
// a line alone, and a paragraph's last line is never a single character left over.
#include <functional>
#include <string_view>
#include <vector>

namespace cb {

// `advance` gives a character's width in the same units as `width`; a width of 0 or less breaks
// only at line feeds. Carriage returns are dropped; spaces at a break are left out of both lines.
std::vector<std::string_view> WrapText(std::string_view text, float width,
                                       const std::function<float(char32_t)>& advance);

// The size a one-line text is drawn at so that it fits `width`: `size` when its `naturalWidth` at
// that size fits, smaller in proportion when it does not, never below `smallest`.
float SingleLineSize(float size, float naturalWidth, float width, float smallest);

}  // namespace cb
