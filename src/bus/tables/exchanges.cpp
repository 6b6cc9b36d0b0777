#include "bus/tables/exchanges.h"

#include "bus/codes/trade_codes.h"
#include "bus/tables/table_access.h"
#include "bus/text.h"

namespace {

constexpr auto kExchanges = &GlobalTableSet::exchanges;

const ExchangeRecord* FindExchange(std::string_view code) {
    return FindIn(kExchanges, [&](const ExchangeRecord& record) { return FieldText(record.code) == code; });
}

const ExchangeRecord* FindSeat(std::string_view code, std::string_view seat) {
    return FindIn(kExchanges, [&](const ExchangeRecord& record) {
        return FieldText(record.code) == code && FieldText(record.seat) == seat;
    });
}

// The distinct codes that `codeOf` picks from the rules of an exchange and product kind; it skips a rule with '\0'.
std::string ListRuleCodes(std::string_view exchange, std::string_view productKind, auto codeOf) {
    std::string codes;
    for (const OrderTypeRule& rule : RecordsOf(&GlobalTableSet::orderTypeRules)) {
        if (FieldText(rule.exchange) != exchange || FieldText(rule.productKind) != productKind) continue;
        const char code = codeOf(rule);
        if (code != '\0' && codes.find(code) == std::string::npos) codes += code;
    }
    return codes;
}

}  // namespace

bool AddIndexContract(const IndexContractRecord& record) {
    return AddTo(&GlobalTableSet::indexContracts, record);
}

std::span<const IndexContractRecord> GetIndexContracts() {
    return RecordsOf(&GlobalTableSet::indexContracts);
}

bool AddExchange(const ExchangeRecord& record) {
    return AddTo(kExchanges, record);
}

std::span<const ExchangeRecord> GetExchanges() {
    return RecordsOf(kExchanges);
}

std::string GetExchangeName(std::string_view exchange) {
    const ExchangeRecord* record = FindExchange(exchange);
    return std::string(record ? FieldText(record->name) : "");
}

std::string GetExchangeShortName(std::string_view exchange) {
    const ExchangeRecord* record = FindExchange(exchange);
    return std::string(record ? FieldText(record->shortName) : "");
}

std::span<const ExchangeRecord> ClearExchangeMarks() {
    const std::span<ExchangeRecord> records = RecordsOf(kExchanges);
    for (ExchangeRecord& record : records) record.hasCombinations = false;
    return records;
}

void MarkExchange(std::string_view exchange) {
    for (ExchangeRecord& record : RecordsOf(kExchanges)) {
        if (FieldText(record.code) == exchange) record.hasCombinations = true;
    }
}

bool GetExchangeMark(std::string_view exchange) {
    const ExchangeRecord* record = FindExchange(exchange);
    return record && record->hasCombinations;
}

bool IsMarketOrderSupported(std::string_view exchange, std::string_view seat) {
    const ExchangeRecord* record = FindSeat(exchange, seat);
    return record && record->takesMarketOrders;
}

bool GetExchangeFlagC(std::string_view exchange, std::string_view seat) {
    const ExchangeRecord* record = FindSeat(exchange, seat);
    return record && record->hasCloseToday;
}

bool GetExchangeFlagE(std::string_view seat) {
    const GlobalTableSet* tables = GetGlobalTableSet();
    if (!tables) return false;
    if (seat.empty()) return std::ranges::all_of(tables->exchanges.Records(), &ExchangeRecord::isLinked);
    const ExchangeRecord* record =
        tables->exchanges.Find([&](const ExchangeRecord& candidate) { return FieldText(candidate.seat) == seat; });
    return !record || record->isLinked;
}

bool AddOrderTypeRule(const OrderTypeRule& rule) {
    return AddTo(&GlobalTableSet::orderTypeRules, rule);
}

std::string ListOrderPriceTypes(std::string_view exchange, std::string_view productKind) {
    return ListRuleCodes(exchange, productKind, [](const OrderTypeRule& rule) { return rule.priceType[0]; });
}

std::string ListTimeConditions(std::string_view exchange, std::string_view productKind, char priceType) {
    return ListRuleCodes(exchange, productKind, [&](const OrderTypeRule& rule) {
        return rule.priceType[0] == priceType ? rule.timeCondition[0] : '\0';
    });
}

std::string_view GetDefaultTimeCondition(std::string_view exchange, std::string_view productKind, char priceType) {
    const bool killsRest =
        priceType == OrderPriceType::kMarket.front() &&
        ListTimeConditions(exchange, productKind, priceType).find(Validity::kFillAndKill) != std::string::npos;
    return killsRest ? Validity::kFillAndKill : Validity::kGoodForDay;
}
