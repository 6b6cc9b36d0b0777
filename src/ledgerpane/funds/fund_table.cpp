/*
 * Defines which figures the funds table shows, where they stand and how they are written. An
 * entry's place in kFundTable is its place on the screen, and FundValueText turns the cell it
 * names into text by its format.
 */
#include "ledgerpane/funds/fund_table.h"

#include "bus/numbers.h"

namespace {

using enum FundsCell;
using enum FundFormat;

// Any other level, an empty one included, reads as normal.
std::string RiskLevelText(std::string_view level) {
    if (level == "1") return "追加";
    if (level == "2") return "强平";
    if (level == "3") return "穿仓";
    if (level == "4") return "低权";
    return "正常";
}

}  // namespace

// An entry gives label, cell, format and right, in this order, so one that needs a right must name
// its format too. Empty braces leave a gap.
const FundEntry kFundTable[kFundRowCount][kFundEntriesPerRow] = {
    {{"上日结存", PreviousBalance}, {"动态权益", Equity}, {"日初货币质押资金", OpeningPledge}},
    {{"可用资金", Available}, {"货币换入", CurrencyIn, TwoDecimals}, {"货币质押余额", PledgeBalance}},
    {{"普通品种浮动(盯市)盈亏", FloatingProfit},
     {"货币换出", CurrencyOut, TwoDecimals},
     {"特殊品种浮动(盯市)盈亏", SpecialFloatingProfit}},
    {{"普通品种平仓盈亏", CloseProfit}, {"当日出入金", NetDeposit}, {"特殊品种平仓盈亏", SpecialCloseProfit}},
    {{"普通品种买冻结", BuyFrozen}, {"信用金额", Credit}, {"特殊品种买冻结", SpecialBuyFrozen}},
    {{"普通品种卖冻结", SellFrozen}, {"风险级别", RiskLevel, RiskWord}, {"特殊品种卖冻结", SpecialSellFrozen}},
    {{"普通品种冻结金额", Frozen}, {"公司风险度", BrokerRisk, Percent}, {"特殊品种冻结金额", SpecialFrozen}},
    {{"普通品种买保证金", BuyMargin},
     {"交易所风险度", ExchangeRisk, Percent, MenuItem::ExchangeRisk},
     {"特殊品种买保证金", SpecialBuyMargin}},
    {{"普通品种卖保证金", SellMargin}, {}, {"特殊品种卖保证金", SpecialSellMargin}},
    {{"普通品种保证金", Margin}, {}, {"特殊品种保证金", SpecialMargin}},
    {{"普通品种手续费", Fee, AsReceived, MenuItem::Fees},
     {},
     {"特殊品种手续费", SpecialFee, AsReceived, MenuItem::Fees}},
    {{"普通品种冻结手续费", FrozenFee, AsReceived, MenuItem::Fees},
     {},
     {"特殊品种冻结手续费", SpecialFrozenFee, AsReceived, MenuItem::Fees}},
};

std::string FundValueText(const FundEntry& entry, const FundsRow& funds) {
    switch (entry.format) {
        case TwoDecimals: return FormatTwoDecimals(funds.Double(entry.cell));
        // The server sends a fraction: 0.853 is shown as 85.30%.
        case Percent: return Format("%.2f%%", funds.Double(entry.cell) * 100);
        case RiskWord: return RiskLevelText(funds[entry.cell]);
        // The text is passed on as it came, with no rounding.
        default: return std::string(funds[entry.cell]);
    }
}
