#pragma once

#include "controls/dialog.h"
#include "stopguard/common/field_column.h"

// A child dialog of a panel that holds a column of further fields of the order.
class FieldDialog : public CxDialog {
public:
    explicit FieldDialog(SpecialOrderPanel& panel) : m_panel(panel), m_column(panel) {}

    // Esc is left to the order window.
    bool PreTranslateMessage(MSG& message) override {
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return false;
        return m_column.OnKey(message) || CxDialog::PreTranslateMessage(message);
    }

protected:
    bool OnCommand(UINT, UINT code, HWND control) override {
        m_column.OnNotification(code, control);
        return false;
    }

    SpecialOrderPanel& m_panel;
    FieldColumn m_column;
};
