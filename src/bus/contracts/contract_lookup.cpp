/*
 * Answers single questions about a contract or combination from the global tables. Contract
 * questions mostly go through FindContractRow, which insists on an exact code; currency has its
 * own query because the exchange can narrow it, and combinations come from a separate table.
 * Nothing is kept between calls, so a caller that needs several cells of one contract does better
 * to take the row once and read them from it.
 */
#include "bus/contracts/contract_lookup.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"

namespace {

constexpr std::size_t kMaxNameBytes = 16;

// Returns its own copy of the text, so the result outlives the row, which goes away with this
// call.
std::string CellOf(std::string_view contract, ContractCell cell, std::size_t maxBytes = kMaxCellText) {
    const RowChain row = FindContractRow(contract);
    return std::string(row ? CutText((*row)[cell], maxBytes) : "");
}

// Nothing means that no contract was found; an empty text means that it was found with a blank
// currency cell. GetContractCurrencyName depends on this difference.
std::optional<std::string> CurrencyOf(std::string_view exchange, std::string_view contract) {
    const RowChain rows = contract.empty() ? RowChain() : GetContractInfo({}, contract, exchange);
    if (!rows) return std::nullopt;
    return std::string(TrimText((*rows)[ContractCell::Currency]));
}

// An empty record stands in for an unknown combination, so the callers can read a field without a
// check of their own.
CombineContractRecord CombinationOrEmpty(std::string_view code) {
    return FindCombineContract({}, {}, code).value_or(CombineContractRecord());
}

}  // namespace

RowChain FindContractRow(std::string_view contract) {
    if (contract.empty()) return {};  // an empty key would fetch every contract
    RowChain rows = GetContractInfo({}, contract);
    for (const RowBlock& row : rows) {
        // The reply can hold more rows than the one asked for. Callers read the head of the chain,
        // so a match among several rows is copied out alone; a single row is handed over without a
        // copy.
        if (row[ContractCell::Code] == contract) return rows->next ? RowChain::CopyOf(row) : std::move(rows);
    }
    return {};
}

std::string GetContractExchange(std::string_view contract) {
    return CellOf(contract, ContractCell::Exchange, 1);
}

std::string GetContractExchangeName(std::string_view contract) {
    return CellOf(contract, ContractCell::ExchangeName, kMaxNameBytes);
}

std::string GetContractName(std::string_view contract) {
    return CellOf(contract, ContractCell::Name, kMaxNameBytes);
}

// Nothing means an unknown contract, while a known one with a blank cell gives an empty text.
std::optional<std::string> GetContractDeliveryMonth(std::string_view contract) {
    const RowChain row = FindContractRow(contract);
    if (!row) return std::nullopt;
    return std::string((*row)[ContractCell::DeliveryMonth]);
}

// An unknown contract gives 0, so check the result before dividing by it.
int GetContractMultiplier(std::string_view contract) {
    return ToInt(CellOf(contract, ContractCell::Multiplier));
}

std::optional<Variety> GetContractVariety(std::string_view contract) {
    const RowChain row = FindContractRow(contract);
    if (!row) return std::nullopt;
    return Variety{std::string((*row)[ContractCell::VarietyCode]), std::string((*row)[ContractCell::VarietyName])};
}

std::string GetContractVarietyName(std::string_view contract) {
    return CellOf(contract, ContractCell::VarietyName);
}

std::string GetContractCurrencyCode(std::string_view exchange, std::string_view contract) {
    return CurrencyOf(exchange, contract).value_or("");
}

std::string GetContractCurrencyName(std::string_view exchange, std::string_view contract) {
    const std::optional<std::string> currency = CurrencyOf(exchange, contract);
    // A blank currency of a known contract becomes renminbi in GetCurrencyName. An unknown
    // contract must not get that far, or it would be shown as renminbi too.
    return currency ? GetCurrencyName(*currency) : "";
}

std::string GetCombinationExchange(std::string_view code) {
    return std::string(FieldText(CombinationOrEmpty(code).exchange));
}

std::string GetCombinationExchangeName(std::string_view code) {
    const std::string exchange = GetCombinationExchange(code);
    return exchange.empty() ? "" : GetExchangeName(exchange);
}

double GetCombinationPriceTick(std::string_view code) {
    return CombinationOrEmpty(code).priceTick;
}
