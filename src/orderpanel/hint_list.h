#pragma once

#include <span>
#include <string>
#include <vector>

#include "bus/records/shortcut_records.h"
#include "controls/grid/grid.h"

// The lines of help in an order panel: three of quantities and one about the focused field, or the variety shortcuts.
// Each line remembers what wrote it, and what clears clears only its own lines: a quantity reply that comes after an
// order's result leaves the result whole.
class OrderHintList : public CxGrid {
public:
    // A line width of 0 fits the lines to the list.
    bool Create(CWnd& panel, int lineCount, int lineHeight = 18, int lineWidth = 0);

    // A hint wider than the list goes on over the lines below it, so that its end, an order's number for one, is seen.
    void ShowHint(std::string_view text, bool clearAll = false);
    // As many as fit above the last line, over every line above it: the trader is choosing a contract.
    void ShowVarieties(std::span<const VarietyRow> varieties);
    // `closable` is the whole third line. Covers the top of the varieties, whose rest is then cleared, but no hint.
    void ShowQuantities(std::string_view available, std::string_view openable, std::string_view closable);

protected:
    void OnSize(UINT type, int width, int height) override;

private:
    int LineWidth() const;
    // The text in pieces that each fit a line, never splitting a character.
    std::vector<std::string> FitToLines(std::string_view text) const;

    enum class Writer { None, Quantities, Hint, Varieties };
    void SetLine(int line, std::string_view text, Writer writer);
    void ClearLines(int first, int end);
    // Only the lines that `writer` wrote.
    void ClearLinesOf(Writer writer);

    int m_fixedLineWidth = 0;
    CFont m_font;                   // the lines' own, for measuring
    std::vector<Writer> m_writers;  // of each line
};
