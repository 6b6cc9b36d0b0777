#pragma once

// The funds of one currency: a line of the funds query from field 5 (field 4 is the currency), and so the texts of one
// row of the funds block. The Special... cells repeat the figures for the varieties that are margined apart.
enum class FundsCell {
    Equity = 0,
    BrokerRisk = 1,  // a fraction, as is ExchangeRisk: 0.853 is 85.3 %
    ExchangeRisk = 2,
    RiskLevel = 3,  // "1" to "4"; anything else is normal
    Credit = 4,
    PreviousBalance = 5,
    NetDeposit = 6,
    Available = 7,
    CloseProfit = 8,
    FloatingProfit = 9,
    BuyMargin = 10,
    SellMargin = 11,
    Margin = 12,
    Fee = 13,
    FrozenFee = 14,
    BuyFrozen = 15,
    SellFrozen = 16,
    Frozen = 17,
    OpeningPledge = 22,
    CurrencyIn = 23,
    CurrencyOut = 24,
    PledgeBalance = 25,
    SpecialCloseProfit = 26,
    SpecialFloatingProfit = 27,
    SpecialBuyMargin = 28,
    SpecialSellMargin = 29,
    SpecialMargin = 30,
    SpecialFee = 31,
    SpecialFrozenFee = 32,
    SpecialBuyFrozen = 33,
    SpecialSellFrozen = 34,
    SpecialFrozen = 35,
};
inline constexpr int kFundsCellCount = 36;

// The reply to the withdrawable funds query, from field 5.
enum class WithdrawableCell {
    Amount = 0,
    Currency = 1,
};
inline constexpr int kWithdrawableCellCount = 11;

// A row of _TableQueryHisMoney: one deposit or withdrawal.
enum class HistoryMoneyCell {
    Date = 0,
    SerialNumber = 1,
    Direction = 2,  // "0" withdrawal, "1" deposit
    FundType = 3,
    Amount = 4,
    Currency = 5,
};
inline constexpr int kHistoryMoneyCellCount = 10;
