#include "bus/text.h"
#include "bus/window_commands.h"
#include "frame/commands/dispatcher.h"
#include "frame/keys/boss_key.h"
#include "frame/keys/key_dispatch.h"
#include "frame/keys/shortcut_library.h"
#include "frame/router/module_table.h"

namespace {

// The items of a question about a shortcut key: the answer goes where the last one points.
enum ShortcutItem { Key, Group, Answer };

int GiveAction(const BusCall& call) {
    auto* const action = call.Pointer<std::int32_t>(Answer);
    if (!action) return 0;
    *action = theShortcuts.Action(call.Int(Key), static_cast<ShortcutGroup>(call.Int(Group)));
    return 1;
}

int GiveKeyName(const BusCall& call) {
    char* const buffer = call.Pointer<char>(Answer);
    const char* const name = theShortcuts.KeyName(call.Int(Key), static_cast<ShortcutGroup>(call.Int(Group)));
    if (!buffer || !name) return 0;
    // The buffer comes without a size, so no more of it is written than the name needs.
    CopyFixedText(name, buffer, static_cast<int>(CutText(name, kMaxCellText).size()) + 1);
    return 1;
}

KeyMessage ReadKeyMessage(const BusCall& call) {
    using namespace KeyMessageItem;
    return {LOWORD(call.Int(Message)), static_cast<UINT>(call.Int(VirtualKey)),
            static_cast<LPARAM>(ToInt64(call.Text(KeyData))), call.Pointer<HWND__>(Target)};
}

int ReceiveKeyMessage(const BusCall& call) {
    const KeyMessage key = ReadKeyMessage(call);
    if (key.message != WM_SYSKEYDOWN) return DispatchKeyDown(key);
    const auto offer = [&](const ModuleEntry* module) {
        if (!module || !module->IsLoaded()) return;
        module->doDataTransfer(module->busName, call.command, call.table, nullptr, 0, call.error, call.errorSize);
    };
    offer(theModuleTable.MainArea());  // its Alt keys choose the account window's pages
    for (const ModuleEntry& module : theModuleTable.Modules()) offer(&module);
    return 1;
}

int EnableHotKey(const BusCall& call) {
    AllowBossKey(call.Int(0) != 0);
    return 1;
}

int CallRandomKeyBoard(const BusCall& call) {
    return DoDataTransfer(kLogin, call.command, call.table, nullptr, 0, nullptr, 0);
}

constexpr FrameCommand kCommands[] = {
    {"_QueryShortcutKey", GiveAction, 3},
    {"_QueryShortcutKeyName", GiveKeyName, 3},
    {"_ReciveMessage", ReceiveKeyMessage, 3},
    {"_ProcessShortcutKeyMessage", [](const BusCall& call) -> int { return PlaceOneKeyOrder(ReadKeyMessage(call)); },
     4},
    {"_EnableHotKey", EnableHotKey, 1},
    {"_CallRandomKeyBoard", CallRandomKeyBoard},
};

}  // namespace

CommandTable KeyCommands() {
    return kCommands;
}
