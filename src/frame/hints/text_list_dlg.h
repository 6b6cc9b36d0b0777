#pragma once

#include <span>

#include "controls/dialog.h"
#include "winkit/common_controls.h"

// A modal window that shows lines of text in a list of one column. Esc closes it.
class CTextListDlg : public CxDialog {
public:
    using CxDialog::CxDialog;

    bool PreTranslateMessage(MSG& message) override;

protected:
    void BindList(int id, std::string_view heading, int width);
    void ShowLines(std::span<const std::string> lines);
    // A cell shows a tab as a box, so it gets a blank. The lines keep their tabs in the files.
    static std::string CellText(std::string line);

    CListCtrl m_list;
};
