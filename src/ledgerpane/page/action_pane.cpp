#include "ledgerpane/page/action_pane.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/text.h"
#include "ledgerpane/page/page_grid.h"

void ActionPane::UpdateShortcutCaptions() {
    if (!m_shortcutGroup) return;
    for (const auto& [id, shortcut] : m_captionsById) {
        const std::string key = QueryShortcutKeyName(shortcut.number, *m_shortcutGroup);
        if (!key.empty()) SetDlgItemText(id, Format(shortcut.caption, key));
    }
}

bool ActionPane::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && m_shortcutGroup) {
        const int number = QueryShortcutKey(ShortcutKeyOf(message.lParam), *m_shortcutGroup);
        if (const auto found = m_shortcuts.find(number); found != m_shortcuts.end()) {
            // A key that is held down must not send its order again and again.
            if (!(HIWORD(message.lParam) & KF_REPEAT)) found->second();
            return true;
        }
        if (number > 0 && !m_handsOnOtherShortcuts) return true;
    }
    return CxDialog::PreTranslateMessage(message);
}

CxButton& ActionPane::AddButton(int id, Action action, Shortcut shortcut) {
    AddNotification(id, BN_CLICKED, action);
    AddButtonShortcut(id, shortcut, std::move(action));
    return AddControl<CxButton>(id);
}

CQueryButton& ActionPane::AddQueryButton(int id, Action action, Shortcut shortcut) {
    CQueryButton& button = AddControl<CQueryButton>(id);
    button.SetLimit("查询太快了，请稍后再查", GetLoginInfo().MinQueryIntervalMs());
    AddNotification(id, BN_CLICKED, action);
    AddButtonShortcut(id, shortcut, [&button, action = std::move(action)] {
        if (button.CheckInterval()) action();
    });
    return button;
}

CxRadioBox& ActionPane::AddRadio(int id, Action action, bool checked) {
    CheckDlgButton(id, checked);
    AddNotification(id, BN_CLICKED, std::move(action));
    return AddControl<CxRadioBox>(id);
}

CxCheckBox& ActionPane::AddCheckBox(int id, Action action, bool checked) {
    CheckDlgButton(id, checked);
    AddNotification(id, BN_CLICKED, std::move(action));
    return AddControl<CxCheckBox>(id);
}

void ActionPane::AddButtonShortcut(int id, Shortcut shortcut, Action action) {
    if (shortcut.number == 0) return;
    if (shortcut.caption) m_captionsById[id] = shortcut;
    AddShortcut(shortcut.number, [this, id, action = std::move(action)] {
        if (GetDlgItem(id).IsWindowEnabled()) action();
    });
}

bool ActionPane::OnCommand(UINT id, UINT code, HWND control) {
    if (const auto found = m_notifications.find({id, code}); found != m_notifications.end()) {
        if (found->second) found->second();
        return true;
    }
    if (code == kGridDoubleClicked) {
        if (auto* const grid = dynamic_cast<PageGrid*>(FromHandle(GetDlgItem(id).Handle()))) {
            grid->RunDoubleClickAction();
            return true;
        }
    }
    return CxDialog::OnCommand(id, code, control);
}
