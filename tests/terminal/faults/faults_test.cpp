// Seeded runs of trading while everything goes wrong (docs/faults.md). QUORVANE_SEEDS=first-last chooses the seeds.
#include <cstdlib>

#include "bus/cells/order_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/records/messages.h"
#include "bus/wire_line.h"
#include "tests/terminal/driver/page_comparison.h"
#include "tests/terminal/faults/trader.h"

namespace {

using Fault = PracticeGateway::Fault;

// Both bounds are included, so six seeds run when the environment variable is not set.
constexpr char kUsualSeeds[] = "1-6";
constexpr int kLinkTimeoutMs = 300;
// Stands for a push among the function codes. VictimsOf lists it, and Prepare and Damage compare
// with it to choose between the gateway's calls for pushes and its calls for replies.
constexpr auto kPush = static_cast<FunctionCode>(-1);

std::string_view ChosenSeeds() {
    const char* chosen = std::getenv("QUORVANE_SEEDS");
    return chosen ? chosen : kUsualSeeds;
}

int FirstSeed() {
    return ToInt(ChosenSeeds());
}

int LastSeed() {
    // Without a dash, find gives npos, and npos + 1 wraps to 0. The whole text is then read again,
    // so "7" is both the first and the last seed.
    return ToInt(ChosenSeeds().substr(ChosenSeeds().find('-') + 1));
}

// The messages that a move brings about.
std::vector<FunctionCode> VictimsOf(Move move) {
    using enum FunctionCode;
    // Prepare picks one entry by remainder, so an entry that is listed twice has two chances. For
    // a change of price, a victim of 7 gives 7 % 3 = 1, the SendOrder. No list may be empty, or
    // that remainder would divide by zero.
    switch (move) {
        case Move::Cancel: return {CancelOrder, CancelOrder, kPush};
        case Move::ChangePrice: return {CancelOrder, SendOrder, kPush};
        case Move::QuickClose:
        case Move::Reverse: return {SendOrder, SendOrder, kPush, kPush, QueryCloseLots, QueryPositions};
        case Move::Fill: return {kPush, kPush, kPush, QueryPositions, QueryFunds};
        case Move::Release:
        case Move::Cut: return {Login, QuerySystemDate, QueryOrders, QueryDeals, QueryPositions, NextRecord};
        default: return {SendOrder, SendOrder, kPush};
    }
}

// Damage that leaves a message unreadable, chosen by a step. A reply: cut after its request number, a status that is
// neither yes nor no, its tail gone, or a number (of an order, or of the records to come) that is none. A push: the
// same, too long to be taken whole, a zero byte inside, or a deal of lots that cannot be.
void Damage(PracticeGateway& gateway, FunctionCode victim, unsigned pick) {
    constexpr int kNumberField = 5, kTailField = 24;
    if (victim != kPush) {
        switch (pick % 4) {
            case 0: return gateway.ShortenReply(victim, kRequestNoField);
            case 1: return gateway.RewriteReply(victim, kStatusField, "?");
            case 2: return gateway.ShortenReply(victim, kTailField);
            default: return gateway.RewriteReply(victim, kNumberField, "1O0Z");
        }
    }
    constexpr int kOrderMessageField = 32, kStatusTextField = 9, kDealLotsField = 14;
    // A pick of 9 gives 9 % 6 = 3 here, the zero byte. For a reply the same pick gives 9 % 4 = 1,
    // the status.
    switch (pick % 6) {
        case 0: return gateway.ShortenPush("", kTailField);
        case 1: return gateway.RewritePush("", kNumberField, "1O0Z");
        case 2: return gateway.RewritePush("ORDER", kOrderMessageField, std::string(1100, 'x'));
        // The length must be given: built from the bare literal, the string would end at its zero
        // byte, and the push would carry no such byte at all.
        case 3: return gateway.RewritePush("", kStatusTextField, std::string("部分\0成交", 9));
        case 4: return gateway.RewritePush("DEAL", kDealLotsField, "-5");
        // Twenty digits, above the largest signed 64-bit number (about 9.2 * 10^18), so reading it
        // as a signed number of that size overflows.
        default: return gateway.RewritePush("DEAL", kDealLotsField, "12345678901234567890");
    }
}

// One test plays one seed. SetUp writes the settings and the opening books before the trader logs
// in. Take then plays one step at a time with its fault queued beforehand, and Reconnect and
// ExpectEqualToTheBooks check that the pages come back to what the gateway holds.
class Faults : public TerminalTest, public testing::WithParamInterface<int> {
protected:
    // Building the pages of the special orders would take longer than the trading.
    static void SetUpTestSuite() {
        IniFile(GetHostFolder() + "\\Config\\Gateway.ini", "Account").SetText("MenuItems", "");
    }

