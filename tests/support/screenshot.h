#pragma once

#include <windows.h>

#include <string>

// Saves what the screen shows at the window's place (the whole screen for null) as <name>.png in the build folder's
// screenshots. The window may be another program's; let it paint first. Returns the file's path.
std::string SaveScreenshot(HWND window, const std::string& name);
