#include "frame/keys/key_dispatch.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/fields/field_pack.h"
#include "frame/keys/one_key_match.h"
#include "frame/keys/shortcut_actions.h"
#include "frame/keys/shortcut_library.h"
#include "frame/main_window/frame_popup_dlg.h"
#include "frame/main_window/module_area.h"

namespace {

// A special-order window, the login's keyboard or an editor in the account window has a use of its own for digits.
bool AreKeysTakenElsewhere() {
    return static_cast<int>(GetPopupWindowType()) > 0 || SendBus(kLogin, "_QueryChecked") ||
           SendBus(kLedgerpane, "_QueryChecked");
}

std::optional<ReverseModifier> HeldModifier() {
    if (IsKeyDown(VK_CONTROL)) return ReverseModifier::Control;
    if (IsKeyDown(VK_LWIN) || IsKeyDown(VK_RWIN)) return ReverseModifier::Windows;
    return std::nullopt;
}

}  // namespace

bool PlaceOneKeyOrder(const KeyMessage& key) {
    if (key.message != WM_KEYDOWN || !theFrameWindow || !IsCurrentModule(kPlainticket)) return false;
    if (!key.target || WindowRef(key.target).TopLevelWindow().Handle() != theFrameWindow->Handle()) return false;

    const OrderConfigParam settings = GetOrderConfigParam();
    if (!settings.alternativeMode || !theSettings.showQuotation || AreKeysTakenElsewhere()) return false;
    const std::optional<OneKeyPress> press = MatchOneKeyOrderKey(key.virtualKey, HeldModifier(), settings);
    // One press is one order, however long the key is held and whatever the host passes on.
    const bool isRepeat = HIWORD(key.keyData) & KF_REPEAT;
    if (press && !isRepeat) theFrameWindow->OneKeyOrder(press->character, press->reverse);
    return press.has_value();
}

bool DispatchKeyDown(const KeyMessage& key) {
    if (key.message != WM_KEYDOWN || SendBus(kLockConsole, "_QueryLockConsole") || !GetMainWndHandle()) return false;
    if (PlaceOneKeyOrder(key)) return true;

    const int shortcut = ShortcutKeyOf(key.keyData);
    if (const int action = theShortcuts.Action(shortcut, ShortcutGroup::Global)) {
        RunGlobalAction(action);
        return true;
    }
    const int action = IsCurrentModule(kPlainticket) ? theShortcuts.Action(shortcut, ShortcutGroup::OrderInput) : 0;
    if (action) RunOrderInputAction(action);
    return action != 0;
}

void RunShortcutSetup() {
    FieldPack contracts;
    for (const RowBlock& row : GetContractInfo()) {
        ChordmapContract contract;
        CopyText(contract.exchange, row[ContractCell::Exchange]);
        CopyText(contract.variety, row[ContractCell::VarietyCode]);
        CopyText(contract.varietyName, row[ContractCell::VarietyName]);
        contracts.Add(contract);
    }
    if (theShortcuts.RunSetup(&contracts)) SendBus(kLedgerpane, "_OnShortcutKeyChange");
}
