// The modules' windows inside the main window, of which one at a time is shown. For the host's thread only.
#pragma once

#include <string>

#include "frame/router/module_table.h"
#include "winkit/wnd.h"

// No module is current afterwards. One whose window cannot be made counts as windowless from then on.
void CreateModuleWindows(CWnd& mainWindow);
void MoveModuleWindows(const CRect& moduleArea, const CRect& bottomStrip);
// `_ShowWindow` or `_HideWindow`, for the bottom strip and the current module.
void SendToShownModules(const char* command);

// A name without a window brings the main-area module. A module that refuses to show gives way to the one before it;
// the pop-up order window does so when it closes, and this call lasts until then.
void SelectModule(const std::string& busName);

// Null when there is none.
const ModuleEntry* CurrentModule();
bool IsCurrentModule(std::string_view busName);
void ForgetCurrentModule();