    void SetUp() override {
        // A run of several seeds logs errors alone. A single seed keeps the log level and the
        // traces as they were set.
        if (FirstSeed() != LastSeed()) {
            const IniFile frame = terminal.Ini("Frame.ini", "FrameWindow");
            frame.SetInt("LogLevel", static_cast<int>(LogType::Error));
            for (const char* trace : {"ZQInterLog", "ComTraceLog"}) frame.SetInt(trace, 0);
        }
        IniFile(terminal.Path("Config\\Hostshell.ini"), "Links").SetInt("Timeout", kLinkTimeoutMs);
        for (const TradedContract& contract : kTradedContracts) {
            gateway.AddPosition(contract.code, PracticeGateway::Side::Buy, 2, 1, contract.lastPrice);
            gateway.AddPosition(contract.code, PracticeGateway::Side::Sell, 2, 0, contract.lastPrice);
            // Three lots bought to open, 100 below the last price. Such an order is in the books
            // before the trader's first step, and Fill may choose it for as long as its status is
            // not final.
            gateway.Ask(FunctionCode::SendOrder,
                        Format("%s|%s|0|0|0|3|%d|", contract.exchange, contract.code, contract.lastPrice - 100));
        }
        if (!script.hasQuotations) terminal.WithoutQuotations();
    }

    void TearDown() override {
        if (HasFailure()) std::printf("The steps were:\n%sThe log was:\n%s\n", m_steps.c_str(), terminal.Log().c_str());
    }

    void Prepare(const Step& step) {
        const std::vector<FunctionCode> victims = VictimsOf(step.move);
        const FunctionCode victim = victims[step.victim % victims.size()];
        const auto spoil = [&](Fault fault) {
            victim == kPush ? gateway.SpoilPush(fault) : gateway.SpoilReply(victim, fault);
        };
        m_steps += Format("    %s (%s)\n", step.Describe(), victim == kPush ? "push" : Format("%d", victim));
        // Not always the first: a deal's push follows its order's, and an opening order the close.
        if (step.mishap != Mishap::None && victim != FunctionCode::CancelOrder && step.lots % 3 == 0)
            spoil(Fault::Pass);
        // From 0 to 449 ms, half as long again as the link's timeout of 300 ms, so a late message
        // may come before the timeout or after it. A pick of 1000 gives 100 ms, which is in time;
        // a pick of 800 gives 350 ms, which is not.
        const int delayMs = step.pick % (kLinkTimeoutMs * 3 / 2);
        switch (step.mishap) {
            case Mishap::None: break;
            case Mishap::Late:
                return victim == kPush ? gateway.DelayPush(delayMs) : gateway.DelayReply(victim, delayMs);
            case Mishap::Held: return spoil(Fault::Hold);
            case Mishap::Doubled: return spoil(Fault::Double);
            case Mishap::Dropped: return spoil(Fault::Drop);
            case Mishap::Garbled: return spoil(Fault::Garble);
            case Mishap::Cut: return spoil(Fault::Cut);
            case Mishap::Damaged: ++damages; return Damage(gateway, victim, step.pick);
        }
    }

    void Fill(const Step& step) {
        std::vector<Row> orders = gateway.Orders();
        std::erase_if(orders, [](const Row& order) { return IsFinalStatus(order[OrderCell::Status]); });
        if (orders.empty()) return;
        const Row& order = step.crosses ? orders.back() : orders[step.pick % orders.size()];
        // The lots lie between 1 and the remaining quantity, so no fill asks for more than is
        // left. With 3 remaining, a step of 4 lots fills 1 + 4 % 3 = 2, and one of 5 fills all 3.
        // The remainder needs a quantity above zero, which is one reason to drop the ended orders
        // first.
        gateway.TryFill(order[OrderCell::Number], 1 + step.lots % ToInt(order[OrderCell::RemainingQuantity]));
    }

