/*
 * Flushes inner_ before persist_ copies the result; an empty persist_ is skipped.
 */
#include "platform/store/persisting_store.h"

namespace cb {

void PersistingStore::Flush() {
  inner_->Flush();
  if (persist_) persist_();
}

}  // namespace cb
