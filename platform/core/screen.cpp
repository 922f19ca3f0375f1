/*
 * Defines the shared screen values, 1280 by 720 until something writes them.
 */
#include "platform/core/screen.h"

namespace cb {
int Screen::width = 1280;
int Screen::height = 720;
float Screen::dpiScale = 1.f;
}  // namespace cb
