// Every request of the library: the line that it sends, and how it fails.
#include <gmock/gmock.h>

#include "bus/calls/global_data_calls.h"
#include "requests/account_queries.h"
#include "requests/bank.h"
#include "requests/cancels.h"
#include "requests/combinations.h"
#include "requests/condition_orders.h"
#include "requests/lots.h"
#include "requests/notices.h"
#include "requests/orders.h"
#include "requests/passwords.h"
#include "requests/pre_orders.h"
#include "requests/profit_loss_orders.h"
#include "requests/quotes.h"
#include "requests/reference_queries.h"
#include "requests/reply.h"
#include "requests/statements.h"
#include "requests/system_requests.h"
#include "tests/requests/scripted_server.h"

namespace {

// Brings the differing results of the requests down to one bool. A type that has IsSent is judged
// by that; any other goes through an explicit conversion, so a count of 0 is a failure. The test
// for IsSent is made at compile time, so a type without it never meets that branch.
bool Succeeded(const auto& result) {
    if constexpr (requires { result.IsSent(); }) {
        return result.IsSent();
    } else {
        return bool(result);
    }
}

// A builder or reader, reduced to whether it succeeded.
template <class... Arguments>
struct Success : std::function<bool(Arguments...)> {
    // An empty function marks an entry that has nothing to read, and Run tests for that before it
    // calls. It has to be declared, because the other constructor suppresses the implicit one.
    Success() = default;
    // Not explicit, so that the table can name a function or a lambda directly. The wrapper is
    // needed because std::function<bool(...)> takes only results that convert to bool implicitly,
    // which a result with IsSent or an explicit conversion need not do.
    Success(auto call)
        : std::function<bool(Arguments...)>([call](Arguments... given) { return Succeeded(call(given...)); }) {}
};

// A reader of a record of several commands, reduced to whether it handed on words for each.
template <class Result>
auto Told(Result (*reader)(RequestRecord&, std::string&)) {
    // Looks at the value of the reader's result and not at the result as a whole, so a refusal
    // that was put into words for the caller counts as a success. This is why the entries that use
    // it expect HandedOn.
    return
        [reader](RequestRecord& record, std::string& error) { return static_cast<bool>(reader(record, error).value); };
}

// What a refusal "no" turns into: a failure with the request's name, one without, or a result for the caller to read.
// The last kind also tells each piece whose status is neither yes nor no, as unknown, in the result.
enum class Refusal { Named, Plain, HandedOn, HandedOnAsUnknown };

// One request with all that the tests expect of it. The same entry serves the tests of the sent
// line, of refusals, of a missing reply and of a request that is not accepted, so a new request
// needs only a new row. The last members have defaults: a synchronous query whose refusal is named
// can stop after send.
struct Entry {
    std::string name;
    // "post" for a request whose reply is read later, "call" for one that returns with its reply.
    // In the table each "post" row has a reader and no "call" row has one.
    std::string route;
    Texts lines;  // "L" stands for the four identity fields
    // Holds the fixture's this through SEND, so an entry can be used only while its fixture lives.
    Success<> send;
    Success<RequestRecord&, std::string&> read;
    // Decides what OnlyAYesIsASuccessAndARefusalChangesNothing expects, both of the outcome and of
    // the error text.
    Refusal refusal = Refusal::Named;
    // What a failure other than a refusal adds, for a request that may have been carried out all the same.
    std::string check = {};
};

// The advice that a failure text ends with when the request may have taken effect: one each for
// sending, cancelling, transferring and deleting. An entry without one, such as a query, is
// expected to fail with no such advice.
const std::string kSent(kCheckSent), kCancelled(kCheckCancelled), kTransferred(kCheckTransferred),
    kDeleted(kCheckDeleted);

// The sample values are mostly the names of their own fields, so an expected line shows where each
// one goes, and two swapped arguments would show up as swapped words. Changing a value here means
// changing each line in the table that carries it.
class Catalogue : public ScriptedServerTest {
protected:
    std::vector<Entry> Entries();

