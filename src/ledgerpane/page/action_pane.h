#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "bus/records/shortcut_records.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "controls/query_button.h"

// A button's shortcut: its number in the pane's group, and the button's caption with "%s" for the key's name.
struct Shortcut {
    int number = 0;
    const char* caption = nullptr;
};

// A child dialog whose controls and shortcut keys run actions. The Add... functions are for OnInitDialog: they bind the
// template's control to an object that the pane owns.
class ActionPane : public CxDialog {
public:
    using Action = std::function<void()>;

    explicit ActionPane(ShortcutGroup shortcuts) : m_shortcutGroup(shortcuts) {}

    // A button whose shortcut has no key keeps its caption.
    virtual void UpdateShortcutCaptions();
    bool PreTranslateMessage(MSG& message) override;

protected:
    // For a dialog, which has no shortcuts.
    ActionPane(UINT templateId, CWnd* parent) : CxDialog(templateId, parent) {}

    // A key of the pane's group that it has no action for is used up all the same, unless the pane hands it on.
    void HandOnOtherShortcuts() { m_handsOnOtherShortcuts = true; }

    // While the button is disabled, its shortcut does nothing.
    CxButton& AddButton(int id, Action action, Shortcut shortcut = {});
    // Button and shortcut refuse a query that comes sooner than the broker allows.
    CQueryButton& AddQueryButton(int id, Action action, Shortcut shortcut = {});
    CxRadioBox& AddRadio(int id, Action action, bool checked = false);
    CxCheckBox& AddCheckBox(int id, Action action, bool checked = false);
    CxStatic& AddLabel(int id) { return AddControl<CxStatic>(id); }
    // A shortcut without a button.
    void AddShortcut(int number, Action action) { m_shortcuts[number] = std::move(action); }
    // For any other notification, such as a combo box's CBN_SELCHANGE.
    void AddNotification(int id, UINT code, Action action) { m_notifications[{id, code}] = std::move(action); }

    template <class Control>
    Control& AddControl(int id) {
        auto control = std::make_unique<Control>();
        BindControl(id, *control);
        return static_cast<Control&>(*m_controls.emplace_back(std::move(control)));
    }

    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void AddButtonShortcut(int id, Shortcut shortcut, Action action);

    std::optional<ShortcutGroup> m_shortcutGroup;
    bool m_handsOnOtherShortcuts = false;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    std::map<std::pair<int, UINT>, Action> m_notifications;
    std::map<int, Action> m_shortcuts;
    std::map<int, Shortcut> m_captionsById;
};
