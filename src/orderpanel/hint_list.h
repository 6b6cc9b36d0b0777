#pragma once

#include <span>

#include "bus/records/shortcut_records.h"
#include "controls/grid/grid.h"

// The lines of help in an order panel: three of quantities and one about the focused field, or the variety shortcuts.
class OrderHintList : public CxGrid {
public:
    // A line width of 0 fits the lines to the list.
    bool Create(CWnd& panel, int lineCount, int lineHeight = 18, int lineWidth = 0);

    void ShowHint(std::string_view text, bool clearAll = false);
    // As many as fit above the last line.
    void ShowVarieties(std::span<const VarietyRow> varieties);
    // `closable` is the whole third line.
    void ShowQuantities(std::string_view available, std::string_view openable, std::string_view closable);

protected:
    void OnSize(UINT type, int width, int height) override;

private:
    int LineWidth() const;

    int m_fixedLineWidth = 0;
    void ClearLines(int first, int end);
};
