#pragma once

#include <optional>

#include "bus/quotation/quotation_listener.h"
#include "controls/grid/config_grid.h"
#include "frame/quotation/quote_texts.h"
#include "frame/quotation/quoted_row.h"

// A row was dragged onto another: the notification's `row` is the target, its `column` the dragged row.
inline constexpr GridEvent kRowDropped{0x8000};

// What the two quotation grids share. The fixed first row shows the current contract, the others the selected group,
// whose order the trader changes by dragging rows.
class GroupGrid : public CxConfigGrid, public QuotationListener {
public:
    static constexpr int kCurrentRow = 0;
    static constexpr int kFirstGroupRow = 1;

    ~GroupGrid() override;

    GroupType Type() const { return m_kind.type; }
    void CreateGrid(CWnd* parent);
    void FillGroupRows(const GroupSetRecord& groups);
    // The library sends quotes only for the rows from the top one down, so it has to hear where that is.
    void FollowTopRow();
    void EmphasizeCurrentRow();

    // Nothing without a cursor.
    std::optional<QuotedRow> ReadCursorRow();

    int OnContractChanged(QuoteSource source, const QuoteRecord& quote) override;
    int OnContractQuotation(bool isCombination, std::string_view exchange, std::string_view contract,
                            ContractReport report) override;
    bool PreTranslateMessage(MSG& message) override;

protected:
    struct Kind {
        GroupType type;
        const char* gridName;
        UINT controlId;
        UINT deleteCommand;
        UINT chooseCommand;
        struct {
            int contract, last, bid, ask, upperLimit, lowerLimit;
        } keys;
    };
    explicit GroupGrid(const Kind& kind) : m_kind(kind) {}

    virtual QuoteTexts TextsOf(const QuoteRecord& quote) const = 0;
    virtual QuoteTexts UnquotedTextsOf(std::string_view contract) const = 0;
    // The menu's order entries and the hover tip.
    virtual void OfferOrders() = 0;
    // False keeps the click from the grid's own handling.
    virtual bool OnRowDoubleClicked(const QuotedRow& row, int key) = 0;
    virtual void OnRowEntered(const QuotedRow& row, bool inView) = 0;

    // Another contract never keeps the prices of the one before.
    void ShowAsCurrent(std::string_view contract);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    // The menu's order entries act on the cursor row, so the clicked row becomes it first.
    void OnRButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;

private:
    struct RowDrag {
        int row;
        int pressY;
        std::optional<int> bandY;  // set once the pointer has moved far enough
    };

    bool IsOwnKind(bool isCombination) const { return isCombination == (Type() == GroupType::Combinations); }
    std::string_view ContractOf(int row) const { return PeekCellText(row, m_kind.keys.contract); }
    QuotedRow ReadRow(int row) const;
    void SetRowTexts(int row, const QuoteTexts& texts);
    bool ShowsAlready(int row, const QuoteTexts& texts) const;
    void UpdateRow(int row, const QuoteTexts& texts);
    void LoadQuote(int row);
    void LoadShownQuotes();
    void DeleteCursorContract();

    int GroupRowAt(CPoint point) const;
    void InvertBand(int y);
    void EndDrag();

    const Kind m_kind;
    std::optional<RowDrag> m_drag;
};
