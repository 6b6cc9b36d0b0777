#pragma once

#include "controls/button.h"
#include "controls/labels.h"
#include "controls/picture_button.h"
#include "frame/panes/frame_pane.h"

// The line that shows the latest hint. A double click opens the day's history.
class CHintBarChildDlg : public CFramePane {
public:
    // With the time in front; the empty text clears the line.
    void ShowHint(std::string_view text);

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void RecalcLayout() override;

private:
    void CreateToolTip();
    // The line cuts a long hint short; the tip then shows it whole, with its own lines, so that no order number or
    // count of pieces is lost from sight.
    void UpdateToolTip();
    bool IsCut() const;

    CFont m_font;
    CvxButton m_link;
    CxStatic m_line;
    CxButton m_disclaimer;
    CWnd m_toolTip;
    std::string m_wholeHint;  // as shown, with the time, but with its line breaks
};
