/*
 * Start launches a routine that waits out destroyTime, then removes the whole object, not just
 * this component.
 */
#include "game/presentation/destroy_after_time.h"

#include "platform/core/app.h"

namespace cb {

void DestroyAfterTime::OnStart() { StartRoutine(RemoveLater(destroyTime)); }

Routine DestroyAfterTime::RemoveLater(float seconds) {
  co_await Seconds(seconds);
  Remove(gameObject());
}

}  // namespace cb
