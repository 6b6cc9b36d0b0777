#pragma once

#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/label_set.h"

// A module's window that stands in for the normal order area: it has a heading, and a button that leads back.
class CxHeadedDialog : public CxDialog {
protected:
    // For OnInitDialog, after the window's own controls: the captions that are left over are bound here too.
    void BindHeading(int headingId, int backButtonId, int fontWeight = FW_BOLD);
    // A control takes the room between the margins; it need not exist yet.
    void FillWith(WindowRef& control, const CRect& margins);

    bool OnCommand(UINT id, UINT code, HWND control) override;
    // The window must stay in the module area, also where the system's keyboard handling sees Esc.
    void OnCancel() override {}

private:
    CFont m_headingFont;
    CxStatic m_heading;
    CxButton m_backButton;
    LabelSet m_labels;
};
