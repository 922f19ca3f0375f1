/*
 * Checks that a LogCapture records messages with their level while it exists, and that a later one
 * starts empty.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace cb {

TEST(Log, CaptureRecordsLevelAndTextUntilDestroyed) {
  auto capture = std::make_unique<LogCapture>();
  Log::Warning("RecipeBook is not set or empty!");
  EXPECT_TRUE(capture->Contains(LogLevel::Warning, "RecipeBook is not set or empty!"));
  EXPECT_FALSE(capture->Contains(LogLevel::Error, "RecipeBook"));
  capture.reset();
  LogCapture later;
  Log::Info("after");
  // Exactly one line: the earlier warning is not carried over.
  ASSERT_EQ(later.Lines().size(), 1u);
  EXPECT_EQ(later.Lines()[0].text, "after");
}

}  // namespace cb
