#include "bus/contracts/trading_codes.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/wire_line.h"

std::string TradingCode::Item() const {
    return Format("%s|%s|%s|", seat, code, exchange);
}

TradingCode TradingCode::Parse(std::string_view item) {
    const auto field = [item](int number) { return std::string(TrimText(GetLineField(item, number))); };
    return {field(1), field(2), field(3)};
}

TradingCodeList ListTradingCodes(std::string_view contract) {
    constexpr std::size_t kMaxSeatBytes = 29;

    TradingCodeList list;
    const std::string exchange = GetContractExchange(contract);
    if (exchange.empty()) return list;
    for (const RowBlock& row : GetJYBMInfo()) {
        if (row[TradingCodeCell::Exchange] != exchange) continue;
        if (row[TradingCodeCell::IsDefault] == Flag::kYes) list.defaultIndex = static_cast<int>(list.codes.size());
        list.codes.push_back({std::string(CutText(row[TradingCodeCell::Seat], kMaxSeatBytes)),
                              std::string(row[TradingCodeCell::Code]), exchange});
    }
    if (list.defaultIndex < 0) list.defaultIndex = static_cast<int>(list.codes.size()) - 1;
    return list;
}

std::optional<TradingCode> GetDefaultTradingCode(std::string_view contract) {
    const TradingCodeList list = ListTradingCodes(contract);
    if (list.codes.empty()) return std::nullopt;
    return list.codes[list.defaultIndex];
}

std::string GetDefaultTradingCodeItem(std::string_view contract) {
    const std::optional<TradingCode> code = GetDefaultTradingCode(contract);
    return code ? code->Item() : "";
}

std::optional<TradingCode> GetExchangeAndSeat(std::string_view contract, std::string_view tradingCode) {
    for (const TradingCode& candidate : ListTradingCodes(contract).codes) {
        if (candidate.code == tradingCode) return candidate;
    }
    return std::nullopt;
}
