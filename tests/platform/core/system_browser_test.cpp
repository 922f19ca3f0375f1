/*
 * Opens addresses through the system browser call and checks what the launched process received,
 * or that nothing was launched. The fixture points the launcher at a shell that records its
 * arguments in a scratch directory and clears that override afterwards, so the tests can open an
 * address, wait for the launches and then look at the file.
 */
#include "platform/core/system_browser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/core/log.h"
#include "platform/scratch_dir.h"

namespace cb {
namespace {

// Replaces xdg-open with a shell that writes its argument count and first argument to a file.
class SystemBrowserTest : public ::testing::Test {
 protected:
  SystemBrowserTest() {
    // sh takes the word after the script as $0, so the file path lands there and the address,
    // added behind it by the launcher, becomes $1; $# then reads 1.
    SetBrowserCommandForTesting({"/bin/sh", "-c", "printf '%s\\n' \"$#\" \"$1\" > \"$0\"", argvFile.string()});
  }
  ~SystemBrowserTest() override { SetBrowserCommandForTesting({}); }

  test::ScratchDir dir;
  std::filesystem::path argvFile = dir / "argv.txt";
};

TEST_F(SystemBrowserTest, AddressReachesTheLauncherAsOneArgumentUnchanged) {
  const std::string injected = (dir / "injected").string();
  const std::string urls[] = {
      "https://example.com/store?id=1&ref=menu",
      "http://example.com/a b \"quoted\" 'single'; touch " + injected + "; echo",
      "https://example.com/$(touch " + injected + ")`touch " + injected + "`|| true > x",
      "HTTPS://example.com/%20中文",
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    // A file left by the previous address would hide a launch that wrote nothing.
    std::filesystem::remove(argvFile);
    ASSERT_TRUE(OpenInSystemBrowser(url));
    // The shell runs as a separate process, so the file is complete only after this wait.
    WaitForBrowserLaunchesForTesting();
    EXPECT_EQ(test::ReadFileBytes(argvFile), "1\n" + url + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(injected));
  // Every launcher has been reaped: no child is left, finished or not.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(SystemBrowserTest, RejectsAddressesThatAreNotWebPages) {
  const std::string urls[] = {"", "www.example.com", "ftp://example.com", "file:///etc/passwd",
                              "javascript:alert(1)", " https://example.com", "https://example.com/\nrm -rf"};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    LogCapture capture;
    EXPECT_FALSE(OpenInSystemBrowser(url));
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Not opening"));
  }
  // Gives a launcher started by mistake time to write, so that the missing file means none ran.
  WaitForBrowserLaunchesForTesting();
  EXPECT_FALSE(std::filesystem::exists(argvFile));
}

TEST_F(SystemBrowserTest, MissingLauncherIsReportedAsFailure) {
  SetBrowserCommandForTesting({"cb-no-such-browser-launcher"});
  LogCapture capture;
  EXPECT_FALSE(OpenInSystemBrowser("https://example.com"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cb-no-such-browser-launcher"));
}

}  // namespace
}  // namespace cb
