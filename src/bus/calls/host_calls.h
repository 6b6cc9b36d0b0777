// What the modules ask of the host program. A text too long for a bus item is cut.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

void ShowMessageBox(std::string_view caption, std::string_view text);

// The host's modal box, of type MB_OK, MB_OKCANCEL or MB_YESNO. Returns IDOK, IDCANCEL, IDYES or IDNO; a host that
// does not answer counts as a refusal. Any other type always gives IDOK.
int ShowVXMessageBox(std::string_view caption, std::string_view text, UINT type = MB_OK);

// Tells the host that an order request was handled, and whether the order went out.
bool NotifyOrderFinish(bool sent);

bool IsValidCommandLine();
// The text by which another program recognises this terminal when it wants to hand over an order.
std::string GetCommandLineFeatureString();

bool GetUpdateData(int value);
