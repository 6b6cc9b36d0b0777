#include <gtest/gtest.h>

#include "bench/bare_cells.h"
#include "bench/measure.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/quotation/contract_groups.h"
#include "bus/quotation/quotes.h"
#include "bus/records/global_tables.h"
#include "controls/grid/grid_base.h"
#include "frame/quotation/quote_texts.h"
#include "resources/quotation_ids.h"
#include "tests/frame/frame_host.h"
#include "tests/support/table_rows.h"
#include "tests/support/windows.h"
#include "winkit/resources.h"

namespace {

constexpr int kContracts = 800;
constexpr int kGroupSize = 100;
constexpr int kRow = 3;

std::string CodeOf(int number) {
    return Format("rb%d", 2000 + number);
}

void EnterContracts() {
    std::string error;
    AddContractGroup(GroupType::Futures, "上期所", error);
    RowChain contracts;
    for (int number = 1; number <= kContracts; ++number) {
        contracts.Append(RowOf(kContractCellCount, {{ContractCell::Exchange, "S"},
                                                    {ContractCell::Code, CodeOf(number)},
                                                    {ContractCell::Name, "螺纹钢"},
                                                    {ContractCell::PriceTick, "0.2"}}));
        if (number > kGroupSize) continue;
        AddContractInGroup(GroupType::Futures, "上期所", MakeGroupContract("S", CodeOf(number)), error);
    }
    ASSERT_TRUE(ReplaceTableRecords(kContractTable, contracts, error)) << error;
}

QuoteRecord QuoteAt(int step) {
    const double last = 3500 + step;
    QuoteRecord quote{.exchange = "S",
                      .lastPrice = last,
                      .turnover = 1e9 + step,
                      .volume = 120'000 + step,
                      .openInterest = 80'000 + step,
                      .previousClose = 3498,
                      .openPrice = 3501,
                      .highPrice = last,
                      .lowPrice = 3490,
                      .lowerLimit = 3000,
                      .upperLimit = 4000,
                      .previousSettlement = 3500,
                      .bidPrice = last - 1,
                      .bidVolume = step + 1,
                      .askPrice = last + 1,
                      .askVolume = step + 2};
    CopyText(quote.contract, CodeOf(kRow));
    return quote;
}

// Called by Windows, so in its calling convention, which at 32 bits is not a lambda's.
BOOL CALLBACK NoteTheFuturesGrid(HWND child, LPARAM found) {
    if (GetDlgCtrlID(child) == IDC_FUTURES_GRID) *reinterpret_cast<HWND*>(found) = child;
    return TRUE;
}

const CxGridBase* FindGrid(HWND mainWindow) {
    HWND grid = nullptr;
    EnumChildWindows(mainWindow, NoteTheFuturesGrid, reinterpret_cast<LPARAM>(&grid));
    return static_cast<CxGridBase*>(CWnd::FromHandle(grid));
}

void Measure(const CxGridBase& grid) {
    int step = 0;
    const auto update = [&] {
        PutQuotation(QuoteAt(++step));
        const double seconds = Seconds(Tkb_DispatchQuotation);
        EXPECT_EQ(grid.GetCellText(kRow, FuturesKey::Last), Format("%d.0", 3500 + step));
        EXPECT_FALSE(GetUpdateRect(grid.Handle(), nullptr, FALSE));
        return seconds;
    };
    update();

    ShownCells cells;
    for (const auto& column : grid.GetShownColumns()) {
        cells.emplace_back(grid.GetCellManager().GetCellRect(kRow, column.index),
                           grid.GetCellText(kRow, grid.GetColumnKey(column.index)));
    }
    const CFont font(grid.GetSettings().lfText);
    const auto bare = [&] { PaintBareCells(grid, font, cells); };  // this row only
    ReportRatio("quote_update", MedianRatio(401, update, [&] { return Seconds(bare); }), 3.0);
}

}  // namespace

// In the real main window, with the real frame, global data and communication module.
TEST(Quotation, Update) {
    CWinApp app;
    const ResourceLibrary resources("Resources.dll");
    FrameHost host;
    host.AddModule("Communication.dll");
    ASSERT_EQ(host.Initialize(), 1);
    ASSERT_TRUE(SendBus(kCommunication, "_Initialize", {"", "", 0, 0, 0}));
    SetLoginInfo({.account = "1001"});
    SetQuotationStatus(true);
    EnterContracts();

    Later([] {
        const WindowRef window(GetMainWndHandle());
        EXPECT_TRUE(PumpUntil([&] { return window.IsWindowVisible(); }));
        Tkb_DispatchQuotation();
        PumpWaitingMessages();
        const CxGridBase* const grid = FindGrid(window.Handle());
        grid && grid->IsWindowVisible() ? Measure(*grid) : ADD_FAILURE() << "no quotation grid";
        window.PostMessage(kCloseMainWindowMessage);
    });
    LoginBlock* reLogin = nullptr;
    EXPECT_EQ(SendBus(kFrameWindow, "_CreateWindow", {""}, Into(reLogin)), 1);
}
