#pragma once

#include "controls/grid/grid_cell.h"
#include "winkit/controls.h"
#include "winkit/gdi.h"

// The editor over an edit cell. It ends once, reports that to the grid, and deletes itself with its window.
class CxGridInplaceEdit : public CEdit {
public:
    static constexpr UINT kControlId = 4097;

    // Opens an editor with the focus and all its text selected; null when there can be no window.
    static CxGridInplaceEdit* Open(CWnd& grid, const CRect& cell, DWORD styles, const LOGFONTA& font, int row,
                                   GridKey key, std::string_view text);

    // In bytes; 0 for none.
    void SetLimit(int limit);
    int Row() const { return m_row; }
    GridKey Key() const { return m_key; }
    void SetRow(int row) { m_row = row; }

    void EndEdit();
    // Closes without a report, for a cell that no longer exists.
    void Discard();

    bool PreTranslateMessage(MSG& message) override;

protected:
    void OnChar(UINT character) override;
    void OnKillFocus(HWND next) override;
    void PostNcDestroy() override {
        if (m_ownsItself) delete this;
    }

private:
    CxGridInplaceEdit(const LOGFONTA& font, int row, GridKey key) : m_font(font), m_row(row), m_key(key) {}

    CFont m_font;
    int m_row;
    GridKey m_key;
    int m_limit = 0;
    int m_endKey = 0;
    bool m_ended = false;
    // Not while a failing creation destroys the window.
    bool m_ownsItself = false;
};
