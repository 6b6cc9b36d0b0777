#pragma once

#include "orderpanel/order_input_interface.h"
#include "stopguard/quote_board/board_rules.h"
#include "stopguard/quote_board/label_panel.h"

// Sent to the board's parent with WM_NOTIFY.
struct QuoteClickInfo : NMHDR {
    static constexpr UINT kCode = 1;

    const QuoteRecord& quote;
    BoardProposal proposal;
};

// Five levels and the day's values of a contract or a combination. A click on a price or a running total proposes the
// order that would trade with it. Without a quotation service it polls the gateway.
class CxQuotationLabelPanel : public CxLabelPanel {
public:
    CxQuotationLabelPanel(CvxOrderInputInterface& panel, bool isCombination)
        : m_panel(panel), m_isCombination(isCombination) {}

    bool Create(CPoint at);
    // Clears the board, and fills it at once from the gateway.
    void SetContract(std::string_view contract);
    // The quote goes on to the panel's OnQuotationUpdate. False for that of another contract, which is ignored.
    bool ShowQuote(const QuoteRecord& quote);
    // Nothing until the contract's first quote.
    const std::optional<QuoteDisplayRecord>& Shown() const { return m_shown; }

protected:
    void Draw(CDC& dc) override;
    void OnTimer(UINT_PTR id) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void AddCells();
    void Refresh();

    CvxOrderInputInterface& m_panel;
    const bool m_isCombination;
    CFont m_font;
    CFont m_boldFont;
    CFont m_headerFont;
    std::string m_contract;
    std::optional<QuoteDisplayRecord> m_shown;
};
