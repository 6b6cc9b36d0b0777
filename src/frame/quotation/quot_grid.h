#pragma once

#include "bus/records/order_windows.h"
#include "frame/quotation/group_grid.h"

// The quotes of futures contracts and indexes.
class CQuotGrid : public GroupGrid {
public:
    CQuotGrid();

protected:
    QuoteTexts TextsOf(const QuoteRecord& quote) const override;
    QuoteTexts UnquotedTextsOf(std::string_view contract) const override { return UnquotedFuturesTexts(contract); }
    void OfferOrders() override;
    bool OnRowDoubleClicked(const QuotedRow& row, int key) override;
    void OnRowEntered(const QuotedRow& row, bool inView) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void OpenOrderWindowForCursor(OrderWindow window);
};
