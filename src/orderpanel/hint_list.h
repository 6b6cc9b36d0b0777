#pragma once

#include <span>
#include <string>
#include <vector>

#include "bus/records/shortcut_records.h"
#include "controls/grid/grid.h"

// The lines of help in an order panel: three of quantities and one about the focused field, or the variety shortcuts.
class OrderHintList : public CxGrid {
public:
    // A line width of 0 fits the lines to the list.
    bool Create(CWnd& panel, int lineCount, int lineHeight = 18, int lineWidth = 0);

    // A hint wider than the list goes on over the lines below it, so that its end, an order's number for one, is seen.
    void ShowHint(std::string_view text, bool clearAll = false);
    // As many as fit above the last line.
    void ShowVarieties(std::span<const VarietyRow> varieties);
    // `closable` is the whole third line.
    void ShowQuantities(std::string_view available, std::string_view openable, std::string_view closable);

protected:
    void OnSize(UINT type, int width, int height) override;

private:
    int LineWidth() const;
    // The text in pieces that each fit a line, never splitting a character.
    std::vector<std::string> FitToLines(std::string_view text) const;

    int m_fixedLineWidth = 0;
    void ClearLines(int first, int end);

    CFont m_font;         // the lines' own, for measuring
    int m_hintLines = 1;  // that the last hint took
};
