// What the global data knows of a contract. An unknown one gives an empty text, 0 or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bus/row_chain.h"

// The contract's one row, read by ContractCell.
RowChain FindContractRow(std::string_view contract);

std::string GetContractExchange(std::string_view contract);
// Both names are cut to 16 bytes.
std::string GetContractExchangeName(std::string_view contract);
std::string GetContractName(std::string_view contract);
std::optional<std::string> GetContractDeliveryMonth(std::string_view contract);
int GetContractMultiplier(std::string_view contract);

struct Variety {
    std::string code;
    std::string name;
};
std::optional<Variety> GetContractVariety(std::string_view contract);
std::string GetContractVarietyName(std::string_view contract);

std::string GetContractCurrencyCode(std::string_view exchange, std::string_view contract);
std::string GetContractCurrencyName(std::string_view exchange, std::string_view contract);

// From the table set's combination contracts; empty or 0 for an unknown one.
std::string GetCombinationExchange(std::string_view code);
std::string GetCombinationExchangeName(std::string_view code);
double GetCombinationPriceTick(std::string_view code);
