#pragma once

#include <string_view>

#include "bus/records/quote_record.h"
#include "outside/tickerboard.h"

enum class QuoteSource { CurrentContract = 0, SelectedGroup = 1 };
// Who made a contract the current one: the trader in a quotation window, or one of the terminal's own windows.
enum class ContractReport { Pick, Echo };

// What a window implements to hear from the quotation library, on the host's thread. Each returns nonzero for
// "handled". A listener is taken off its lists before it dies.
class QuotationListener {
public:
    // A new quote.
    virtual int OnContractChanged(QuoteSource, const QuoteRecord&) { return 0; }
    virtual int OnQuotationEvent(GroupEvent, GroupType, const GroupSetRecord*) { return 0; }
    // Another contract has become the current one.
    virtual int OnContractQuotation(bool /*isCombination*/, std::string_view /*exchange*/,
                                    std::string_view /*contract*/, ContractReport) {
        return 0;
    }

protected:
    ~QuotationListener() = default;
};

// A listener that is added twice is called twice. All are false without a table set; adding also without memory.

// OnContractChanged with the quotes of the current contract.
bool AddCurrentContractListener(QuotationListener* listener);
bool RemoveCurrentContractListener(QuotationListener* listener);

// OnContractChanged with the quotes of the selected group's visible contracts.
bool AddSelectedGroupListener(QuotationListener* listener);
bool RemoveSelectedGroupListener(QuotationListener* listener);

bool AddQuotationEventListener(QuotationListener* listener);
bool RemoveQuotationEventListener(QuotationListener* listener);

bool AddContractQuotationListener(QuotationListener* listener);
bool RemoveContractQuotationListener(QuotationListener* listener);