    // Sends the request, reads an asynchronous reply, and returns whether all of it succeeded.
    bool Run(const Entry& entry) {
        // Both are shared by all the entries of a test, so what the previous one left must go
        // before the new one is judged.
        sent.clear();
        error.clear();
        // The order matters: when the sending fails there may be no finished record, and front()
        // on an empty list is undefined, so the reader is reached only after a success. Both steps
        // write to the same error, and the caller sees that of the step that failed.
        const bool succeeded = entry.send() && (!entry.read || entry.read(*finished.front(), error));
        // Only now, as the reader works on a record that this list holds. Left in place, the
        // record would also be the front one for the next entry, which would then read the wrong
        // reply.
        finished.clear();
        return succeeded;
    }

    const ReplyTarget t = kTarget;
    const OrderOptions options{"type", "time", "stop", "min", "src"};
    // A close on exchange Z, whose third 1 does not always go out as given. SendOrderDirect,
    // PlacePreOrder and ModifyConditionOrder are expected to send "1|1|0|5", with 0 in its place,
    // while ModifyPreOrder sends "1|1|1|5" unchanged. The rows for kOrder cannot show this, as its
    // three values are 0, 0 and 1 on S.
    const OrderTerms czceClose{"Z", "SR705", "1", "1", "1", "5", "6000", "code", "Z001"};
    // Two, so that a request for several orders can be seen to put one line for each into a single
    // record.
    const std::vector<OrderRef> refs{{"11", "seat", "oseat"}, {"12", "seat2", "oseat2"}};
    const Texts numbers{"21", "22"};
    const std::vector<PreOrderToSend> preOrders{{"21", "100", "3"}, {"22", "200", "4"}};
    // The true at the end becomes the 1 that ends the synchronous line; the query with {} sends 0
    // there and leaves the other filters empty except for a 1 as the kind.
    const PositionQuery positions{"2", "ex", "seat", "code", "con", "dir", true};
    const DateRange days{"from", "to"};
    const LotsQuery lots{"ex", "seat", "code", "con", "side", "hedge", "price"};
    const ProfitLossLevels levels{"loss", "profit", "method", "offset", "base", "trig", "count", "trail"};
    // Carries the contract whole and in its two parts, because the line of PlaceProfitLossOrder
    // has "cu" and "2703" in separate fields.
    const GuardedPosition position{"S", "cu2703", "cu", "2703", "seat", "code", "dir", "hedge", "qty", "spare", "avg"};
    const ConditionTrigger trigger{"watch", "le", "ge", "count"};
    // The price is below zero on purpose: a spread can be, and its sign must reach the line, as in
    // "qty|-5|SP".
    const CombinationTerms spread{"ex", "seat", "code", "SP", {"a", "b"}, "side", "oc", "qty", "-5", "time", "swap"};
    const BankTransfer transfer{"fpwd", "bpwd", "amount", "01", "bank", "card", "cur"};
    std::vector<QuoteRecord> quotes{{.exchange = "S", .contract = "cu"}, {.exchange = "D", .contract = "m"}};
    VersionRecord version{{"a", "b", "c", "d"}};
};

// Puts the call off until Run, so that one table can be built first and each request sent in its
// turn, with error as it is then. The commas in the call, even those within braces, do not split
// the macro's argument, since the call's own parentheses enclose them.
#define SEND(call) [this] { return call; }

// Builds the table anew for each test, so a test may alter its entries. Rows are grouped by
// subject, and a request that exists in both forms has a row for each, often with the same line.
// Empty fields count: a line must match bar for bar, including the blanks at its end. A row with
// two lines expects both in one record, as when QueryOpenCloseLots asks for the lots to open and
// to close at once.
std::vector<Entry> Catalogue::Entries() {
    using enum Refusal;
    // clang-format off
    return {
        {"异步委托发送", "post 2", {"5011|L|S|cu2703|0|0|1|5|68000|code|S001|type|time|stop||||src|||||min|"},
         SEND(SendOrder(t, kOrder, options, error)), ReceiveSendOrder, Named, kSent},
        {"异步委托发送", "post 2", {"5011|L|Z|SR705|1|1|0|5|6000|code|Z001|||||||||||||"},
         SEND(SendOrderDirect(t, czceClose, {}, error)), ReceiveSendOrder, Named, kSent},
        {"委托发送", "call 2", {"5011|L|S|cu2703|0|0|1|5|68000|code|S001|type|time|stop||||src|||||min|"},
         SEND(SendOrderSync(kOrder, options, error)), {}, Named, kSent},
        {"撤销委托", "post 2", {"5012|L||||||||11|||seat|oseat|"}, SEND(CancelOrder(t, refs[0], error)), ReceiveCancelOrder,
         Named, kCancelled},
        {"撤销全部委托", "post 2", {"5012|L||||||||11|||seat|oseat|", "5012|L||||||||12|||seat2|oseat2|"},
         SEND(CancelAllOrders(t, refs, error)), Told(ReceiveCancelAllOrders), HandedOn, kCancelled},
        {"撤单[同步]", "call 2", {"5012|L||||||||11|||seat|oseat|"}, SEND(CancelOrderSync(refs[0], error)), {},
         Named, kCancelled},
        {"查询委托单状态[同步]", "call 1", {"5010|L|11|oseat|ex|"}, SEND(QueryOrderState("11", "ex", "oseat", error))},

        {"查询持仓", "post 1", {"*5004|L|20261228|||1||||0|"}, SEND(QueryPositions(t, {}, error)), ReceiveQueryPositions},
        {"查询持仓", "call 1", {"*5004|L|20261228|ex|seat|2|code|con|dir|1|"},
         SEND(QueryPositionsSync(positions, error)), {}, HandedOn},
        {"查询资金", "post 1", {"*5102|L||"}, SEND(QueryFunds(t, error)), ReceiveQueryFunds},
        {"查询资金[同步]", "call 2", {"*5102|L||"}, SEND(QueryFundsSync(error))},
        {"查询委托", "post 1", {"*5009|L|20261228|20261228||||"}, SEND(QueryOrders(t, error)), ReceiveQueryOrders},
        {"查询当日成交", "post 1", {"*5003|L|20261228|20261228|||||||"}, SEND(QueryDeals(t, error)), ReceiveQueryDeals},
        {"查询历史成交", "post 1", {"*5403|L|from|to|a|b|c||||"},
         SEND(QueryHistoryDeals(t, days, {"a", "b", "c"}, error)), ReceiveQueryHistoryDeals},
        {"查询出入金", "post 1", {"*5006|L|from|to|||a|b|"},
         SEND(QueryDepositsWithdrawals(t, days, {"a", "b"}, error)), ReceiveQueryDepositsWithdrawals},
        {"查可提资金", "post 2", {"5402|L||2|"}, SEND(QueryWithdrawableFunds(t, "2", error)), ReceiveQueryWithdrawableFunds},

        {"查询预埋委托", "post 1", {"*5465|L||"}, SEND(QueryPreOrders(t, error)), ReceiveQueryPreOrders},
        {"预埋下单", "post 2", {"5464|L|Z|Z001|code|SR705|1|1|0|5|6000||||"},
         SEND(PlacePreOrder(t, czceClose, error)), ReceivePlacePreOrder},
        {"修改预埋单", "post 2", {"5460|L|21|Z|Z001|code|SR705|1|1|1|5|6000||"},
         SEND(ModifyPreOrder(t, "21", czceClose, error)), ReceiveModifyPreOrder},
        {"删除预埋单", "post 2", {"5466|L|21|"}, SEND(DeletePreOrder(t, "21", error)), ReceiveDeletePreOrder,
         Named, kDeleted},
        {"删除多条预埋单", "post 2", {"5466|L|21|", "5466|L|22|"},
         SEND(DeletePreOrders(t, numbers, error)), ReceiveDeletePreOrders, HandedOnAsUnknown, kDeleted},
        {"发送预埋单", "post 2", {"5467|L|21|100|3|"}, SEND(SendPreOrder(t, preOrders[0], error)), ReceiveSendPreOrder,
         Named, kSent},
        {"发送全部预埋单", "post 2", {"5467|L|21|100|3|", "5467|L|22|200|4|"},
         SEND(SendAllPreOrders(t, preOrders, nullptr, error)), Told(ReceiveSendAllPreOrders), HandedOn, kSent},

        {"查询盈损单", "post 1", {"*5474|L|||||"}, SEND(QueryProfitLossOrders(t, error)), ReceiveQueryProfitLossOrders},
        {"盈损下单", "post 2",
         {"5473|L|-1|loss|profit|method|offset||S||base|trig|count|trail|cu|2703|seat|code|dir|0|hedge|qty|spare|avg|2|"},
         SEND(PlaceProfitLossOrder(t, position, levels, error)), ReceivePlaceProfitLossOrder, Named, kSent},
        {"下盈损单[同步]", "call 2", {"5473|L|11|loss|profit|method|offset||S|oseat|base|trig|count|trail|||||||||||2|"},
         SEND(PlaceProfitLossOrderSync({"11", "S", "oseat", "cu2703"}, levels, error)), {}, Named, kSent},
        {"修改盈损单", "post 2", {"5475|L|41|loss|profit|method|offset|base|trig|count|trail||"},
         SEND(ModifyProfitLossOrder(t, "41", levels, error)), ReceiveModifyProfitLossOrder, Named, kSent},
        {"删除盈损单", "post 1", {"5476|L|41|-1|||"},
         SEND(DeleteProfitLossOrder(t, "41", "-1", error)), ReceiveDeleteProfitLossOrder, Named, kDeleted},

        {"查询条件单", "post 1", {"*5478|L|||"}, SEND(QueryConditionOrders(t, error)), ReceiveQueryConditionOrders},
        {"异步发送条件单", "post 2", {"5477|L|cu2703|S|S001|code|0|0|1|5|68000|watch|le|ge|0|-1|-1|0||0|count||||2|"},
         SEND(SendConditionOrder(t, kOrder, trigger, error)), ReceiveSendConditionOrder, Named, kSent},
        {"异步修改条件单", "post 2", {"5479|L|SR705|Z|Z001|code|1|1|0|5|6000|watch|le|ge|0|-1|-1|0||31|count|"},
         SEND(ModifyConditionOrder(t, "31", czceClose, trigger, error)), ReceiveModifyConditionOrder, Named, kSent},
        {"异步修改条件单状态", "post 2", {"5481|L|31|0|"},
         SEND(SetConditionOrderState(t, "31", ConditionSwitch::Pause, error)), ReceiveSetConditionOrderState, Named,
         kSent},
        {"异步删除条件单", "post 2", {"5480|L|31|"}, SEND(DropConditionOrder(t, "31", error)),
         ReceiveDropConditionOrder, Named, kDeleted},
        {"条件单确认相应", "call 2", {"5482|L|31|a|b|"}, SEND(AnswerConditionConfirm({"31", "a", "b"}, error))},
        {"条件单选择相应", "call 2", {"5483|L|31|a|b|"}, SEND(AnswerConditionChoice({"31", "a", "b"}, error))},

        {"异步组合委托发送", "post 2", {"5321|L|code|ex|seat|0|2|1|qty|-5|SP|0|time|swap|side|oc|0|a|b||||||||||"},
         SEND(SendCombinationOrder(t, spread, error)), ReceiveSendCombinationOrder, Named, kSent},
        {"撤销组合委托", "post 2", {"5322|L|seat|oseat|11|2|"},
         SEND(CancelCombinationOrder(t, refs[0], error)), ReceiveCancelCombinationOrder, Named, kCancelled},
        {"查询组合委托", "post 1", {"*5327|L|20261228|20261228||"},
         SEND(QueryCombinationOrders(t, error)), ReceiveQueryCombinationOrders},
        {"查询组合持仓", "post 1", {"*5326|L|||20261228||0|"},
         SEND(QueryCombinationPositions(t, error)), ReceiveQueryCombinationPositions},
        {"查询组合可开、可平手数", "call 1", {"5328|L|code|ex|seat|SP|side|0|a|b|||swap|"},
         SEND(QueryCombinationLots(spread, error))},
        {"查询定单类型", "call 2", {"*5323|L||||"}, SEND(QueryOrderTypes(error)), {}, HandedOn},
        {"查询组合策略", "call 2", {"*5324|L|||||"}, SEND(QueryCombinationStrategies(error)), {}, HandedOn},
        {"查询组合合约", "call 2", {"*5325|L|||"}, SEND(QueryCombinationContracts(error)), {}, HandedOn},

        {"银期转帐", "post 2", {"5301|ses|usr|acc|fpwd|bpwd|amount|01|bank|card|cur|"},
         SEND(BankFuturesTransfer(t, transfer, error)), ReceiveBankFuturesTransfer, Named, kTransferred},
        {"银期转帐", "call 2", {"5301|ses|usr|acc|fpwd|bpwd|amount|01|bank|card|cur|"},
         SEND(BankFuturesTransferSync(transfer, error)), {}, Plain, kTransferred},
        {"查询银期转帐", "post 1", {"*5303|L||||cur|"},
         SEND(QueryBankFuturesTransfers(t, "cur", error)), ReceiveQueryBankFuturesTransfers},
        {"查询银期转帐", "call 1", {"*5303|L|a|b|c||"}, SEND(QueryBankFuturesTransfersSync({"a", "b", "c"}, error))},
        {"查询银期转账信息[同步]", "call 2", {"5313|L|bank|cur|"}, SEND(QueryBankTransferInfo("bank", "cur", error))},
        {"查询银行帐号", "call 2", {"*5302|L||"}, SEND(QueryBankAccounts(error)), {}, HandedOn},
        {"查询预约出金银行帐号", "call 2", {"*5310|L||"}, SEND(QueryBookedWithdrawalBankAccounts(error)), {}, HandedOn},
        {"查询预约出金", "post 1", {"*5309|L|20261228|a|b|c|d|"},
         SEND(QueryBookedWithdrawals(t, {"a", "b", "c", "d"}, error)), ReceiveQueryBookedWithdrawals},
        {"预约出金", "call 2", {"5307|ses|usr|acc|fpwd|bank|card|amount|cur|"},
         SEND(BookWithdrawal({"fpwd", "bank", "card", "amount", "cur"}, error)), {}, Plain},
        {"撤销预约出金", "call 2", {"5308|ses|usr|acc|fpwd|7|"}, SEND(CancelBookedWithdrawal("fpwd", "7", error)), {}, Plain},

        {"查询结算单", "call 2", {"*5472|L|2|202611|"}, SEND(QuerySettlementStatement("202611", StatementKind::Monthly, error))},
        {"确认结算单", "call 2", {"*5471|L|"}, SEND(ConfirmSettlementStatement(error))},
        {"查询交割单", "call 2", {"*5484|L|from|to|"}, SEND(QueryDeliveryStatement(days, error)), {}, HandedOn},
        {"修改交易密码", "post 2", {"5013|ses|usr|acc|old|new|1|"},
         SEND(ModifyPassword(t, PasswordKind::Trading, "old", "new", error)), ReceiveModifyPassword},
        {"修改资金密码", "post 2", {"5014|ses|usr|acc|old|new|2|"},
         SEND(ModifyPassword(t, PasswordKind::Fund, "old", "new", error)), ReceiveModifyPassword},
        {"修改委托密码", "post 2", {"5013|ses|usr|acc|old|new|3|"},
         SEND(ModifyPassword(t, PasswordKind::Order, "old", "new", error)), ReceiveModifyPassword},
        {"查询密码规则[同步]", "call 2", {"*5126|L|2|"}, SEND(QueryPasswordRules(PasswordKind::Fund, error))},
        {"查询重要通知", "call 2", {"*5491|L|||"}, SEND(QueryImportantNotices(error))},
        {"查询重要通知", "call 2", {"*5470|L|"}, SEND(QueryImportantNotice(error))},
        {"查询最新走马灯信息", "call 2", {"5490|L|1|"}, SEND(QueryLatestMarquee(error))},
        {"查询公告板信息", "call 2", {"*5017|L|a|b|c|d|"}, SEND(QueryBulletinBoard({"a", "b", "c", "d"}, error))},
        {"确认公告板信息", "call 2", {"5018|L|7|day|time|"},
         SEND(ConfirmBulletinBoard({"7", "text", "day", "time"}, error)), {}, Plain},
        {"查询监控中心密钥", "call 2", {"5406|L|"}, SEND(QueryMonitorCenterKey(error)), {}, Plain},
        {"查询版本信息", "call 2", {"*3001|a|b|c|d|b|0|0|"}, SEND(QueryVersionInfo(version, error) == VersionReply::Received)},
        {"客户登出", "call 2", {"*5461|L|bye|"}, SEND(Logout("bye", error))},
        {"查询系统日期", "call 2", {"5122|L|"}, SEND(QuerySystemDate(error))},
        {"查询席位时差[同步]", "call 2", {"*5125|L|seat|"}, SEND(QuerySeatTimeOffset("seat", error)), {}, HandedOn},
        {"查询席位基本信息[同步]", "call 2", {"*5124|L|seat|"}, SEND(QuerySeatInfo("seat", error)), {}, HandedOn},
        {"查询交易/结算参数[同步]", "call 2", {"*5127|L|2||STATUS|0|"}, SEND(QueryTradeSettleParams(kSessionStatesQuery, error))},
        {"注册行情", "post 2 quote", {"5450|L|list|4|3|1|"},
         SEND(SubscribeQuotes(t, {"list", 4, true}, error, {2, kQuoteConnection})), ReceiveSubscribeQuotes},
        {"注册行情", "call 1", {"5450|L|list|4|2|1|"}, SEND(SubscribeQuotesSync({"list", 4, false}, error, kRoutineRequest))},

        {"查询行情", "call 2", {"5007|L|ex|con|"}, SEND(QueryQuote("ex", "con", error)), {}, HandedOn},
        {"查询网关行情最新价[同步]", "call 1 quote", {"5128|L|S,cu;D,m;|"}, SEND(QueryGatewayLastPrices(quotes, error))},
        {"查询可用、可平、可平今手数", "call 1", {"*5468|L|con|ex|side|hedge|seat|code|"}, SEND(QueryCloseLots(lots, error))},
        {"查询可用、买卖可平、买卖可平今", "post 1", {"5123|L|code|seat|ex|con|hedge|"},
         SEND(QueryBuySellCloseLots(t, lots, error)), ReceiveQueryBuySellCloseLots},
        {"查询可用、买卖可开手数", "post 1", {"5304|L|con|ex|price||hedge|"},
         SEND(QueryBuySellOpenLots(t, lots, error)), ReceiveQueryBuySellOpenLots},
        {"查询可用、买卖可开、买卖可平、买卖可平今", "post 1", {"5304|L|con|ex|price||hedge|", "5123|L|code|seat|ex|con|hedge|"},
         SEND(QueryBuySellTradeLots(t, lots, error)), ReceiveQueryBuySellTradeLots},
        {"查询可用、可开、可平、可平今", "post 1", {"5304|L|con|ex|price|side|hedge|", "*5468|L|con|ex|side|hedge|seat|code|"},
         SEND(QueryOpenCloseLots(t, lots, error)), ReceiveQueryOpenCloseLots},
        {"查询客户费率", "call 2", {"5016|L|ex|seat|con|2|20261228|"}, SEND(QueryFeeRates("ex", "seat", "con", error))},
        {"查询客户费率", "call 2", {"*5116|L|20261228|ex|seat|con||2|"}, SEND(QueryFeeRatesEx("ex", "seat", "con", error))},
        {"查询交易所名称", "call 2", {"*5453|L|-22|"}, SEND(QueryExchangeNames(error)), {}, HandedOn},
        {"查询商品指数", "call 2", {"*5142|L||"}, SEND(QueryCommodityIndex(error)), {}, HandedOn},
        {"查询交易所详细信息", "call 2", {"*5454|L||"}, SEND(QueryExchangeDetails(error)), {}, HandedOn},
        {"查询交易编码", "call 2", {"*5300|L|||"}, SEND(QueryTradingCodes(error)), {}, HandedOn},
        {"查询合约", "call 2", {"*5008|L||||"}, SEND(QueryContracts(error)), {}, HandedOn},
    };
    // clang-format on
}

TEST_F(Catalogue, EachRequestSendsItsLines) {
    for (Entry& entry : Entries()) {
        SCOPED_TRACE(entry.lines[0]);
        // For example, "5466|L|21|" becomes "5466|ses|usr|acc|pwd|21|". Transfers, booked
        // withdrawals and password changes have no "|L|", as they send their own passwords in
        // place of the login's; their lines are written out in full and stay as they are.
        for (std::string& line : entry.lines) ReplaceFirstText(line, "|L|", "|ses|usr|acc|pwd|");
        // The outcome is left aside: no reply is scripted here, and only what went out is
        // compared.
        Run(entry);
        // One record even for a request of several lines. It is an ASSERT because sent[0] below
        // would be out of range if nothing had gone out.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, entry.name);
        EXPECT_EQ(sent[0].route, entry.route);
        EXPECT_EQ(sent[0].lines, entry.lines);
    }
}

TEST_F(Catalogue, OnlyAYesIsASuccessAndARefusalChangesNothing) {
    for (const Entry& entry : Entries()) {
        // Capital and small letter are the same refusal. The empty status is neither yes nor no,
        // and for some requests it leaves open whether they were carried out.
        for (const std::string status : {"N", "n", ""}) {
            SCOPED_TRACE(entry.lines[0] + status);
            script = {{status + "|-1|no|"}};
            // For the deletion of several pre-orders an empty status leaves each piece unknown, so
            // Run must fail. That it fails is all that is checked, because the result, and not
            // error, tells of the pieces.
            const bool unknownPiece = entry.refusal == Refusal::HandedOnAsUnknown && status.empty();
            // HandedOn succeeds with all three statuses, since the caller judges the reply.
            // HandedOnAsUnknown does so only for "N" and "n".
            const bool handedOn =
                entry.refusal == Refusal::HandedOn || (entry.refusal == Refusal::HandedOnAsUnknown && !unknownPiece);
            EXPECT_EQ(Run(entry), handedOn);
            if (handedOn || unknownPiece) continue;
            // Only a "no" is a refusal; an empty status may belong to a request that was carried out, and is then
            // not worded as one.
            const bool inDoubt = status.empty() && !entry.check.empty();
            // Cancelling an order, for instance, gives "撤销委托时未成功：no" for "N", but
            // "撤销委托时，应答无法读取：no" and then the advice to check for an empty status. A query has no
            // advice and keeps the first wording in both cases.
            const std::string named = entry.name + (inDoubt ? "时，应答无法读取：no" : "时未成功：no");
            // Plain drops the name but not the advice: a synchronous transfer with an empty status
            // gives "no" followed by kTransferred.
            EXPECT_EQ(error, (entry.refusal == Refusal::Plain ? "no" : named) + (inDoubt ? entry.check : ""));
        }
    }
    // Counted after the loop, so one write by any entry with any status would fail it.
    EXPECT_EQ(TableWrites(), 0u);
}

TEST_F(Catalogue, NoReplyIsAFailureAndChangesNothing) {
    for (const Entry& entry : Entries()) {
        // These synchronous requests leave the judging of the reply to their caller, so there is
        // no common error text to compare. The asynchronous ones that hand on a refusal stay in,
        // because without a reply they have nothing to hand on and must fail like the rest.
        if (entry.refusal == Refusal::HandedOn && !entry.read) continue;
        SCOPED_TRACE(entry.lines[0]);
        EXPECT_FALSE(Run(entry));
        // The advice is expected here in full: the request did go out, and silence does not tell
        // whether it was carried out.
        EXPECT_EQ(error, entry.name + "时，没有返回！" + entry.check);
    }
    EXPECT_EQ(TableWrites(), 0u);
}

TEST_F(Catalogue, ARequestThatIsNotAcceptedFailsAndIsFreed) {
    acceptedRequests = 0;
    // Taken before the first request, so a record that a failed request did not give back shows as
    // a higher count. It is compared after each entry, which lets the trace name the one that kept
    // its record.
    const std::size_t blocks = bus.OutstandingBlocks();
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE(entry.lines[0]);
        // Holds for every kind of refusal, since the request fails before there is a reply to hand
        // on, and Run does not go on to the reader.
        EXPECT_FALSE(Run(entry));
        // Nothing went out, so nothing is in doubt: the reason alone, with no word of checking.
        EXPECT_EQ(error, "网络连接中断！");
        EXPECT_EQ(bus.OutstandingBlocks(), blocks);
    }
}

