#pragma once

#include <string_view>

#include "bus/records/order_windows.h"
#include "winkit/common_controls.h"
#include "winkit/controls.h"
#include "winkit/dialog.h"
#include "winkit/handles.h"

class SpecialOrderPanel;

// The floating window around a special-order panel, with a strip of options below it. It remembers them, and its place.
class COrderWindowDlg : public CDialog {
public:
    // The window stays hidden. After a failure there is none, and it never opens.
    bool Create(SpecialOrderType type, SpecialOrderPanel& panel, CWnd& mainWindow, std::string_view title);

    SpecialOrderPanel& Panel() { return *m_panel; }
    // From LoadAndShow until it is closed or hidden.
    bool IsShown() const { return m_shown && IsWindow(); }

    void LoadAndShow();
    // Closes it: the panel is reset, the options are stored and the normal order area is enabled again.
    void SaveAndHide();
    // Only hides it, and it no longer counts as open.
    void HideWindow();
    // After an order was sent; true when the window closed.
    bool CloseUnlessKept();

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { SaveAndHide(); }
    void OnSize(UINT type, int width, int height) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    CSize GetFullSize() const;
    void SetTransparency();
    void ApplyDepthQuotation();

    SpecialOrderType m_type = SpecialOrderType::None;
    SpecialOrderPanel* m_panel = nullptr;
    CButton m_keepWindow;
    CButton m_transparent;
    CSliderCtrl m_grade;
    CButton m_depthQuotation;
    IconHandle m_icon;
    bool m_shown = false;
};
