// Web addresses open in a new tab of the browser the game runs in.
#include <emscripten.h>

#include "platform/core/log.h"
#include "platform/core/system_browser.h"

namespace cb {

bool OpenInSystemBrowser(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    Log::Warning("browser: not a web address: " + url);
    return false;
  }
  // noopener: the opened page gets no handle on the game's page.
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  return true;
}

}  // namespace cb
