// What the modules ask of the frame. A text too long for a bus item is cut.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/bus_names.h"
#include "bus/records/frame_settings.h"
#include "bus/records/messages.h"
#include "bus/records/shortcut_records.h"

// Any thread may log. An entry too long for a bus item keeps its start, and says that it was cut and how long it was.
void WriteErrorLog(LogType type, std::string_view text);

void SetHintText(HintType type, std::string_view text, const char* module = kFrameWindow);
// The lines of the day's hint history, each with its line break; none when it cannot be read.
std::vector<std::string> GetHintText();

bool SetFrameScrollInfo(std::string_view text);
std::string GetFrameScrollInfo();

// Both are all zero when the frame does not answer.
SystemConfigParam GetSystemConfigParam();
WindowColorRecord GetWindowColor();
// The boss key comes back as it is in effect, which is the earlier one when another program holds the new one.
bool SetSystemConfigParam(SystemConfigParam& settings);
// Reads the settings afresh, changes them and writes them back. Writes nothing when they cannot be read.
bool ChangeSystemConfigParam(const std::function<void(SystemConfigParam&)>& change);

// Switches the boss key off and on.
void SendEnableHotKey(bool enable);

// The form in which shortcut keys are looked up: the scan code with its flags, from a key message's lParam.
constexpr std::uint16_t ShortcutKeyOf(LPARAM keyData) {
    return HIWORD(keyData);
}
// The action that the key stands for in the group; 0 or less for none.
int QueryShortcutKey(std::uint16_t key, ShortcutGroup group);
// Empty when the action has no key.
std::string QueryShortcutKeyName(int action, ShortcutGroup group);

// Null while the main window is not open.
HWND GetMainWndHandle();

// Whether the normal order area's own order panel is on and enabled.
bool GetInbuiltOrderState();
void SetInbuildOrderState(bool on);
bool GetShowDeepQuotationState();
bool SetShowDeepQuotationState(bool show);
// The normal order area is disabled while a special-order window is open.
void EnablePlainticketArea(bool enable);

// What the main area shows.
enum class CurrentItem { Other, NormalOrderArea, SpecialOrders };
CurrentItem GetCurrentItem();
// Brings a module into the main area; the normal order area unless another is named.
bool SelectMenuItem(std::string_view module = kPlainticket);
