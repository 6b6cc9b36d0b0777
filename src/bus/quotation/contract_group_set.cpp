#include "bus/quotation/contract_group_set.h"

#include <optional>
#include <ranges>
#include <utility>

#include "bus/contracts/combination_code.h"
#include "bus/text.h"

namespace {

bool IsQuoteOf(const QuoteRecord& quote, std::span<const char> exchange, std::span<const char> contract) {
    return FieldText(quote.exchange) == FieldText(exchange) && FieldText(quote.contract) == FieldText(contract);
}

bool IsOfCurrentContract(const QuoteRecord& quote) {
    char exchange[kCurrentExchangeSize] = {};
    char contract[kCurrentContractSize] = {};
    Tkb_GetCurrentContract(exchange, contract);
    return IsQuoteOf(quote, exchange, contract);
}

bool IsOfVisibleContract(const QuoteRecord& quote) {
    const GroupRecord* group = Tkb_GetSelectContractGroup(Tkb_GetSelectContractGroupType());
    if (!group) return false;
    return std::ranges::any_of(
        group->Contracts() | std::views::drop(std::max(group->firstShown, 0)) |
            std::views::take(ContractWatchSet::kVisibleContracts),
        [&](const GroupContract& entry) { return IsQuoteOf(quote, entry.exchange, entry.contract); });
}

// The contract that a window of the terminal made current last, until the library reports its current contract. The
// set's layout is fixed for its peers, so this is kept beside it in the module that made the set, whose code the two
// virtual operations that use it run.
struct OwnChange {
    std::string exchange;
    std::string contract;
};
std::optional<OwnChange> theOwnChange;

}  // namespace

void ContractWatchSet::OnQuotationUpdate(const QuoteRecord& quote) {
    if (IsOfCurrentContract(quote)) {
        currentContractListeners.Tell(
            [&](QuotationListener& listener) { listener.OnContractChanged(QuoteSource::CurrentContract, quote); });
    }
    if (IsOfVisibleContract(quote)) {
        selectedGroupListeners.Tell(
            [&](QuotationListener& listener) { listener.OnContractChanged(QuoteSource::SelectedGroup, quote); });
    }
}

bool ContractGroupSet::SetCurrentContract(bool isCombination, std::string_view exchange, std::string_view contract) {
    theOwnChange = OwnChange{std::string(exchange), std::string(contract)};
    return Tkb_SetCurrentContract(isCombination, std::string(exchange).c_str(), std::string(contract).c_str());
}

bool ContractGroupSet::IsTradersPick(std::string_view exchange, std::string_view contract) {
    const std::optional<OwnChange> own = std::exchange(theOwnChange, std::nullopt);
    return !own || own->exchange != exchange || own->contract != contract;
}

void ContractGroupSet::NotifyQuotationEvent(GroupEvent event, GroupType type, const GroupSetRecord* groups) const {
    quotationEventListeners.Tell([&](QuotationListener& listener) { listener.OnQuotationEvent(event, type, groups); });
}

void ContractGroupSet::NotifyContractQuotation(std::string_view exchange, std::string_view contract) {
    const ContractReport report = IsTradersPick(exchange, contract) ? ContractReport::Pick : ContractReport::Echo;
    contractQuotationListeners.Tell([&](QuotationListener& listener) {
        listener.OnContractQuotation(IsCombinationCode(contract), exchange, contract, report);
    });
}
