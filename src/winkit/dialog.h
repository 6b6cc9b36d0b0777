#pragma once

#include "winkit/wnd.h"

// A window made from a dialog template of the resource chain. A top-level dialog opens centred unless OnInitDialog
// moves it. OnSize and OnCommand may run before OnInitDialog has bound the controls.
class CDialog : public CWnd {
public:
    // DoModal's result when the dialog could not be opened.
    static constexpr int kFailed = -1;

    explicit CDialog(CWnd* parent = nullptr);
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(std::string templateName, CWnd* parent = nullptr);

    // Modeless. The short form uses what the constructor was given.
    bool Create();
    bool Create(UINT templateId, CWnd* parent);

    // Blocks the parent's top-level window (without a parent, the active one) and pumps messages until EndDialog.
    int DoModal();
    // Ends DoModal with that result, also from OnInitDialog. A modeless dialog is hidden.
    void EndDialog(int result);

    void NextDlgCtrl() { SendMessage(WM_NEXTDLGCTL, FALSE); }
    void PrevDlgCtrl() { SendMessage(WM_NEXTDLGCTL, TRUE); }
    // Unlike SetFocus, this selects an edit's text.
    void GotoDlgCtrl(const WindowRef& control);

    // Called by whoever shows and hides the dialog as a page: the frame for a module's window, a tab control.
    virtual void OnWindowShow() {}
    virtual void OnWindowHide() {}

    // The system's keyboard handling for dialogs.
    bool PreTranslateMessage(MSG& message) override;

protected:
    // Returns true to let the system put the focus on the first tab stop. If it throws, the dialog does not open.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // Asked on every pass of the modal loop.
    virtual bool ContinueModal();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    bool CreateFromTemplate(HWND parent);
    bool Initialize();

    UINT m_templateId = 0;
    std::string m_templateName;
    CWnd* m_parent;
    bool m_initialized = false;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = kFailed;
};
