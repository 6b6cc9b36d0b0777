#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "bench/bare_cells.h"
#include "bench/measure.h"
#include "bus/text.h"
#include "controls/grid/grid.h"
#include "tests/support/windows.h"

namespace {

constexpr int kColumns = 15;
constexpr int kColumnWidth = 70;
constexpr int kManyRows = 10'000;

std::string TextOf(int number, int column) {
    return column % 3 == 1 ? Format("合约%d", number % 1000) : Format("%d.%d", number, column);
}

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class GridBench : public testing::Test {
protected:
    GridBench() {
        grid.Create(kColumns, 0, window.GetClientRect(), &window, 1, WS_VISIBLE);
        for (int column = 0; column < kColumns; ++column) {
            const bool text = column % 3 == 1;
            grid.AddColumn(Format("第%d列", column), 64, text ? GridAlign::Left : GridAlign::Right, kColumnWidth,
                           text ? 'C' : 'N', 2);
        }
    }

    // Returns the time until the new rows are on the screen.
    double Refill(const std::vector<int>& numbers) {
        grid.DeleteAllRows();
        PumpWaitingMessages();
        return Seconds([&] {
            for (int number : numbers) {
                const int row = grid.InsertRow(number);
                for (int column = 0; column < kColumns; ++column) grid.SetCellText(row, column, TextOf(number, column));
            }
            PumpWaitingMessages();
        });
    }

    TestWindow window{{kColumns * kColumnWidth + 20, 560}};
    CxGrid grid;
};

}  // namespace

TEST_F(GridBench, Paint) {
    Refill(Numbers(kManyRows));
    grid.SetTopRow(kManyRows / 2);
    ShownCells cells;
    for (int line = 0; line < grid.GetVisibleLineCount(); ++line) {
        for (int column = 0; column < kColumns; ++column) {
            cells.emplace_back(grid.GetCellManager().GetCellRect(line, column),
                               grid.GetCellText(grid.LineToRow(line), column));
        }
    }
    const CFont font(grid.GetSettings().lfText);

    const auto repaint = [&] { RedrawWindow(grid.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
    ReportRatio("grid_paint", TimeRatio(201, repaint, [&] { PaintBareCells(grid, font, cells); }), 2.0);
}

TEST_F(GridBench, Fill) {
    const std::vector<int> many = Numbers(kManyRows), few = Numbers(kManyRows / 10);
    ReportRatio("grid_fill",
                MedianRatio(
                    11, [&] { return Refill(many); }, [&] { return Refill(few); }),
                12.0);
}

TEST_F(GridBench, Sort) {
    const std::vector<int> sorted = Numbers(kManyRows);
    std::vector<int> shuffled = sorted;
    std::ranges::shuffle(shuffled, std::mt19937(7));
    const auto sort = [&](const std::vector<int>& numbers) {
        Refill(numbers);
        const double seconds = Seconds([&] { grid.SortAscending(0); });
        EXPECT_EQ(grid.GetRowData(kManyRows - 1), kManyRows - 1);
        return seconds;
    };
    ReportRatio("grid_sort",
                MedianRatio(
                    11, [&] { return sort(sorted); }, [&] { return sort(shuffled); }),
                1.5);
}
