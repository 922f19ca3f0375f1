/*
 * Looks the content up through the running App, asking HasCurrent first so that having no App
 * yields nullptr.
 */
#include "content/content_service.h"

#include "platform/core/app.h"

namespace cb {

ContentService* ContentService::Current() {
  return App::HasCurrent() ? App::Current().Service<ContentService>() : nullptr;
}

}  // namespace cb
