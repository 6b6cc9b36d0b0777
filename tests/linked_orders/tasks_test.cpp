/*
 * Runs the close, reverse, change-of-price and profit/loss tasks on a scripted desk and compares
 * what they ask, send and report with exact lists. A test submits a task, then plays the exchange
 * with Push() for status reports and Wait() for time, while the desk gathers requests, orders,
 * questions and results. Failures are placed by request number counted from zero, queries and
 * cancels included: refusedRequest has that request refused, and requestsUntilCut lets that many
 * through and loses the answer to the next. New orders are numbered from 1001, while 900 and 901
 * stand for orders already working.
 */
#include <algorithm>

#include "frame/linked_orders/change_price_task.h"
#include "frame/linked_orders/reverse_task.h"
#include "frame/linked_orders/win_loss_task.h"
#include "tests/linked_orders/scripted_desk.h"

namespace {

using namespace OpenClose;
using enum ReverseOpenMode;
using Desk = ScriptedDesk;

// The fixture is itself the desk, so a TEST_F acts on it directly. Tests with a table of cases use
// TEST and build a fresh Desk for each case, so numbers and results don't carry over.
struct Tasks : testing::Test, ScriptedDesk {};

std::string Asked(const char* operation, int lots, const char* price = "3500") {
    return Format(
        "　交易所：S\n　席位号：S001\n交易编码：81\n　　合约：rb2705\n　　操作：投机  %s\n　　价格：%s\n　　数量：%d",
        operation, price, lots);
}

std::string About(const char* event, int number) {
    return Format("%s：席位代码=S001, 下单席位=S901, 委托单号=%d", event, number);
}

ReverseTask Reverse(int closing, int opening, CloseRules rules = {}, ReverseOpenMode mode = AsClosesFill) {
    return {Desk::Buy(kClose, closing), {std::to_string(opening), "3501"}, rules, mode};
}

ChangePriceTask ChangePrice(int lots, int maxLots = 0, bool confirms = false) {
    return {Desk::Resting(900), Desk::Buy(kOpen, lots, "3510"), maxLots, confirms};
}

// An expected order reads <open/close>x<lots>. The desk holds 3 lots of today, so closing 5 of
// today sends "2x3" and takes the missing 2 from older lots as "1x2". With a maximum of 2, the 3
// lots split further into 2 + 1. In one-key mode the holding decides, not the order: an opening of
// 2 becomes "2x2" when there are lots to close, and a close becomes "0x2" when there are none.
TEST(CloseTask, SplitsByAgeAndMaximum) {
    const struct {
        std::string_view openClose;
        int lots;
        int closable;
        CloseRules rules;
        Lines orders;
        // Null means that the order is to go out. A failing case sends no order at all; lots of 0
        // and -1 are among these.
        const char* failure = nullptr;
    } cases[] = {
        {kOpen, 5, 0, {.maxLots = 2}, {"0x2", "0x2", "0x1"}},
        {kClose, 5, 8, {}, {"1x5"}},
        {kCloseToday, 5, 8, {}, {"2x3", "1x2"}},
        {kClose, 5, 8, {.splitsCloseToday = true, .maxLots = 2}, {"2x2", "2x1", "1x2"}},
        {kOpen, 2, 8, {.oneKey = OneKeyMode::Order}, {"2x2"}},
        {kClose, 2, 0, {.cancelMode = CloseCancelMode::WhenLotsAreShort, .oneKey = OneKeyMode::Order}, {"0x2"}},
        {kClose, 2, 0, {}, {}, "可平仓投机手数为零！"},
        {kClose, 10, 6, {}, {}, "平仓总手数大于可平仓总手数，平仓失败！"},
        {kClose,
         9,
         8,
         {.cancelMode = CloseCancelMode::WhenLotsAreShort},
         {},
         "可平仓手数小于平仓手数，并且不存在同方向可撤的平仓委托方单！"},
        {kOpen, 0, 8, {.maxLots = 2}, {}, "委托单发送失败(买入|开仓|0|3500):委托单号=委托数量必须大于零！"},
        {kClose, -1, 8, {}, {}, "委托单发送失败(买入|平仓|-1|3500):委托单号=委托数量必须大于零！"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Desk desk;
        desk.held.closable = test.closable;
        desk.Submit(CloseTask(Desk::Buy(test.openClose, test.lots), test.rules));
        EXPECT_EQ(desk.orders, test.orders);
        EXPECT_TRUE(desk.Summary().starts_with(test.failure ? Format("-%s", test.failure) : "+委托单发送成功("));
    }
}

TEST_F(Tasks, ACloseIsCutDownAndConfirmedOnceWithItsPiecesMerged) {
    // With adjusts set, 10 lots are cut to the 8 that can be closed instead of being refused. They
    // are 3 of today and 5 older, sent as 2 + 1 and 2 + 2 + 1, yet the trader sees one question
    // with the two sums.
    adjusts = true;
    Submit(CloseTask(Buy(kClose, 10), {.splitsCloseToday = true, .maxLots = 2, .confirms = true}));
    EXPECT_EQ(questions, Lines{"\n\n" + Asked("买入 平今", 3) + "\n\n" + Asked("买入 平仓", 5)});
    EXPECT_EQ(orders, (Lines{"2x2", "2x1", "1x2", "1x2", "1x1"}));
    EXPECT_EQ(results.at(0).lines.at(0), "平仓总手数大于可平仓总手数，调整平仓总手数：10 -> 8");
}

// The pieces that went out work at the exchange: the order is not refused, and the first line, which the hint bar
// shows, says what went out and what did not.
TEST_F(Tasks, ARefusedPieceEndsAnOpeningOrderAndTheFirstLineSaysWhatWentOut) {
    // Request 1 is the second piece of 2 + 2 + 2. orders lists what was asked for, the refused
    // piece too. The third piece isn't tried, so 6 - 2 = 4 lots stay unsent.
    refusedRequest = 1;
    Submit(CloseTask(Buy(kOpen, 6), {.maxLots = 2}));
    EXPECT_EQ(orders, (Lines{"0x2", "0x2"}));
    const LinkedOrderResult& result = results.at(0);
    EXPECT_EQ(result.lines, (Lines{"委托分批发出：已发出2手(委托号：1001)，4手没有发出。",
                                   "委托单发送成功(买入|开仓|2|3500):委托单号=1001",
                                   "委托单发送失败(买入|开仓|2|3500|):委托单号=资金不足"}));
    EXPECT_EQ(result.outcome, Outcome::Sent);
    EXPECT_TRUE(result.HintText().starts_with(result.lines.front()));
}

// The outcome of an order in pieces is taken from every piece: refused only when every piece was, unknown when any
// piece was. A change of price that went out in part never asks to order again.
TEST(ChangePriceTask, InPiecesItsOutcomeIsTakenFromEveryPiece) {
    const struct {
        int failing;  // the request that is refused, or whose answer is lost; the cancel is the first
        Outcome failure;
        Outcome outcome;
        std::string first, last;
    } cases[] = {
        {2, Outcome::Refused, Outcome::Sent, "委托分批发出：已发出2手(委托号：1001)，1手没有发出。",
         "原委托单900已撤单，新价格的委托只发出2手，另1手没有发出。"},
        {2, Outcome::Unknown, Outcome::Unknown,
         "委托分批发出：已发出2手(委托号：1001)，1手是否发出未知，请查询确认是否已经发出！",
         "原委托单900已撤单，新价格的委托(买入开仓，3手，3510元)发送结果未知：请查询确认是否已经发出！"},
        {1, Outcome::Refused, Outcome::Refused, "撤销委托单：席位代码=S001, 下单席位=S901, 委托单号=900",
         "原委托单900已撤单，新价格的委托被拒绝：资金不足，请重新下单！"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.last);
        Desk desk;
        (test.failure == Outcome::Unknown ? desk.requestsUntilCut : desk.refusedRequest) = test.failing;
        // Three lots in pieces of 2 make the requests cancel (0), order of 2 (1) and order of 1
        // (2). The pieces wait for the push of "d".
        desk.Submit(ChangePrice(3, 2));
        desk.Push(900, "d");
        ASSERT_EQ(desk.results.size(), 1u);
        const LinkedOrderResult& result = desk.results[0];
        EXPECT_EQ(desk.orders, test.failing == 1 ? Lines{"0x2"} : (Lines{"0x2", "0x1"}));
        EXPECT_EQ(result.outcome, test.outcome);
        EXPECT_EQ(result.MayBeOut(), test.outcome != Outcome::Refused);
        EXPECT_EQ(result.lines.front(), test.first);
        EXPECT_EQ(result.lines.back(), test.last);
        if (test.failing == 2) {
            EXPECT_EQ(result.Text().find("请重新下单"), std::string::npos) << result.Text();
        }
    }
}

TEST_F(Tasks, ACloseWaitsForEveryCancelAndThenAsksAfresh) {
    // Two closable lots are too few for 5, so both resting orders are cancelled. Repeated or late
    // pushes for 900 must not be taken for the answer to 901, whose "g" doesn't end the wait
    // either.
    held.closable = 2;
    Submit(CloseTask(Buy(kClose, 5), {.cancelMode = CloseCancelMode::WhenLotsAreShort}, {Resting(900), Resting(901)}));
    Push(900, "d");
    Push(900, "d");
    Push(900, "a");
    Push(901, "g");
    EXPECT_EQ(Summary(), "running");
    // Raised before the last push so that the second "lots" query finds 5; a count kept from
    // before the cancels would still say 2. The extra "c" must not send the order twice.
    held.closable = 5;
    Push(901, "c");
    Push(901, "c");

    EXPECT_EQ(requests, (Lines{"lots", "cancel 900", "cancel 901", "lots", "order 1x5"}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].lines,
              (Lines{About("撤销委托单", 900), "撤单请求发送成功(席位代码=S001, 下单席位=S901, 委托单号=900)",
                     About("撤销委托单", 901), "撤单请求发送成功(席位代码=S001, 下单席位=S901, 委托单号=901)",
                     "等待交易所撤单回报......", About("撤单成功", 900), About("该委托单已经全部成交", 901),
                     "委托单发送成功(买入|平仓|5|3500):委托单号=1001"}));
}

// No push for 900 arrives while the tasks wait, so the outcome rests on the state they ask for. A
// queried "b" ends a change of price, although a pushed "b" with lots remaining resends them. With
// "a" the order is still not cancelled, and the task ends as timed out.
TEST(PendingCancels, WithoutAPushOnlyACleanCancelLetsTheOrderGo) {
    const std::pair<const char*, const char*> cases[] = {{"d", nullptr},
                                                         {"m", nullptr},
                                                         {"a", "撤单超时"},
                                                         {"c", "该委托单已经全部成交"},
                                                         {"b", "该委托单已经部分撤除(部分成交)"}};
    for (const auto& [status, failure] : cases) {
        Desk closing, changing;
        closing.Submit(CloseTask(Desk::Buy(kClose, 5), {.cancelMode = CloseCancelMode::Always}, {Desk::Resting(900)}));
        changing.Submit(ChangePrice(5));
        for (Desk* desk : {&closing, &changing}) {
            desk->queriedStatus = status;
            // Other orders' pushes keep coming, and must not put the check off.
            for (int second = 0; second < 5; ++second) {
                EXPECT_EQ(desk->Summary(), "running");
                desk->Push(555, "c");
                desk->Wait(1000);
            }
            // By now the task is over: this late push must neither send a second order nor revive
            // a failed task.
            desk->Push(900, "d");
            EXPECT_EQ(desk->orders.size(), failure ? 0u : 1u) << status;
            EXPECT_TRUE(desk->Summary().starts_with(failure ? "-" + About(failure, 900) : "+")) << status;
        }
    }
}

TEST_F(Tasks, ACheckLeavesAYoungCancelAlone) {
    // The cancel is sent after these 3 seconds, and 2 more reach the 5-second mark while it is
    // just 2 seconds old. No "status 900" may follow yet, as the push can still come.
    Wait(3000);
    Submit(ChangePrice(2));
    Wait(2000);
    EXPECT_EQ(requests, Lines{"cancel 900"});
}

// The new order is for the smaller of the lots asked and the lots remaining: of 5 asked, 2
// remaining send 2 and 9 remaining send 5. When "b" comes with 0 or no number remaining, no order
// goes out and the change counts as failed.
TEST(ChangePriceTask, ResendsOnlyWhatHasNotFilled) {
    const struct {
        const char* status;
        std::optional<int> remaining;
        Lines orders;
        std::string outcome;
    } cases[] = {
        {"d", 5, {"0x5"}, "+改价单发送成功：买入开仓，5手，3510元(委托号 = 1001)"},
        {"b", 2, {"0x2"}, "+改价单发送成功：买入开仓，2手，3510元(委托号 = 1001)"},
        {"b", 9, {"0x5"}, "+改价单发送成功：买入开仓，5手，3510元(委托号 = 1001)"},
        {"b", 0, {}, "-改价单发送失败：买入开仓，0手，3510元"},
        {"b", std::nullopt, {}, "-改价单发送失败：买入开仓，0手，3510元"},
        {"c", 0, {}, "-" + About("该委托单已经全部成交", 900)},
    };
    for (const auto& test : cases) {
        Desk desk;
        desk.Submit(ChangePrice(5));
        const OrderPushRecord push{Desk::Ref(900), test.status, test.remaining};
        // One batch carries the final push twice and then an older "p"; afterwards the final push
        // comes once more. The first must settle the change and the rest be ignored.
        desk.tasks.ProcessPushData(std::vector{push, push, {Desk::Ref(900), "p", 4}});
        desk.Push(900, test.status, test.remaining);
        EXPECT_EQ(desk.orders, test.orders);
        EXPECT_EQ(desk.Summary(), test.outcome);
    }
}

TEST_F(Tasks, ARefusedNewPriceSaysThatTheOldOrderIsGone) {
    refusedRequest = 1;
    Submit(ChangePrice(2, 0, true));
    EXPECT_EQ(questions, Lines{Asked("买入 开仓", 2, "3510")});
    Push(900, "d");
    EXPECT_EQ(requests, (Lines{"cancel 900", "order 0x2"}));
    ASSERT_EQ(results.size(), 1u);
    const LinkedOrderResult& result = results[0];
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.lines.back(), "原委托单900已撤单，新价格的委托被拒绝：资金不足，请重新下单！");
    // The hint bar shows one line, so it starts with how the change ended.
    EXPECT_TRUE(result.HintText().starts_with(result.lines.back() + "\n" + About("撤销委托单", 900)))
        << result.HintText();
    EXPECT_TRUE(result.Text().starts_with(About("撤销委托单", 900)));
}

TEST_F(Tasks, AnOrderIsChangedByOneTaskAtATime) {
    // If the second task were left waiting, its check within the 5 seconds below would read "d"
    // and send its order, which the list of requests would show.
    queriedStatus = "d";
    Submit(ChangePrice(2));
    Submit(ChangePrice(2));
    EXPECT_EQ(Summary(), "-" + About("该委托单正在改价", 900));
    Push(900, "d");
    Wait(5000);
    EXPECT_EQ(requests, (Lines{"cancel 900", "order 0x2"}));
}

TEST_F(Tasks, AfterNoNothingIsSent) {
    saysYes = false;
    Submit(CloseTask(Buy(kOpen, 2), {.confirms = true}));
    // The one "lots" request expected below is from this reverse, which looks up the holding
    // before it puts its question.
    Submit(Reverse(5, 6, {.confirms = true}));
    // The values show where they land in the question: 10 and 20 are the loss and profit spreads,
    // 3 the reverse spread of the close, 2 the number of triggers and 5 the floating stop.
    Submit(WinLossTask(Buy(kOpen, 2), {"10", "20", "1", "3", "1", "0", "2", "5"}, true));
    Submit(ChangePrice(2, 0, true));
    Push(900, "d");

    // The change of price asks before its cancel: a No leaves the old order working.
    EXPECT_EQ(requests, (Lines{"lots"}));
    EXPECT_EQ(Summary(), "-委托被取消！\t\t-委托被取消！\t\t-委托被取消！\t\t-委托被取消！\t\t");
    EXPECT_EQ(questions, (Lines{Asked("买入 开仓", 2) + "\n　　币种：人民币",
                                "\n\n" + Asked("买入 平仓", 5) + "\n\n" + Asked("买入 开仓", 6, "3501"),
                                Asked("买入  开仓", 2) +
                                    "\n\n止损价差：10\n止盈价差：20\n浮动止损：5\n平仓方式：加减买卖价，平仓反向价差 = "
                                    "3\n触发价格：最新价\n触发次数：2",
                                Asked("买入 开仓", 2, "3510")}));
}

// A push reports the lots left, so what has newly filled is the drop since the lowest number seen.
// In "doubled and late" the close goes from 5 to 3 and opens 2; the repeat and the late 5 open
// nothing; 0 opens the last 3. Lots beyond the close don't wait for it: opening 8 against 5 sends
// 3 with the close, then 3 and 2 as it fills. Opening 2 against 5 stops at 2, although 4 have
// filled.
TEST(ReverseTask, OpensAsItsModeAndTheFillsSay) {
    struct Report {
        int number;
        const char* status;
        // Empty when the push gives no number. Such a push opens nothing, and neither does one
        // that reports 9 left of an order for 5.
        std::optional<int> remaining;
    };
    // With one key, opening 3 against a close of 2 sends all 3 without a fill, but 2 against 2
    // waits for one.
    const CloseRules oneKey{.oneKey = OneKeyMode::Reverse};
    // The close ended with lots unfilled, so the opening can't be completed; what did fill is
    // opened first. With several pieces this comes once they have all ended: 1 + 2 of 4 lots are
    // opened before it.
    const char* const kGaveUp = "-委托被撤消，或错误委托！";
    const struct {
        const char* name;
        ReverseTask task;
        int closable;
        std::vector<Report> pushes;
        Lines orders;
        const char* outcome = "+";
    } cases[] = {
        {"all at once", Reverse(5, 5, {}, AllAtOnce), 8, {}, {"1x5", "0x5"}},
        {"doubled and late",
         Reverse(5, 5),
         8,
         {{1001, "p", 3}, {1001, "p", 3}, {1001, "a", 5}, {1001, "c", 0}, {1001, "c", 0}},
         {"1x5", "0x2", "0x3"}},
        {"more than it closes", Reverse(5, 8), 8, {{1001, "p", 2}, {1001, "c", 0}}, {"1x5", "0x3", "0x3", "0x2"}},
        {"less than it closes", Reverse(5, 2), 8, {{1001, "p", 1}, {1001, "c", 0}}, {"1x5", "0x2"}},
        {"no usable fill", Reverse(5, 5), 8, {{1001, "a", {}}, {1001, "p", 9}, {777, "c", 0}}, {"1x5"}, "running"},
        {"cancelled", Reverse(5, 5), 8, {{1001, "d", 5}}, {"1x5"}, kGaveUp},
        {"fill and cancel in one", Reverse(5, 5), 8, {{1001, "b", 3}}, {"1x5", "0x2"}, kGaveUp},
        {"one piece falls short",
         Reverse(4, 4, {.maxLots = 2}),
         8,
         {{1001, "b", 1}, {1002, "c", 0}},
         {"1x2", "1x2", "0x1", "0x2"},
         kGaveUp},
        {"close cut down", Reverse(5, 5), 3, {{1001, "c", 0}}, {"1x3", "0x3"}},
        {"one key, nothing held", Reverse(5, 5, oneKey), 0, {}, {"0x5"}},
        {"one key, opens more", Reverse(2, 3, oneKey), 8, {}, {"2x2", "0x3"}},
        {"one key, same lots", Reverse(2, 2, oneKey), 8, {}, {"2x2"}, "running"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Desk desk;
        desk.adjusts = true;
        desk.held.closable = test.closable;
        desk.Submit(test.task);
        for (const Report& push : test.pushes) desk.Push(push.number, push.status, push.remaining);
        desk.Wait(60'000);
        EXPECT_EQ(desk.orders, test.orders);
        EXPECT_TRUE(desk.Summary().starts_with(test.outcome));
        EXPECT_LE(desk.results.size(), 1u);
    }
}

// Fills that come while the link is down are pushed to nobody. A reverse then opens no more, neither on a later push
// nor ever, and says how far it got; a task that can ask the server goes on.
TEST_F(Tasks, ALostLinkEndsOnlyAReverseThatFollowsFills) {
    Submit(Reverse(5, 5));
    // Going from 5 to 3 opens 2 lots. The loss of the link then ends this task with 5 - 2 = 3 lots
    // unopened, while the change of price still sends its 2 lots when "d" comes.
    Push(1001, "p", 3);
    Submit(ChangePrice(2));
    tasks.OnLinkLost();
    Push(1001, "c", 0);
    Push(900, "d");
    Wait(60'000);

    EXPECT_EQ(requests, (Lines{"lots", "order 1x5", "order 0x2", "cancel 900", "order 0x2"}));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].Succeeded());
    EXPECT_EQ(results[0].lines.back(), "交易连接中断，反手开仓不再跟随平仓成交：已开仓2手，未开仓3手，请核对持仓！");
    EXPECT_TRUE(results[1].Succeeded());
}

// The request that meets the cut may have reached the exchange, so it must be the task's last request.
TEST(AnyTask, ALinkCutAtAnyStepEndsItThereAndNoRepeat) {
    const CloseRules rules{.cancelMode = CloseCancelMode::Always, .splitsCloseToday = true};
    // The lists hold the requests of a run without a cut. In the reverse, 6 lots against 5 send
    // the 1 extra at once, then 3 and 2 as the two close orders fill.
    const std::pair<std::function<void(Desk&)>, Lines> runs[] = {
        {[&](Desk& desk) { desk.Submit(CloseTask(Desk::Buy(kClose, 5), rules, {Desk::Resting(900)})); },
         {"cancel 900", "status 900", "lots", "order 2x3", "order 1x2"}},
        {[&](Desk& desk) { desk.Submit(Reverse(5, 6, rules)); },
         {"lots", "order 2x3", "order 1x2", "order 0x1", "order 0x3", "order 0x2"}},
        {[](Desk& desk) { desk.Submit(ChangePrice(3, 2)); }, {"cancel 900", "status 900", "order 0x2", "order 0x1"}},
        {[](Desk& desk) { desk.Submit(WinLossTask(Desk::Buy(kOpen, 2), {}, false)); }, {"order 0x2", "guard 1001"}},
    };
    for (const auto& [submit, allRequests] : runs) {
        for (std::size_t cut = 0; cut <= allRequests.size(); ++cut) {
            SCOPED_TRACE(Format("%s, cut after %d", allRequests.back(), cut));
            Desk desk;
            desk.queriedStatus = "d";
            desk.requestsUntilCut = static_cast<int>(cut);
            submit(desk);
            // No push comes for 900, so the 5 seconds are needed to reach the "status 900" step.
            // The second round repeats everything and would bring out any request sent again after
            // the cut.
            for (int round = 0; round < 2; ++round) {
                desk.Wait(5000);
                desk.Push(1001, "c", 0);
                desk.Push(1002, "c", 0);
            }
            // The request that meets the cut is recorded as well, so cut 0 gives one entry.
            const std::size_t sent = std::min(cut + 1, allRequests.size());
            EXPECT_EQ(desk.requests, Lines(allRequests.begin(), allRequests.begin() + sent));
            ASSERT_EQ(desk.results.size(), 1u);
            // A query that meets the cut leaves no order in doubt.
            const bool isQuery =
                cut < allRequests.size() && (allRequests[cut] == "lots" || allRequests[cut].starts_with("status"));
            EXPECT_EQ(desk.results[0].outcome, cut == allRequests.size() ? Outcome::Sent
                                               : isQuery                 ? Outcome::Refused
                                                                         : Outcome::Unknown);
        }
    }
}

TEST_F(Tasks, TheProfitLossResultNamesTheOpeningOrder) {
    // Each task makes two requests, so number 3 is the guard of the second one. Its opening order
    // 1002 has already gone out and must be named in the failure.
    refusedRequest = 3;
    Submit(WinLossTask(Buy(kOpen, 2), {}, false));
    Submit(WinLossTask(Buy(kOpen, 2), {}, false));
    EXPECT_EQ(Summary(),
              "+盈损单发送成功：开仓委托号 = 1001，盈损单号 = 7-盈损单发送失败(开仓委托号 = 1002)：资金不足");
}

// A refusal keeps its words. An answer that is lost once the request may have left ends the task there: nothing more
// is sent, no step that rests on it is taken, and its last line says what to check and calls nothing refused.
TEST(AnyTask, StopsAtAnUnknownOutcomeAndSaysWhatToCheck) {
    const CloseRules clearsTheWay{.cancelMode = CloseCancelMode::Always};
    const auto closing = [&] { return CloseTask(Desk::Buy(kClose, 5), clearsTheWay, {Desk::Resting(900)}); };
    const struct {
        const char* name;
        std::function<void(Desk&)> submit;
        int failing;  // the request that is refused, or whose answer is lost
        // A refusal doesn't end every task: after a refused cancel the close still asks for the
        // lots and goes out, whereas a cancel of unknown outcome stops it. A change of price ends
        // when its cancel is refused, as the old order could otherwise work beside the new one.
        Lines ifRefused;
        std::string refused;  // as Summary() gives it
        Lines ifUnknown;
        std::string unknown;
    } cases[] = {
        {"plain order in pieces",
         [](Desk& desk) { desk.Submit(CloseTask(Desk::Buy(kOpen, 6), {.maxLots = 2})); },
         1,
         {"order 0x2", "order 0x2"},
         "+委托单发送失败(买入|开仓|2|3500|):委托单号=资金不足",
         {"order 0x2", "order 0x2"},
         "-委托单发送结果未知(买入|开仓|2|3500):请查询确认是否已经发出！"},
        {"open-trigger order",
         [](Desk& desk) { desk.Submit(CloseTask(Desk::Buy(kOpen, 2), {})); },
         0,
         {"order 0x2"},
         "-委托单发送失败(买入|开仓|2|3500):委托单号=资金不足",
         {"order 0x2"},
         "-委托单发送结果未知(买入|开仓|2|3500):请查询确认是否已经发出！"},
        {"close, the cancel in its way",
         [&](Desk& desk) { desk.Submit(closing()); },
         0,
         {"cancel 900", "lots", "order 1x5"},
         "+委托单发送成功(买入|平仓|5|3500):委托单号=1001",
         {"cancel 900"},
         "-撤单请求结果未知(席位代码=S001, 下单席位=S901, 委托单号=900)：请查询确认是否已经撤单！"},
        {"close, its order",
         [&](Desk& desk) { desk.Submit(closing()); },
         2,
         {"cancel 900", "lots", "order 1x5"},
         "-委托单发送失败(买入|平仓|5|3500):委托单号=资金不足",
         {"cancel 900", "lots", "order 1x5"},
         "-委托单发送结果未知(买入|平仓|5|3500):请查询确认是否已经发出！"},
        {"one-key order",
         [](Desk& desk) { desk.Submit(CloseTask(Desk::Buy(kClose, 2), {.oneKey = OneKeyMode::Order})); },
         1,
         {"lots", "order 2x2"},
         "-委托单发送失败(买入|平今|2|3500):委托单号=资金不足",
         {"lots", "order 2x2"},
         "-委托单发送结果未知(买入|平今|2|3500):请查询确认是否已经发出！"},
        {"profit/loss, its opening",
         [](Desk& desk) { desk.Submit(WinLossTask(Desk::Buy(kOpen, 2), {}, false)); },
         0,
         {"order 0x2"},
         "-委托单发送失败(买入|开仓|2|3500):委托单号=资金不足",
         {"order 0x2"},
         "-委托单发送结果未知(买入|开仓|2|3500):请查询确认是否已经发出！"},
        {"profit/loss, its guard",
         [](Desk& desk) { desk.Submit(WinLossTask(Desk::Buy(kOpen, 2), {}, false)); },
         1,
         {"order 0x2", "guard 1001"},
         "-盈损单发送失败(开仓委托号 = 1001)：资金不足",
         {"order 0x2", "guard 1001"},
         "-盈损单发送结果未知(开仓委托号 = 1001)：请查询确认是否已经发出！"},
        {"reverse, its close",
         [](Desk& desk) { desk.Submit(Reverse(5, 5, {}, AllAtOnce)); },
         1,
         {"lots", "order 1x5"},
         "-委托单发送失败(买入|平仓|5|3500):委托单号=资金不足",
         {"lots", "order 1x5"},
         "-委托单发送结果未知(买入|平仓|5|3500):请查询确认是否已经发出！"},
        {"reverse, its opening as the close fills",
         [](Desk& desk) { desk.Submit(Reverse(5, 5)); },
         2,
         {"lots", "order 1x5", "order 0x5"},
         "-委托单发送失败(买入|开仓|5|3501):委托单号=资金不足",
         {"lots", "order 1x5", "order 0x5"},
         "-委托单发送结果未知(买入|开仓|5|3501):请查询确认是否已经发出！"},
        {"change of price, its cancel",
         [](Desk& desk) { desk.Submit(ChangePrice(2)); },
         0,
         {"cancel 900"},
         "-撤单请求发送失败(席位代码=S001, 下单席位=S901, 委托单号=900)：资金不足",
         {"cancel 900"},
         "-撤单请求结果未知(席位代码=S001, 下单席位=S901, 委托单号=900)：请查询确认是否已经撤单！"},
        {"change of price, its new order",
         [](Desk& desk) { desk.Submit(ChangePrice(2)); },
         1,
         {"cancel 900", "order 0x2"},
         "-原委托单900已撤单，新价格的委托被拒绝：资金不足，请重新下单！",
         {"cancel 900", "order 0x2"},
         "-原委托单900已撤单，新价格的委托(买入开仓，2手，3510元)发送结果未知：请查询确认是否已经发出！"},
    };
    for (const auto& test : cases) {
        for (const Outcome failure : {Outcome::Refused, Outcome::Unknown}) {
            SCOPED_TRACE(Format("%s, %s", test.name, failure == Outcome::Unknown ? "unknown" : "refused"));
            Desk desk;
            (failure == Outcome::Unknown ? desk.requestsUntilCut : desk.refusedRequest) = test.failing;
            test.submit(desk);
            // The same pushes serve all cases: "d" frees the tasks that wait for a cancel, and "c"
            // fills the close that a reverse follows. A task that ended in doubt gets them too and
            // must not react.
            desk.Push(900, "d");
            desk.Push(1001, "c", 0);
            desk.Wait(60'000);
            desk.Push(1002, "c", 0);

            ASSERT_EQ(desk.results.size(), 1u);
            const LinkedOrderResult& result = desk.results[0];
            if (failure == Outcome::Refused) {
                EXPECT_EQ(desk.requests, test.ifRefused);
                EXPECT_EQ(desk.Summary(), test.refused);
                EXPECT_EQ(result.outcome, test.refused.starts_with("+") ? Outcome::Sent : Outcome::Refused);
                continue;
            }
            EXPECT_EQ(desk.requests, test.ifUnknown);
            EXPECT_EQ(desk.Summary(), test.unknown);
            EXPECT_EQ(result.outcome, Outcome::Unknown);
            EXPECT_TRUE(result.MayBeOut());
            for (const char* refusal : {"失败", "未成功", "被拒绝", "请重新下单"}) {
                EXPECT_EQ(result.Text().find(refusal), std::string::npos) << result.Text();
            }
        }
    }
}

TEST_F(Tasks, APushIsOfferedInTurnAndAnExceptionEndsOnlyItsTask) {
    Submit(Reverse(5, 5));
    Submit(ChangePrice(2));
    // The price "throw" makes the desk throw during the order request. The two tasks submitted
    // before must go on, and the order that threw is not in the list of orders.
    Submit(CloseTask(Buy(kOpen, 1, "throw"), {}));
    // It was thrown while the order was on its way, which may have left.
    EXPECT_EQ(Summary(), "-关联下单发生异常错误：thrown，请查询确认是否已经发出！");
    EXPECT_EQ(results.at(0).outcome, Outcome::Unknown);
    EXPECT_EQ(listQueries, 1);
    // The reverse, submitted first, is offered the push first. It isn't for its order, so it
    // passes on to the change of price, which then sends its 2 lots.
    Push(900, "d");
    EXPECT_EQ(log, (Lines{"关联下单处理委托状态变化(委托号：900，席位号：S001，委托状态：d)", "关联下单处理反手下单",
                          "关联下单处理改价下单"}));
    EXPECT_EQ(orders, (Lines{"1x5", "0x2"}));
}

}  // namespace
