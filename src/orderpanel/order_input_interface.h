#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/records/order_input_record.h"
#include "bus/records/order_windows.h"
#include "bus/records/quote_record.h"
#include "bus/records/shortcut_records.h"
#include "controls/dialog.h"
#include "orderpanel/rules/contract_list.h"
#include "orderpanel/rules/hedge_choices.h"

// Empty when there is no quote.
struct QuotePrices {
    std::string last;
    std::string bid;
    std::string ask;
};

// All that an order input and a depth quotation know of the panel that holds them.
class CvxOrderInputInterface : public CxDialog {
public:
    using CxDialog::CxDialog;

    // Whose locks and follow-price flag in the order settings apply.
    virtual OrderWindow GetOrderWindow() const = 0;

    virtual std::vector<ContractListRow> GetContractList() = 0;
    virtual std::vector<TradingCodeRow> GetTradingCodeList(std::string_view exchange) = 0;
    virtual std::vector<VarietyRow> GetVarietyList() = 0;
    virtual std::optional<ShortcutRecord> GetOrderInputShortcut(std::string_view contract) = 0;
    virtual QuotePrices GetQuotePrices(std::string_view exchange, std::string_view contract) = 0;

    virtual void SetOrderInput(const OrderInputRecord& order) = 0;
    virtual void ShowHint(std::string_view text, bool clearAll = false) = 0;
    virtual void ShowVarietyHints() = 0;

    // Both are empty when the contract was cleared.
    virtual int OnContractChanged(std::string_view exchange, std::string_view contract) = 0;
    // A field gained or lost the focus. Null: what was looked up for the input is out of date.
    virtual void OnOrderInputChanged(const OrderInputRecord* order) = 0;
    virtual void OnDirectionChanged(std::string_view buySell) = 0;
    // Enter was pressed in the last field.
    virtual void OnInputComplete() = 0;
    virtual void OnQuotationUpdate(const QuoteRecord& quote) = 0;
    virtual void OnContractFocus() {}
    virtual void OnContractCommitted() {}
    virtual void OnFieldFocusLost() {}
};
