#pragma once

#include "stopguard/common/attribute_dialog.h"
#include "stopguard/common/special_order_panel.h"
#include "stopguard/quote_board/quotation_label_panel.h"

// What the single-leg and the combination panel share: a quotation board at the left, and the exchange's own order
// attributes below the input.
class ExchangeOrderPanel : public SpecialOrderPanel {
public:
    using SpecialOrderPanel::SpecialOrderPanel;

    int OnContractChanged(std::string_view exchange, std::string_view contract) override;
    int OnContractChanged(QuoteSource, const QuoteRecord& quote) override { return m_board.ShowQuote(quote); }
    void OnDirectionChanged(std::string_view buySell) override { Attributes().ShowDirection(buySell); }
    void OnInputComplete() override { Attributes().FocusFirstField(); }
    bool PreTranslateMessage(MSG& message) override;

protected:
    virtual AttributeDialog& Attributes() = 0;
    // Puts the order that a click on the board proposes into the input.
    virtual void TakeProposal(OrderInputRecord order, const QuoteRecord&) { m_input.SetOrderInput(order); }

    // For OnInitDialog: creates the board and the attributes, places everything and sizes the panel.
    void CreateParts(UINT attributeDialog);
    bool OnNotify(NMHDR& header, LRESULT& result) override;

    CxQuotationLabelPanel m_board{*this, GetOrderWindow() == OrderWindow::Combination};
};
