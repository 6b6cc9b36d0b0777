#pragma once

#include "controls/colors.h"
#include "winkit/dialog.h"
#include "winkit/gdi.h"

// The base of every module window, pane, page and pop-up. Enter clicks the focused button or moves on, Esc never
// closes, Tab moves between fields, and all other keys go to the focused control.
class CxDialog : public CDialog, public ColoredWindow {
public:
    using CDialog::CDialog;

    void SetBackColor(COLORREF color);
    COLORREF GetBackColor() const { return m_backColor; }

    // A tabbed container calls this with (1, 0) on the page that it brings forward. True when the page acted on it.
    virtual bool OnPageActivate(int /*activate*/, int /*reserved*/) { return false; }

    // Colours the window and everything below it.
    static void ApplyColorScheme(const WindowRef& window, const ControlColorScheme& scheme);

    bool PreTranslateMessage(MSG& message) override;
    void TakeColors(const ControlColorScheme& scheme) override { SetBackColor(scheme.dialogBack); }
    HBRUSH PrepareColors(CDC&, HBRUSH dialogBrush) override { return dialogBrush; }

protected:
    bool OnInitDialog() override;
    // Moves the focus on. A dialog that confirms on Enter overrides it.
    void OnOK() override { NextDlgCtrl(); }
    bool ContinueModal() override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT message) override;

private:
    void OnEnterKey();

    COLORREF m_backColor = kDialogBackColor;
    CBrush m_backBrush;
};
