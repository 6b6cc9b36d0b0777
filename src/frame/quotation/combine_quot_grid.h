/*
 * Gives the common group grid its combination side: the texts for quoted and unquoted rows, the
 * order entries of the menu, and the answers to double clicks and Enter.
 */
#pragma once

#include "frame/quotation/group_grid.h"

// The quotes of exchange combinations.
class CCombineQuotGrid : public GroupGrid {
public:
    CCombineQuotGrid();

protected:
    QuoteTexts TextsOf(const QuoteRecord& quote) const override;
    QuoteTexts UnquotedTextsOf(std::string_view contract) const override { return UnquotedCombinationTexts(contract); }
    void OfferOrders() override;
    bool OnRowDoubleClicked(const QuotedRow& row, int key) override;
    void OnRowEntered(const QuotedRow& row, bool inView) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
};
