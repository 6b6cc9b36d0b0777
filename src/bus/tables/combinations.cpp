#include "bus/tables/combinations.h"

#include "bus/contracts/combination_code.h"
#include "bus/tables/table_access.h"
#include "bus/text.h"

namespace {

constexpr auto kContracts = &GlobalTableSet::combineContracts;
constexpr auto kPositions = &GlobalTableSet::combinePositions;
constexpr auto kOrders = &GlobalTableSet::combineOrders;

CombineOrderRecord* FindStoredOrder(std::string_view exchange, std::string_view orderingSeat, std::string_view number) {
    return FindIn(kOrders, [&](const CombineOrderRecord& order) {
        return FieldText(order.exchange) == exchange && FieldText(order.orderingSeat) == orderingSeat &&
               FieldText(order.number) == number;
    });
}

}  // namespace

bool AddCombineStrategy(const CombineStrategyRecord& record) {
    return AddTo(&GlobalTableSet::combineStrategies, record);
}

const CombineStrategyRecord* FindCombineStrategy(std::string_view exchange, std::string_view kind,
                                                 std::string_view combineType, std::string_view buySell,
                                                 std::string_view openClose) {
    return FindIn(&GlobalTableSet::combineStrategies, [&](const CombineStrategyRecord& strategy) {
        return FieldText(strategy.exchange) == exchange && FieldText(strategy.kind) == kind &&
               FieldText(strategy.combineType) == combineType && FieldText(strategy.buySell) == buySell &&
               FieldText(strategy.openClose) == openClose;
    });
}

void ClearCombineContracts() {
    ClearTable(kContracts);
}

bool AddCombineContract(const CombineContractRecord& record) {
    return AddTo(kContracts, record);
}

std::optional<CombineContractRecord> FindCombineContract(std::string_view exchange, std::string_view kind,
                                                         std::string_view code) {
    return CopyIfFound(FindIn(kContracts, [&](const CombineContractRecord& contract) {
        return (exchange.empty() || FieldText(contract.exchange) == exchange) &&
               (kind.empty() || FieldText(contract.kind) == kind) && FieldText(contract.code) == code;
    }));
}

std::span<const CombineContractRecord> GetCombineContracts() {
    return RecordsOf(kContracts);
}

std::optional<CombineContractRecord> LookUpCombination(std::string_view exchange, std::string_view code) {
    if (!GetCombineContracts().empty()) return FindCombineContract({}, {}, code);
    const CombineCodeParts parts = ParseCombineCode(code);
    if (parts.leg1.empty() || parts.leg2.empty()) return std::nullopt;
    CombineContractRecord combination;
    CopyText(combination.exchange, exchange);
    CopyText(combination.kind, parts.kind);
    CopyText(combination.code, code);
    CopyText(combination.legs[0], parts.leg1);
    CopyText(combination.legs[1], parts.leg2);
    return combination;
}

void ClearCombinePositions() {
    ClearTable(kPositions);
}

bool AddCombinePosition(const CombinePositionRecord& record) {
    return AddTo(kPositions, record);
}

std::optional<CombinePositionRecord> FindCombinePosition(std::string_view exchange, std::string_view kind,
                                                         std::string_view name, std::string_view tradingCode) {
    return CopyIfFound(FindIn(kPositions, [&](const CombinePositionRecord& position) {
        return FieldText(position.exchange) == exchange && FieldText(position.kind) == kind &&
               FieldText(position.name) == name && FieldText(position.tradingCode) == tradingCode;
    }));
}

std::span<const CombinePositionRecord> GetCombinePositions() {
    return RecordsOf(kPositions);
}

void ClearCombineOrders() {
    ClearTable(kOrders);
}

bool AddCombineOrder(const CombineOrderRecord& record) {
    return AddTo(kOrders, record);
}

bool UpdateCombineOrder(const CombineOrderRecord& record) {
    if (GetCombineOrders().empty()) return AddCombineOrder(record);
    CombineOrderRecord* stored =
        FindStoredOrder(FieldText(record.exchange), FieldText(record.orderingSeat), FieldText(record.number));
    if (stored) *stored = record;
    return stored != nullptr;
}

std::optional<CombineOrderRecord> FindCombineOrder(std::string_view exchange, std::string_view orderingSeat,
                                                   std::string_view number) {
    return CopyIfFound(FindStoredOrder(exchange, orderingSeat, number));
}

std::span<const CombineOrderRecord> GetCombineOrders() {
    return RecordsOf(kOrders);
}
