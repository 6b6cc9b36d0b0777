#pragma once

// A row of _TableQueryVariety and of _GetContractInfo.
enum class ContractCell {
    Exchange = 0,  // one character
    ExchangeName = 1,
    Code = 2,
    Name = 3,
    Multiplier = 4,
    DeliveryMonth = 7,  // YYMM; VarietyCode and DeliveryMonth together name the contract too
    VarietyCode = 10,
    VarietyName = 11,
    PriceTick = 12,
    Currency = 16,  // empty counts as "1"
};
inline constexpr int kContractCellCount = 18;

// A line of the commodity index query, from field 4.
enum class IndexContractCell {
    Exchange = 0,
    Code = 1,
    Name = 2,
    PriceTick = 3,
};
inline constexpr int kIndexContractCellCount = 4;
