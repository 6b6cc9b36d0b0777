// The queries and account services, answered from the gateway's books.
#include "bus/calls/table_calls.h"
#include "bus/cells/bank_cells.h"
#include "bus/cells/combination_cells.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/exchange_cells.h"
#include "bus/cells/lots_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/rate_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/quotation/quotes.h"
#include "requests/account_queries.h"
#include "requests/bank.h"
#include "requests/lots.h"
#include "requests/notices.h"
#include "requests/passwords.h"
#include "requests/quotes.h"
#include "requests/reference_queries.h"
#include "requests/statements.h"
#include "requests/system_requests.h"
#include "tests/requests/gateway_session.h"

namespace {

using GatewayServices = GatewaySessionTest;

TEST_F(GatewayServices, AFillShowsInDealsPositionsAndFunds) {
    gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|2|3501|");
    gateway.AddPosition("m2705", PracticeGateway::Side::Sell, 4, 0, 3000);

    EXPECT_TRUE(Await(QueryDeals(kTarget, error), ReceiveQueryDeals)) << error;
    EXPECT_EQ(Table(kDealTable, {DealCell::Contract, DealCell::Quantity, DealCell::Price}), Texts{"rb2705 2 3501"});
    EXPECT_TRUE(Await(QueryPositions(kTarget, {}, error), ReceiveQueryPositions)) << error;
    EXPECT_EQ(Table(kPositionTable, {PositionCell::Label, PositionCell::BuyQuantity, PositionCell::SellQuantity}),
              (Texts{"上期所 2 0", "大商所 0 4", "买小计 2 0", "卖小计 0 4"}));
    const PositionQuery one{.tradingCode = "82000001", .contract = "m2705", .direction = "1", .withoutSubtotals = true};
    EXPECT_EQ(List(QueryPositionsSync(one, error), kPositionCellCount, {PositionCell::Contract}), Texts{"m2705"});

    const std::string available = gateway.Funds()[FundsCell::Available];
    EXPECT_EQ(Await(QueryFunds(kTarget, error), ReceiveQueryFunds).value().renminbi[FundsCell::Available], available);
    EXPECT_EQ(QueryFundsSync(error).value().renminbi.Double(FundsCell::Fee), 10);
    EXPECT_GT(
        ToDouble(Await(QueryWithdrawableFunds(kTarget, "1", error), ReceiveQueryWithdrawableFunds).value().amount), 0);

    const std::string yesterday = gateway.TradingDate();
    gateway.StartTradingDay(DaysAfter(yesterday, 1));
    EXPECT_TRUE(Await(QueryHistoryDeals(kTarget, {DaysAfter(yesterday, -30), yesterday}, {}, error),
                      ReceiveQueryHistoryDeals));
    EXPECT_EQ(Table(kHistoryDealTable, {DealCell::Contract}), Texts{"rb2705"});
    EXPECT_TRUE(Await(QueryDeals(kTarget, error), ReceiveQueryDeals));
    EXPECT_EQ(Table(kDealTable, {DealCell::Contract}), Texts{});
}

TEST_F(GatewayServices, AllLotsQueriesAgreeOnAPosition) {
    gateway.AddPosition("rb2705", PracticeGateway::Side::Buy, 5, 3, 3500);
    const LotsQuery sell{"S", "S001", "81000001", "rb2705", "1", "0", "3500"};

    const CloseLots close = QueryCloseLots(sell, error).value();
    EXPECT_EQ(std::pair(close.closable, close.closableToday), std::pair(8, 3));
    const auto both = Await(QueryBuySellTradeLots(kTarget, sell, error), ReceiveQueryBuySellTradeLots).value();
    EXPECT_EQ((Texts{both.seat, both.tradingCode, both.contract, both.buyClosable, both.sellClosable,
                     both.sellClosableToday, both.available}),
              (Texts{"S001", "81000001", "rb2705", "0", "8", "3", close.available}));
    EXPECT_GT(ToInt(both.sellOpenable), 0);
    const auto one = Await(QueryOpenCloseLots(kTarget, sell, error), ReceiveQueryOpenCloseLots).value();
    EXPECT_EQ((Texts{one.closable, one.closableToday, one.openable}), (Texts{"8", "3", both.sellOpenable}));
    EXPECT_EQ(Describe(Await(QueryBuySellOpenLots(kTarget, sell, error), ReceiveQueryBuySellOpenLots),
                       {OpenLotsCell::BuyOpenable}),
              Texts{both.buyOpenable});
    EXPECT_EQ(Describe(Await(QueryBuySellCloseLots(kTarget, sell, error), ReceiveQueryBuySellCloseLots),
                       {BuySellCloseLotsCell::SellClosable}),
              Texts{"8"});
}

TEST_F(GatewayServices, QuotesAndRatesAreThoseOfTheBooks) {
    gateway.SetQuote("au2706", 481.5, 481.48, 481.52);
    const QuoteRecord quote = QueryContractQuote("S", "au2706", error).value();
    EXPECT_EQ((std::vector{quote.lastPrice, quote.bidPrice, quote.askPrice, quote.upperLimit, quote.lowerLimit}),
              (std::vector{481.5, 481.48, 481.52, 504.0, 456.0}));

    QuoteRecord list[] = {{.exchange = "D", .contract = "m2705"}, {.exchange = "S", .contract = "au2706"}};
    EXPECT_TRUE(QueryGatewayLastPrices(list, error)) << error;
    EXPECT_EQ(Format("%.2f %.2f", list[0].lastPrice, list[1].lastPrice), "3000.00 481.50");
    const RequestRoute quoteLink{2, kQuoteConnection};
    EXPECT_TRUE(Await(SubscribeQuotes(kTarget, {"S,au2706;", 1}, error, quoteLink), ReceiveSubscribeQuotes)) << error;
    EXPECT_TRUE(SubscribeQuotesSync({"S,au2706;", 1}, error, quoteLink)) << error;

    EXPECT_EQ(Describe(QueryFeeRates("S", "S001", "au2706", error), {FeeRateCell::FirstHedgeMargin}), Texts{"0.10"});
    EXPECT_EQ(Describe(QueryFeeRatesEx("S", "S001", "au2706", error).value(),
                       {FeeRateExCell::Hedge, FeeRateExCell::FirstMargin}),
              (Texts{"0 0.10", "1 0.10", "2 0.10"}));
}

TEST_F(GatewayServices, ACachedQuoteNeedsNoRequest) {
    ASSERT_TRUE(PutQuotation({.exchange = "S", .contract = "rb2705", .lastPrice = 3333}));
    EXPECT_EQ(UpdatePositionPrice("S", "rb2705", error).value().lastPrice, 3333);
    EXPECT_EQ(gateway.Received(FunctionCode::QueryQuote), Texts{});
}

TEST_F(GatewayServices, ReferenceListsHaveTheirLayouts) {
    EXPECT_EQ(List(QueryExchangeNames(error), kExchangeNameCellCount, {ExchangeNameCell::Name}).at(0), "上期所");
    EXPECT_EQ(List(QueryCommodityIndex(error), kIndexContractCellCount, {IndexContractCell::Code}), Texts{"DCI"});
    EXPECT_EQ(List(QueryTradingCodes(error), kTradingCodeCellCount, {TradingCodeCell::Code}).at(0), "81000001");
    EXPECT_EQ(List(QuerySeatInfo("", error), kSeatCellCount, {SeatCell::Seat}).at(0), "S001");
    EXPECT_EQ(List(QueryOrderTypes(error), kOrderTypeCellCount, {OrderTypeCell::Exchange}).at(0), "S");
    EXPECT_EQ(
        List(QueryCombinationStrategies(error), kCombinationStrategyCellCount, {CombinationStrategyCell::Kind}).at(0),
        "SP");
    EXPECT_EQ(
        List(QueryCombinationContracts(error), kCombinationContractCellCount, {CombinationContractCell::Code}).at(0),
        "SP m2705&m2709");
    EXPECT_EQ(List(QuerySeatTimeOffset("", error), kSeatCellCount, {SeatCell::Seat, SeatCell::TimeOffset}).at(0),
              "S001 0");
    EXPECT_EQ(Describe(QueryTradeSettleParams(kSessionStatesQuery, error).value(), {TradeParamCell::Value}).at(0), "1");
    const SystemDate now = QuerySystemDate(error).value();
    EXPECT_EQ(now.tradingDate + ' ' + now.time, gateway.TradingDate() + " 09:30:00");
}

TEST_F(GatewayServices, MoneyMovesOnlyWithTheRightPassword) {
    EXPECT_EQ(List(QueryBankAccounts(error), kBankAccountCellCount, {BankAccountCell::BankCode}),
              (Texts{"1", "2", "3"}));
    EXPECT_EQ(Describe(QueryBankTransferInfo("1", "1", error), {BankInfoCell::BankName}), Texts{"模拟银行"});

    BankTransfer transfer{"wrong", PracticeGateway::kBankPassword, "500", "02", "1", "6222000011112222", "1"};
    EXPECT_EQ(BankFuturesTransferSync(transfer, error).outcome, Outcome::Refused);
    EXPECT_EQ(error, "资金密码错误");
    transfer.fundPassword = PracticeGateway::kFundPassword;
    EXPECT_EQ(
        Describe(BankFuturesTransferSync(transfer, error).value,
                 {TransferResultCell::Amount, TransferResultCell::Status}),
        Texts{"500.00 Z"});
    transfer.kind = "01";
    EXPECT_TRUE(Await(BankFuturesTransfer(kTarget, transfer, error), ReceiveBankFuturesTransfer).IsSent()) << error;

    EXPECT_EQ(Describe(Await(QueryBankFuturesTransfers(kTarget, "1", error), ReceiveQueryBankFuturesTransfers).value(),
                       {TransferRecordCell::Kind}),
              (Texts{"02", "01"}));
    EXPECT_EQ(Describe(QueryBankFuturesTransfersSync({}, error), {TransferRecordCell::Kind}).at(0), "02");
    EXPECT_TRUE(Await(QueryDepositsWithdrawals(kTarget, {}, {}, error), ReceiveQueryDepositsWithdrawals));
    EXPECT_EQ(Table(kMoneyHistoryTable, {HistoryMoneyCell::Direction}), (Texts{"0", "1"}));
}

// The money may have moved.
TEST_F(GatewayServices, ATransferWhoseReplyCannotBeReadIsToBeChecked) {
    const BankTransfer transfer{
        PracticeGateway::kFundPassword, PracticeGateway::kBankPassword, "500", "02", "1", "6222000011112222", "1"};
    gateway.RewriteReply(FunctionCode::BankTransfer, 4, "?");
    EXPECT_EQ(BankFuturesTransferSync(transfer, error).outcome, Outcome::Unknown);
    EXPECT_TRUE(error.ends_with("请查询确认是否已经转帐！")) << error;
    gateway.ShortenReply(FunctionCode::BankTransfer, 3);
    EXPECT_EQ(Await(BankFuturesTransfer(kTarget, transfer, error), ReceiveBankFuturesTransfer).outcome,
              Outcome::Unknown);
    EXPECT_TRUE(error.ends_with("请查询确认是否已经转帐！")) << error;
    // A result for an account that is not the one logged in answers nothing.
    gateway.RewriteReply(FunctionCode::BankTransfer, kFirstRecordField, "1O0Z");  // its account
    EXPECT_EQ(BankFuturesTransferSync(transfer, error).outcome, Outcome::Unknown);
    EXPECT_TRUE(error.ends_with("请查询确认是否已经转帐！")) << error;
    EXPECT_EQ(Describe(QueryBankFuturesTransfersSync({}, error), {TransferRecordCell::Kind}).size(), 3u);
}

TEST_F(GatewayServices, AWithdrawalIsBookedAndCancelled) {
    const Texts cards =
        List(QueryBookedWithdrawalBankAccounts(error), kBankAccountCellCount, {BankAccountCell::BankAccount});
    EXPECT_TRUE(BookWithdrawal({PracticeGateway::kFundPassword, "3", cards.at(0), "700", "1"}, error)) << error;
    EXPECT_TRUE(CancelBookedWithdrawal(PracticeGateway::kFundPassword, "1", error)) << error;
    EXPECT_EQ(Describe(Await(QueryBookedWithdrawals(kTarget, {}, error), ReceiveQueryBookedWithdrawals).value(),
                       {BookedWithdrawalCell::Amount, BookedWithdrawalCell::State}),
              Texts{"700.00 d"});
}

TEST_F(GatewayServices, StatementsPasswordsAndNoticesArrive) {
    EXPECT_EQ(Describe(QuerySettlementStatement("202611", StatementKind::Monthly, error).value(), {0}).at(0),
              "交易结算单（月报）");
    EXPECT_TRUE(ConfirmSettlementStatement(error)) << error;
    EXPECT_EQ(List(QueryDeliveryStatement({}, error), 1, {0}), Texts{});

    EXPECT_EQ(QueryPasswordRules(PasswordKind::Fund, error), "资金密码长度为6至8位。\n建议同时使用字母和数字。\n");
    for (const auto& [kind, old] : {std::pair{PasswordKind::Fund, PracticeGateway::kFundPassword},
                                    {PasswordKind::Order, PracticeGateway::kOrderPassword}}) {
        EXPECT_EQ(Await(ModifyPassword(kTarget, kind, old, "changed1", error), ReceiveModifyPassword), "密码修改成功");
    }

    const std::string notice = QueryImportantNotice(error).value();
    EXPECT_EQ(notice, "这是模拟交易环境，所有资金均为虚拟资金。");
    EXPECT_TRUE(QueryImportantNotices(error).value().starts_with(notice + '\n'));
    EXPECT_EQ(QueryLatestMarquee(error).value().text, notice);
    const Bulletin bulletin = QueryBulletinBoard({}, error).value().at(0);
    EXPECT_EQ(bulletin.text, notice);
    EXPECT_TRUE(ConfirmBulletinBoard(bulletin, error)) << error;

    EXPECT_EQ(QueryMonitorCenterKey(error).value().password, "monitor678");
    VersionRecord version;
    EXPECT_EQ(QueryVersionInfo(version, error), VersionReply::Received) << error;
    EXPECT_TRUE(Logout("", error)) << error;
}

}  // namespace
