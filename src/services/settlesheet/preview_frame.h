#pragma once

#include <array>

#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "services/settlesheet/view_print_preview.h"

// Both hide or show the terminal's main window, and switch the boss key off or on with it.
void HideMainWindow();
void RestoreMainWindow();

// The window that stands in for the main window while the trader looks at the pages.
class CPreviewFrame : public CxDialog {
public:
    explicit CPreviewFrame(Statement statement);

    // Returns at once. The main window comes back when the trader closes this one.
    void Open();
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void TurnPage(int step);

    const Statement m_statement;
    const PagedStatement m_pages;
    IconHandle m_icon;
    CViewPrintPreview m_view{m_pages};
    std::array<CxButton, 5> m_buttons;
    CxStatic m_pageNumber;
};
