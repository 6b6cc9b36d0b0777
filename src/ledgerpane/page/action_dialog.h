#pragma once

#include "bus/text.h"
#include "controls/window_tools.h"
#include "ledgerpane/page/action_pane.h"

inline constexpr COLORREF kWarningColor = RGB(255, 0, 0);

// A modal dialog whose controls are bound as a pane's are. Esc cancels it, or closes only a list that is open; Enter
// outside a button moves on.
class ActionDialog : public ActionPane {
public:
    ActionDialog(UINT templateId, CWnd* parent) : ActionPane(templateId, parent) {}

    bool PreTranslateMessage(MSG& message) override {
        if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return CxDialog::PreTranslateMessage(message);
        if (const WindowRef list = DroppedComboBox(message.hwnd); list.Handle()) {
            list.SendMessage(WM_KEYDOWN, VK_ESCAPE, message.lParam);
        } else {
            OnCancel();
        }
        return true;
    }

protected:
    void AddLabels(std::initializer_list<int> ids) {
        for (const int id : ids) AddLabel(id);
    }
    static std::string TypedText(const WindowRef& edit) { return std::string(TrimText(edit.GetWindowText())); }
    void AddCancelButton(int id) {
        AddButton(id, [this] { OnCancel(); });
    }

    void OnOK() override { NextDlgCtrl(); }
    void OnCancel() override { EndDialog(IDCANCEL); }
};
