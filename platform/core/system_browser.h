#pragma once
// Opens a web address in the desktop's browser through xdg-open, without a shell and without
// waiting for it.
#include <string>
#include <vector>

namespace cb {

// False, with a warning, for an address that is not http:// or https:// or that the launcher
// could not be started for.
bool OpenInSystemBrowser(const std::string& url);

// Tests run another program instead: `command` is the program and the arguments put before the
// address. Empty restores xdg-open.
void SetBrowserCommandForTesting(std::vector<std::string> command);
// Blocks until every launched program has ended.
void WaitForBrowserLaunchesForTesting();

}  // namespace cb
