#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include "bench/measure.h"
#include "bus/wire_line.h"
#include "frame/quotation/quote_texts.h"
#include "ledgerpane/page/page_kind.h"
#include "resources/ledgerpane_ids.h"
#include "resources/quotation_ids.h"
#include "tests/terminal/driver/terminal.h"

namespace {

// The working set, shared libraries included. Under Wine that is Linux's resident size; the private counters are not
// kept there.
double RestingMegabytes(Terminal& terminal) {
    terminal.WaitForPushes();
    terminal.Ask(ProbeCommand::Paint);
    const KernelHandle process(::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, terminal.ProcessId()));
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(process.Handle(), &counters, sizeof counters);
    EXPECT_GT(counters.WorkingSetSize, 0u);
    return counters.WorkingSetSize / 1e6;
}

// Keeps the account window querying while the market moves. Orders are left out: each one is rightly kept all day.
class Traffic {
public:
    explicit Traffic(Terminal& terminal)
        : m_terminal(terminal),
          m_gateway(terminal.gateway),
          m_quotesPerStep(std::ssize(m_gateway.Ask(FunctionCode::QueryContracts))) {}

    // The totals since the start. The last quote must reach the screen.
    void RunUpTo(int requests) {
        while (m_requests < requests && !testing::Test::HasFailure()) {
            Query();
            for (; m_quotes < m_requests * kQuotesPerRequest; m_quotes += m_quotesPerStep) m_gateway.StepQuotes();
        }
        const int price = ++m_markPrice;
        m_gateway.SetQuote("rb2705", price, price - 1, price + 1);
        m_terminal.Grid(IDC_FUTURES_GRID).WaitForRow(FuturesKey::Last, std::to_string(price));
    }

private:
    static constexpr int kQuotesPerRequest = 10;

    // Counted as the gateway got them. Fetching a list's records is part of its one request.
    void Query() {
        for (const char* command : {kQueryOrdersCommand, kQueryDealsCommand, kQueryPositionsCommand,
                                    kQueryPreOrdersCommand, kQueryFundsCommand}) {
            m_terminal.Bus(kLedgerpane, command);
        }
        m_gateway.WaitForReceived(FunctionCode::QueryFunds);
        m_requests += std::ranges::count_if(m_gateway.Received(), [](const std::string& line) {
            return FunctionCode{GetLineFunctionCode(line)} != FunctionCode::NextRecord;
        });
        m_gateway.ForgetReceived();
    }

    Terminal& m_terminal;
    PracticeGateway& m_gateway;
    const int m_quotesPerStep;
    int m_requests = 0;
    int m_quotes = 0;
    int m_markPrice = 3550;  // beyond where the market wanders
};

}  // namespace

TEST(WholeTerminal, MemoryGrowth) {
    const int requestCount = RunSize(20'000);
    Terminal terminal;
    terminal.RefuseBoxes();
    terminal.gateway.EnterSampleData();
    terminal.Start();

    Traffic traffic(terminal);
    traffic.RunUpTo(requestCount / 10);
    const double early = RestingMegabytes(terminal);
    traffic.RunUpTo(requestCount);
    ReportRatio("memory_growth", RestingMegabytes(terminal) / early, 1.1);
}

// The orders come as pushes, of which the host keeps a copy, and once more as a queried list.
TEST(WholeTerminal, MemoryWithManyOrders) {
    const int orderCount = RunSize(10'000);
    Terminal terminal;
    terminal.RefuseBoxes();
    terminal.gateway.SetBalance(1e9);
    terminal.Start();
    terminal.Bus(kLedgerpane, "_SelectMenuItem", {kPlainticket, PageKind::Orders});
    for (int order = 0; order < orderCount; ++order)
        terminal.gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|1|3450|");
    terminal.WaitForPushes();
    terminal.gateway.ForgetReceived();
    terminal.gateway.CutLinks();
    terminal.WaitForHint("已重新查询");

    const double megabytes = RestingMegabytes(terminal);
    EXPECT_EQ(terminal.Grid(IDC_ORDERS_GRID).RowCountOfLargeGrid(), orderCount);
    ReportRatio("resting_megabytes", megabytes, 250.0);
}
