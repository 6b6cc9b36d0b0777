/*
 * Checks what the grid paints by reading single pixels back from its window and comparing them
 * with the colours of its settings. BackOf lets the waiting messages run first, so a change that
 * fails to invalidate its cells shows up as an old colour. Other tests look at the update region
 * instead, or read the pixel without running the messages, to pin down how much is repainted and
 * when.
 */
#include "bus/text.h"
#include "tests/grid/grid_fixture.h"

class GridPaintTest : public GridTest {
protected:
    // What the window shows after the painting that the grid asked for itself; the place is clear of the text.
    COLORREF BackOf(CRect cell) const {
        PumpWaitingMessages();
        // The cell must be in view, since GetPixel gives CLR_INVALID for a point outside the
        // clipping region.
        return CClientDC(*grid).GetPixel({cell.right - 10, cell.top + 1});
    }
    const GridSettings look = ThreeColumns();
};

TEST_F(GridPaintTest, EveryChangeShowsByItself) {
    Fill("ABCDEFGHIJKLMN");
    EXPECT_EQ(BackOf(CellRect(0)), look.crEvenTextBack);
    EXPECT_EQ(BackOf(CellRect(1)), look.crTextBack);
    grid->SetCellColors(3, Key::Name, 0, 0x123456);
    EXPECT_EQ(BackOf(CellRect(3)), 0x123456u);
    grid->SetCellColors(3, Key::Name, 0, 0x654321);
    grid->SetCursorRow(2);
    EXPECT_EQ(BackOf(CellRect(2)), look.crFocusBack);
    // The records move up by one: the cursor goes from row 2 to 1, and the cell with its own
    // colour from row 3 to 2.
    grid->DeleteRow(0);
    EXPECT_EQ(BackOf(CellRect(1)), look.crFocusBack);
    EXPECT_EQ(BackOf(CellRect(2)), 0x654321u);
    grid->SetCursorRow(0);
    EXPECT_EQ(BackOf(CellRect(1)), look.crTextBack);
    grid->SetTopRow(1);
    // The alternating colour goes by row number, not by place on the screen, so row 1 keeps its
    // colour when it becomes the top row.
    EXPECT_EQ(BackOf(CellRect(1)), look.crTextBack);
    EXPECT_EQ(BackOf(CellRect(2)), 0x654321u);
    // Taken beforehand, because the row no longer exists after the deletion.
    const CRect emptied = CellRect(2);
    grid->DeleteAllRows();
    EXPECT_EQ(BackOf(emptied), look.crBack);
}

TEST_F(GridPaintTest, ACellChangeRepaintsItsLineAloneAndErasesNothing) {
    Fill("ABCDEFGHIJKLMN");
    PumpWaitingMessages();
    grid->SetCellText(13, Key::Note, "out of view");
    grid->SetCellText(2, Key::Note, "x");
    CRect update;
    GetUpdateRect(grid->Handle(), &update, FALSE);
    EXPECT_EQ(update.top, CellRect(2).top);
    EXPECT_EQ(update.bottom, CellRect(2).bottom);

    const CPoint probe = CellRect(0).TopLeft() + CSize(50, 5);
    const CClientDC dc(*grid);
    grid->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()));
    EXPECT_EQ(dc.GetPixel(probe), look.crEvenTextBack);
}

TEST_F(GridPaintTest, ARowCanBeShownWithoutWaitingForTheMessageQueue) {
    Fill("ABC");
    PumpWaitingMessages();
    grid->UpdateRowNow(2, [&] { grid->SetCellColors(2, Key::Name, 0, 0x123456); });
    // Read without running the messages, so the colour must have been painted before UpdateRowNow
    // returned.
    EXPECT_EQ(CClientDC(*grid).GetPixel(Cell(2)), 0x123456u);
    EXPECT_FALSE(GetUpdateRect(grid->Handle(), nullptr, FALSE));
    grid->SetCellColors(2, Key::Name, 0, 0x654321);
    EXPECT_EQ(BackOf(CellRect(2)), 0x654321u);
}

TEST_F(GridPaintTest, AFrameCursorLeavesTheRowItsColours) {
    grid->SetCursorBar(0xFFFFFF, 0x0000FF, GridCursorType::Frame);
    Fill("ABCDEFGHIJKLMN");
    grid->SetImageList(CBitmap(CClientDC().Handle(), {24, 12}), {});
    for (int row = 0; row < 14; ++row) grid->SetCellText(row, Key::Price, Format("%.1f", row * 7.5));
    grid->SetCellText(0, Key::Note, "勾选", GridCellType::CheckBox);
    grid->SetCellValue(0, Key::Note, 1);
    grid->SetCellText(2, Key::Note, "abc", GridCellType::Edit);
    grid->SetCellEditStyle(2, Key::Note, ES_PASSWORD);
    grid->SetCellText(3, Key::Note, "a\nbbb\ncc", GridCellType::DropDown);
    grid->SetCellChoice(3, Key::Note, 2);
    grid->SetCellText(4, Key::Note, "R&D 粗体");
    grid->SetCellFont(4, Key::Note, MakeLogFont("宋体", 14, FW_BOLD));
    grid->SetCellText(5, Key::Note, "正在编辑", GridCellType::Edit);
    grid->SortToggle(1);
    grid->EditCell(5, Key::Note);
    grid->SelectRow(1);
    EXPECT_EQ(BackOf(CellRect(1)), look.crTextBack);
    // BackOf probes one pixel below the top edge; moved up by one, it hits the edge itself, where
    // the frame runs.
    EXPECT_EQ(BackOf(CellRect(1).Moved(0, -1)), 0x0000FFu);
    PaintAndSave(page, "grid_cell_types");
}
