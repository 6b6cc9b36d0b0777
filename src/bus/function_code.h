/*
 * Names the numbers that requests carry on the wire, so a value may not change unless the server's
 * does. The groups follow subject and not number, and their numbers interleave, so test for single
 * codes and not for ranges. As a BusItem a code travels as its decimal text: Login becomes "5001".
 */
#pragma once

// The server functions. A request line carries its code in field 4, a portal line in field 2.
enum class FunctionCode {
    // Connection
    NextRecord = 0,  // the next line of a multi-record reply
    // The entry above is 0, so a value-initialized FunctionCode{} means NextRecord and not "no
    // function".
    Login = 5001,
    TradeCentreCode = 5129,
    QuoteServerList = 5451,
    Logout = 5461,
    PortalParams = 9000,
    TradeCentreList = 9052,
    PortalPing = 9099,

    // Orders
    QueryOrders = 5009,
    QueryOrderState = 5010,
    SendOrder = 5011,
    CancelOrder = 5012,

    // Account
    QueryDeals = 5003,
    QueryPositions = 5004,
    QueryDepositsWithdrawals = 5006,
    QueryFunds = 5102,
    QueryWithdrawableFunds = 5402,
    QueryHistoryDeals = 5403,

    // Lots, rates and prices
    QueryBuySellCloseLots = 5123,
    QueryOpenLots = 5304,
    QueryCloseLots = 5468,
    QueryFeeRates = 5016,
    QueryFeeRatesEx = 5116,
    QueryQuote = 5007,
    QueryLastPrices = 5128,
    SubscribeQuotes = 5450,

    // Pre-orders
    ModifyPreOrder = 5460,
    PlacePreOrder = 5464,
    QueryPreOrders = 5465,
    DeletePreOrder = 5466,
    SendPreOrder = 5467,

    // Profit/loss orders
    PlaceProfitLossOrder = 5473,
    QueryProfitLossOrders = 5474,
    ModifyProfitLossOrder = 5475,
    DeleteProfitLossOrder = 5476,

    // Condition orders
    SendConditionOrder = 5477,
    QueryConditionOrders = 5478,
    ModifyConditionOrder = 5479,
    DropConditionOrder = 5480,
    SetConditionOrderState = 5481,
    AnswerConditionConfirm = 5482,
    AnswerConditionChoice = 5483,

    // Combinations
    SendCombinationOrder = 5321,
    CancelCombinationOrder = 5322,
    QueryOrderTypes = 5323,
    QueryCombinationStrategies = 5324,
    QueryCombinationContracts = 5325,
    QueryCombinationPositions = 5326,
    QueryCombinationOrders = 5327,
    QueryCombinationLots = 5328,

    // Bank
    BankTransfer = 5301,
    QueryBankAccounts = 5302,
    QueryBankTransfers = 5303,
    BookWithdrawal = 5307,
    CancelBookedWithdrawal = 5308,
    QueryBookedWithdrawals = 5309,
    QueryBookingBankAccounts = 5310,
    QueryBankTransferInfo = 5313,

    // Statements and passwords
    ConfirmSettlementStatement = 5471,
    QuerySettlementStatement = 5472,
    QueryDeliveryStatement = 5484,
    // The code alone does not tell which of the two passwords is meant.
    ModifyPassword = 5013,  // the trading or the order password
    ModifyFundPassword = 5014,
    QueryPasswordRules = 5126,

    // Notices
    QueryBulletinBoard = 5017,
    ConfirmBulletinBoard = 5018,
    QueryImportantNotice = 5470,
    QueryLatestMarquee = 5490,
    QueryImportantNotices = 5491,

    // Reference data
    QueryVersionInfo = 3001,
    QueryContracts = 5008,
    QuerySystemDate = 5122,
    QuerySeatInfo = 5124,
    QuerySeatTimeOffset = 5125,
    QueryTradeSettleParams = 5127,
    QueryCommodityIndex = 5142,
    QueryTradingCodes = 5300,
    QueryMonitorCenterKey = 5406,
    QueryExchangeNames = 5453,
    QueryExchangeDetails = 5454,
};
