#include "bus/text.h"
#include "frame/commands/dispatcher.h"
#include "frame/keys/boss_key.h"
#include "frame/keys/shortcut_library.h"

namespace {

int GiveAction(const BusCall& call) {
    auto* const action = call.Pointer<std::int32_t>(2);
    if (!action) return 0;
    *action = theShortcuts.Action(call.Int(0), static_cast<ShortcutGroup>(call.Int(1)));
    return 1;
}

int GiveKeyName(const BusCall& call) {
    char* const buffer = call.Pointer<char>(2);
    const char* const name = theShortcuts.KeyName(call.Int(0), static_cast<ShortcutGroup>(call.Int(1)));
    if (!buffer || !name) return 0;
    // The buffer comes without a size, so no more of it is written than the name needs.
    CopyFixedText(name, buffer, static_cast<int>(CutText(name, kMaxCellText).size()) + 1);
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
    {"_EnableHotKey", EnableHotKey, 1},
    {"_CallRandomKeyBoard", CallRandomKeyBoard},
};

}  // namespace

CommandTable KeyCommands() {
    return kCommands;
}