TEST_F(Catalogue, AnItemThatWouldBreakTheLineSendsNothing) {
    // A bar inside an item would shift all the fields behind it, and the two long numbers do not
    // fit a command.
    for (const std::string& number : {std::string("12|13"), std::string(1000, '1'), std::string(2000, '1')}) {
        // The bad item stands between two good ones. The line for refs[0] could be added by then,
        // so the 0 and the empty list below show that the request is given up as a whole and that
        // no part of the orders is cancelled.
        const OrderRef orders[] = {refs[0], {number, "seat", "oseat"}, refs[1]};
        EXPECT_EQ(CancelAllOrders(t, orders, error), 0);
        EXPECT_EQ(error, "增加请求命令失败！");
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(Catalogue, WithoutMemoryNothingIsSent) {
    // The frame answers the request for memory with 0, so no record can be made.
    bus.On(kFrameWindow, "_AllocGlobalMemory", 0);
    EXPECT_EQ(QueryFunds(t, error), 0);
    EXPECT_EQ(error, "创建请求命令失败！");
    EXPECT_FALSE(QueryCommodityIndex(error));
    // The two differ in what they report: QueryFunds gives the step that failed, while
    // QueryCommodityIndex gives its own name. Neither mentions the connection, as nothing got that
    // far.
    EXPECT_EQ(error, "查询商品指数！");
    EXPECT_TRUE(sent.empty());
}

TEST_F(Catalogue, TheRecordCarriesTheTargetAndAsMuchContextAsFits) {
    const std::string context(300, 'x');
    // The count returned is that of the lines, one for each of the two orders. The context is
    // passed as bytes and is longer than the record has room for; this must not make the request
    // fail.
    EXPECT_EQ(CancelAllOrders({"_Asker", "_Take", 7, std::as_bytes(std::span(context))}, refs, error), 2);
    const RequestRecord& record = NextReply();
    EXPECT_EQ(Format("%s %s %d", record.replyModule, record.replyCommand, record.replyKind), "_Asker _Take 7");
    // Cut to its first 256 characters, so a caller with a longer context gets back only that much.
    EXPECT_EQ(FieldText(record.context), context.substr(0, 256));
}

TEST_F(Catalogue, AQuoteIsAskedOfTheQuotationServiceWhileThereIsOne) {
    // The row for QueryQuote in the table expects "call 2" with no such service; the status alone
    // adds "quote" to the route.
    SetQuotationStatus(true);
    QueryQuote("S", "cu2703", error);
    // The result above is not looked at, as no reply is scripted. at() makes the test fail cleanly
    // if nothing was sent.
    EXPECT_EQ(sent.at(0).route, "call 2 quote");
}

}  // namespace