    void Take(const Step& step) {
        // After a failure no later step is played, so the list that TearDown prints is not padded
        // with steps that had no part in it.
        if (HasFailure()) return;
        // The link is seen to before the step's fault is queued, so that the new fault is there
        // for the move and not for the work of linking.
        trader.KeepLinked();
        Prepare(step);
        switch (step.move) {
            case Move::Order: return trader.Order(step);
            case Move::PopupOrder: return trader.PopupOrder(step);
            case Move::Cancel: return trader.Cancel(step);
            case Move::ChangePrice: return trader.ChangePrice(step);
            case Move::QuickClose: return trader.QuickClose(step);
            case Move::Reverse: return trader.Reverse(step);
            case Move::Fill: return Fill(step);
            case Move::Release: return gateway.Release();
            case Move::Cut: return gateway.CutLinks();
            case Move::Kill: return trader.KillAndLogIn();
        }
    }

    std::size_t CountTimeouts() const {
        const std::string log = terminal.Log();
        std::size_t count = 0;
        // Moving on by one byte keeps the search from finding the same line for ever.
        for (std::size_t at = 0; (at = log.find("等待服务器应答超时", at)) != log.npos; ++at) ++count;
        return count;
    }

    void Reconnect() {
        // The count is taken before the cut, so a timeout that the cut itself brings about is
        // already a new one to ExpectEqualToTheBooks, which then cuts once more.
        m_timeouts = CountTimeouts();
        m_steps += "    the last cut\n";
        gateway.CutLinks();
        terminal.WaitUntil("the link", [this] { return trader.KeepLinked() && gateway.LoggedInLinks() > 0; });
    }

    void ExpectEqualToTheBooks(Page page) {
        const PageComparison comparison(terminal, page);
        Texts shown, booked;
        terminal.WaitUntil("a page to equal the books", [&] {
            // Both sides are read afresh at each try, since the books may still move while the
            // page catches up. The last pair outlives the wait and is what gets printed below.
            if ((shown = comparison.Shown()) == (booked = comparison.Booked())) return true;
            // A busy machine has added a fault of its own.
            if (CountTimeouts() > m_timeouts) Reconnect();
            // Needed at each try: a page cannot catch up with the books over a link that is down.
            trader.KeepLinked();
            return false;
        });
        if (shown == booked) return;
        for (const std::string& line : shown) std::printf("    shown:  %s\n", line.c_str());
        for (const std::string& line : booked) std::printf("    booked: %s\n", line.c_str());
    }

    // Must stay above the trader, whose initializer reads showsResultBoxes: members are
    // initialized in the order of their declaration.
    const Script script{static_cast<unsigned>(GetParam())};
    Trader trader{terminal, script.showsResultBoxes};
    int damages = 0;  // queued; one for a kind of push waits for such a push

private:
    std::string m_steps;
    std::size_t m_timeouts = 0;
};

}  // namespace

// The storm may leave faults queued, messages held and pages out of date. So the faults are
// cleared and the held messages released before the last cut, and the calm steps follow on a new
// link. The pages are compared before the trader leaves, while there is still a terminal to read.
TEST_P(Faults, NoOrderIsDoubledOrMisreportedAndThePagesRecover) {
    trader.LogIn();
    for (const Step& step : script.storm) Take(step);

    gateway.ClearFaults();
    gateway.Release();
    Reconnect();
    for (const Step& step : script.calm) Take(step);

    // These follow the books without the trader's doing; positions and funds only while they are shown.
    for (const Page page : {Page::Orders, Page::CancellableOrders, Page::Deals}) ExpectEqualToTheBooks(page);
    trader.ShowPage("查持仓");
    ExpectEqualToTheBooks(Page::Positions);
    trader.ShowPage("查资金");
    ExpectEqualToTheBooks(Page::Funds);
    if (HasFailure()) return;

    // The diary is closed before the gateway's record is read, so an order sent up to the moment
    // of leaving is still in the record that judges it.
    const Diary diary = trader.Leave();
    const GatewayRecord record = GatewayRecord::Of(gateway);
    for (const std::string& wrong : Judge(diary, record)) ADD_FAILURE() << wrong;
    std::printf("%zu orders and %zu cancels arrived; %zu orders lost their reply; %d damages\n",
                record.orderRequests.size(), record.cancelRequests.size(), record.lostNumbers.size(), damages);
    if (HasFailure()) std::printf("The trader was told:\n%s\n", diary.told.c_str());
}

// The end of testing::Range is not included, hence the + 1: "1-6" becomes Range(1, 7) and gives
// the seeds 1 to 6. Each test's name ends with its seed.
INSTANTIATE_TEST_SUITE_P(Seeds, Faults, testing::Range(FirstSeed(), LastSeed() + 1), testing::PrintToStringParamName());
