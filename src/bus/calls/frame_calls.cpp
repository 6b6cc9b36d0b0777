/*
 * Turns the frame's commands into functions. Small values and texts go out as table items, while
 * whole records travel in the result buffer, which serves as input for the setters. Where the bus
 * result is itself the answer, a frame that does not answer cannot be told from one that answers
 * 0.
 */
#include "bus/calls/frame_calls.h"

#include "bus/bus_call.h"
#include "bus/text.h"

void WriteErrorLog(LogType type, std::string_view text) {
    if (text.size() <= kMaxCellText) {
        SendBus(kFrameWindow, "_WriteErrorLog", {type, text});
        return;
    }
    // A bus item holds one cell: the entry keeps what fits, and says so and how long the whole was.
    const std::string note = Format("……（此条日志共%d字节，只记下前面的部分）", static_cast<long long>(text.size()));
    // The note is built first because its length depends on the digits of the size. The text gives
    // up exactly that many bytes, so both together stay within kMaxCellText and the note is never
    // cut off.
    SendBus(kFrameWindow, "_WriteErrorLog", {type, std::string(CutText(text, kMaxCellText - note.size())) + note});
}

void SetHintText(HintType type, std::string_view text, const char* module) {
    SendBus(module ? module : kFrameWindow, "_SetHintText", {type, text});
}

// The receiver fills a table that belongs to this function, passed as the result buffer without a
// size. The lines are copied out because the table's texts go with it.
std::vector<std::string> GetHintText() {
    // A day can have thousands of lines, and a table copies itself at each step.
    constexpr int kHistoryGrowStep = 500;
    ParamTable table = ParamTable::WithGrowStep(kHistoryGrowStep);
    std::vector<std::string> lines;
    if (!SendBus(kFrameWindow, "_GetHintText", {}, {&table})) return lines;
    for (int index = 0; index < table.GetCount(); ++index) lines.emplace_back(table.GetText(index));
    return lines;
}

bool SetFrameScrollInfo(std::string_view text) {
    return SendBus(kFrameWindow, "_SetScrollInfo", {text});
}

std::string GetFrameScrollInfo() {
    char text[kCellSize] = {};
    SendBus(kFrameWindow, "_GetScrollInfo", {}, Into(text));
    return std::string(FieldText(text));
}

SystemConfigParam GetSystemConfigParam() {
    SystemConfigParam settings;
    SendBus(kFrameWindow, "_GetSystemConfigParam", {}, Into(settings));
    return settings;
}

WindowColorRecord GetWindowColor() {
    WindowColorRecord colors;
    SendBus(kFrameWindow, "_GetWindowColor", {}, Into(colors));
    return colors;
}

// The record goes out and comes back in the same buffer, so `settings` may differ after the call
// from what was passed in.
bool SetSystemConfigParam(SystemConfigParam& settings) {
    return SendBus(kFrameWindow, "_SetSystemConfigParam", {}, Into(settings));
}

bool ChangeSystemConfigParam(const std::function<void(SystemConfigParam&)>& change) {
    SystemConfigParam settings;
    // GetSystemConfigParam would not do here: it hides a failed read behind a zeroed record, which
    // would then be written back over the real settings.
    if (!SendBus(kFrameWindow, "_GetSystemConfigParam", {}, Into(settings))) return false;
    change(settings);
    return SetSystemConfigParam(settings);
}

void SendEnableHotKey(bool enable) {
    SendBus(kFrameWindow, "_EnableHotKey", {enable});
}

// The action comes back through the pointer item, not as the bus result. It stays 0 when the call
// fails.
int QueryShortcutKey(std::uint16_t key, ShortcutGroup group) {
    std::int32_t action = 0;
    SendBus(kFrameWindow, "_QueryShortcutKey", {key, group, &action});
    return action;
}

std::string QueryShortcutKeyName(int action, ShortcutGroup group) {
    char name[kCellSize] = {};
    // The cast makes the item a pointer the receiver can write through; as a char pointer the
    // buffer would be taken for a text.
    if (!SendBus(kFrameWindow, "_QueryShortcutKeyName", {action, group, static_cast<void*>(name)})) return {};
    return std::string(FieldText(name));
}

// The bus result decides: on failure the handle is dropped, whatever the buffer holds.
HWND GetMainWndHandle() {
    HWND window = nullptr;
    return SendBus(kFrameWindow, "_GetMainWndHandle", {}, Into(window)) ? window : nullptr;
}

// The bus result is the state, so no answer reads as off. GetShowDeepQuotationState works the same
// way.
bool GetInbuiltOrderState() {
    return SendBus(kFrameWindow, "_GetInbuiltOrderState");
}

void SetInbuildOrderState(bool on) {
    SendBus(kFrameWindow, "_SetInbuildOrderState", {on});
}

bool GetShowDeepQuotationState() {
    return SendBus(kFrameWindow, "_GetShowDeepQuotationState");
}

bool SetShowDeepQuotationState(bool show) {
    return SendBus(kFrameWindow, "_SetShowDeepQuotationState", {show});
}

void EnablePlainticketArea(bool enable) {
    SendBus(kFrameWindow, enable ? "_EnabledPlainticketArea" : "DisabledPlainticketArea");
}

// The bus result is the enum value: 1 is NormalOrderArea and 2 is SpecialOrders. A failed call
// gives 0 and so reads as Other.
CurrentItem GetCurrentItem() {
    return static_cast<CurrentItem>(SendBus(kFrameWindow, "_CheckCurrentItem"));
}

bool SelectMenuItem(std::string_view module) {
    return SendBus(kFrameWindow, "_SelectMenuItem", {module});
}
