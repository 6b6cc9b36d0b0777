// The investor pages of the futures margin monitoring centre, in a browser window with a thread of its own.
#pragma once

#include <optional>

#include "frame/monitor_center/web_browser.h"
#include "requests/system_requests.h"

// Both are for the host's thread. The first returns at once.
void StartMonitorCenterLogin();
// Closes the browser windows and waits for their threads, which need the communication module until they end.
void EndMonitorCenterLogins();

// What is wrong with the pages' section of Config.ini, whose built-in pages serve in its place; empty when it is sound.
std::string CheckMonitorCenterPages();

// The login page with the key as its form data; without a key, the public home page.
WebPage BuildMonitorCenterRequest(const std::optional<MonitorCenterKey>& key, std::string_view programVersion);
