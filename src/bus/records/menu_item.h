#pragma once

// The features that a broker grants or withholds; see QueryAvailableMenuItem.
enum class MenuItem {
    BankTransfer = 1,
    History = 6,  // past deals, deposits and withdrawals
    WithdrawalBooking = 8,
    Fees = 14,
    ProfitLossOrders = 15,
    ConditionOrders = 16,
    BatchOrders = 17,
    SingleLegOrders = 18,
    CombinationOrders = 19,
    QuickOrderTicks = 20,  // quick close, lock and reverse may go beyond the quote
    AlternativeMode = 21,
    AdvancedEdition = 22,  // shows only in the main window's title
    OpenTriggerOrders = 23,
    ExchangeRisk = 24,
};
