/*
 * Gives the grid tests a page window with a three-column grid and helpers to fill it, find its
 * cells and read it back. Open writes a layout file and creates the grid from it, so settings take
 * the same way as in an installation; Reopen creates the grid anew from the file as it stands.
 * Notifications of the grid collect in the page, and a test clears them itself when it wants a
 * fresh count.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "controls/grid/grid_layout_file.h"
#include "controls/grid/vx_grid.h"
#include "tests/support/windows.h"

// The values 0, 1 and 2 must match the .key of the columns below.
enum class Key { Name, Price, Note };

inline constexpr UINT kGridId = 1500;
inline constexpr char kSection[] = "Orders";

// Three columns of 100 pixels, in the built-in look.
inline GridSettings ThreeColumns() {
    GridSettings settings;
    settings.boolSelectionBar = TRUE;
    settings.iMaxColumns = kMaxGridColumns;
    settings.iColoumnCount = 3;
    settings.columns[0] = {.width = 100, .key = 0, .title = "合约", .size = 64};
    // A size of 6 holds five characters, which the editor test relies on.
    settings.columns[1] = {.width = 100, .align = GridAlign::Right, .key = 1, .title = "价格", .size = 6};
    settings.columns[1].type = GridColumnType::Numeric;
    settings.columns[1].decimals = 2;
    settings.columns[2] = {.width = 100, .key = 2, .title = "备注", .size = 64};
    return settings;
}

class GridPage : public TestWindow {
public:
    // Row and extra of each event of that kind.
    std::vector<std::pair<int, int>> Heard(GridEvent event) const {
        std::vector<std::pair<int, int>> heard;
        for (const GridNotifyInfo& info : events) {
            if (info.code == static_cast<UINT>(event)) heard.emplace_back(info.row, info.extra);
        }
        return heard;
    }

    std::vector<GridNotifyInfo> events;
    std::function<void(const GridNotifyInfo&)> onEvent;

protected:
    // Handles only the grid's own notifications, as the cast needs a GridNotifyInfo. The event is
    // stored before onEvent runs, so it counts even if the handler destroys the grid. The handler
    // gets the header and not the stored copy, since further events may make the vector move its
    // elements.
    bool OnNotify(NMHDR& header, LRESULT&) override {
        if (header.idFrom != kGridId) return false;
        events.push_back(static_cast<GridNotifyInfo&>(header));
        if (onEvent) onEvent(static_cast<GridNotifyInfo&>(header));
        return true;
    }
};

// A page with a grid that has room for ten rows, made from the installation's layout file.
class GridTest : public testing::Test {
protected:
    GridTest() { Open(ThreeColumns()); }

    void Open(const GridSettings& settings) {
        // The old grid goes before its file is deleted and rewritten, so the new one starts from
        // these settings alone.
        grid.reset();
        DeleteFileA(layoutFile.c_str());
        MakePath(GetHostFolder() + "\\Config\\Common");
        SaveGridSettings(layoutFile, kSection, settings);
        Reopen();
    }

    void Reopen() {
        // The assignment destroys any earlier grid before the new one is created and reads the
        // file.
        grid = std::make_unique<CvxGrid>();
        ASSERT_TRUE(grid->Create({10, 10, 412, 212}, &page, kGridId, kSection));
    }

    // One row for each letter, with the letter as its name and its item data.
    void Fill(std::string_view names) {
        for (char name : names) grid->SetCellText(grid->AppendRow(name), Key::Name, std::string(1, name));
    }

    std::string Names() const {
        std::string names;
        for (int row = 0; row < grid->GetRowCount(); ++row) names += grid->GetCellText(row, Key::Name);
        return names;
    }

    // By the rows' own flags, which is what is painted. The range must agree.
    std::string Highlighted() const {
        std::string names;
        std::vector<int> rows;
        for (int row = 0; row < grid->GetRowCount(); ++row) {
            if (!grid->IsRowSelected(row)) continue;
            names += grid->GetCellText(row, Key::Name);
            rows.push_back(row);
        }
        // The range runs from the first to the last highlighted row, with gaps allowed: for A, B,
        // C and E it is 0 to 4. With nothing selected both ends are -1.
        EXPECT_EQ(grid->GetSelectedRange().firstRow, rows.empty() ? -1 : rows.front());
        EXPECT_EQ(grid->GetSelectedRange().lastRow, rows.empty() ? -1 : rows.back());
        return names;
    }

    CRect CellRect(int row, Key key = Key::Name) const {
        // Goes by the line on which the row stands now, so a point must be taken again after
        // scrolling.
        return grid->GetCellManager().GetCellRect(grid->RowToLine(row), grid->GetColumnIndex(key));
    }
    CPoint Cell(int row, Key key = Key::Name) const { return CellRect(row, key).CenterPoint(); }
    CPoint Header(Key key) const {
        return grid->GetCellManager().GetHeaderRect(grid->GetColumnIndex(key)).CenterPoint();
    }

    void Drag(CPoint from, CPoint to) {
        MouseDown(*grid, from);
        MoveMouse(*grid, to, MK_LBUTTON);
        MouseUp(*grid, to);
    }

    const std::string layoutFile = CommonConfigPath("xGrid.ini");
    GridPage page;
    // Declared after the page, and so destroyed before its parent window.
    std::unique_ptr<CvxGrid> grid;
};
