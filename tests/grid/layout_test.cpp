// The layout files and Gridtailor.
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "bus/text.h"
#include "standins/gridtailor/gridtailor_ids.h"
#include "tests/grid/grid_fixture.h"

TEST_F(GridTest, TheTradersLayoutIsBackAfterARestart) {
    Fill("AB");
    Drag({100, 5}, {130, 5});
    Drag(Header(Key::Name), Header(Key::Note));
    Click(*grid, Header(Key::Price));
    Click(*grid, Header(Key::Price));
    EXPECT_EQ(Names(), "BA");
    Reopen();

    EXPECT_EQ(grid->GetColumnIndex(Key::Price), 0);
    EXPECT_EQ(grid->GetColumnIndex(Key::Name), 2);
    EXPECT_EQ(grid->GetColumnWidth(2), 130);
    EXPECT_EQ(grid->GetSortDirection(Key::Price), SortDirection::Descending);
    const IniFile file(layoutFile, kSection);
    EXPECT_EQ(file.Text("COLUMN1"), "7fffffff,7fffffff,价格,6,100,N,2,Right,1,0,");
    EXPECT_EQ(file.Text("lfText"), "14,0,0,0,400,0,0,0,0,0,0,0,32,宋体,");
    EXPECT_EQ(file.Text("crTextBack"), "00e0ffff");
}

TEST_F(GridTest, ASecondWindowOfTheSameObjectHasTheLayoutButNotTheRows) {
    Fill("ABCDEFGHIJKLMN");
    Drag({100, 5}, {130, 5});
    Click(*grid, Header(Key::Price));
    Click(*grid, Cell(2));
    grid->ScrollToRow(3);
    grid->DestroyWindow();

    ASSERT_TRUE(grid->Create({10, 10, 412, 212}, &page, kGridId, kSection));
    EXPECT_EQ(grid->GetColumnWidth(0), 130);
    EXPECT_EQ(grid->GetSortDirection(Key::Price), SortDirection::Ascending);
    EXPECT_EQ(grid->GetContextMenu().GetItemCount(), 3);
    EXPECT_EQ(grid->FindRowByData('A'), -1);
    Fill("XYZ");
    EXPECT_EQ(Names(), "XYZ");
    EXPECT_EQ(Highlighted(), "");
    EXPECT_EQ(grid->GetCursorRow(), -1);
}

TEST_F(GridTest, AnUntouchedLayoutLeavesTheFileAsItIs) {
    const std::string byHand =
        "[Orders]\r\niTextRowHeight = 18\r\niTitleRowHeight=20\r\niFixedColumns=99\r\niColoumnCount=1\r\n"
        "COLUMN1=0,0,合约,64,100,c,0,LEFT,0,0,\r\n";
    ReplaceFileContents(layoutFile, byHand);
    Reopen();
    EXPECT_EQ(grid->GetSettings().columns[0].align, GridAlign::Left);
    EXPECT_EQ(grid->GetSettings().crBack, 0u);
    EXPECT_TRUE(grid->GetSettings().boolDrawVLine);
    grid->SetFixedRows(1);
    Fill("ABCDEFGHIJKLMN");
    Click(*grid, Cell(2));
    grid->ScrollToRow(-1);
    grid.reset();
    EXPECT_EQ(ReadFileContents(layoutFile), byHand);
}

TEST_F(GridTest, ADamagedLayoutIsClamped) {
    const IniFile file(layoutFile, kSection);
    file.SetInt("iColoumnCount", 1000);
    file.SetInt("iMaxColumns", 1000);
    file.SetText("lfText", "14,0,0,0,400,0,0,0,0,0,0,0,0," + std::string(200, 'f') + ",");
    for (int key = 0; key < 70; ++key) {
        file.SetText(
            Format("COLUMN%d", key + 1),
            Format("0,0,%s,%d,-5,C,0,Left,%d,0,", "很长很长很长很长很长很长很长很长的标题", key % 2 ? -1 : 99999, key));
    }
    Reopen();
    ASSERT_EQ(grid->GetColumnCount(), 64);
    EXPECT_EQ(FieldText(grid->GetSettings().columns[63].title), "很长很长很长很长很长很长很长很");
    EXPECT_EQ(FieldText(grid->GetSettings().lfText.lfFaceName).size(), 31u);
    EXPECT_EQ(grid->GetColumnWidth(0), 0);
    grid->AppendRow();
    for (int key : {0, 1}) grid->SetCellText(0, key, std::string(5000, 'x'));
    EXPECT_EQ(grid->GetCellText(0, 0).size(), 1023u);
    EXPECT_EQ(grid->GetCellText(0, 1), "");

    file.SetText("COLUMN1", "0,0,broken off");
    file.SetText("COLUMN3", file.Text("COLUMN2"));
    Reopen();
    EXPECT_EQ(grid->GetColumnCount(), 62);
}

TEST_F(GridTest, ALayoutWithoutRowHeightsGivesWayToTheShippedOneAndThenToTheBuiltIn) {
    const std::string shipped = CommonConfigPath("xDefGrid.ini");
    GridSettings settings = ThreeColumns();
    settings.iTextRowHeight = 25;
    SaveGridSettings(shipped, kSection, settings);
    IniFile(layoutFile, kSection).SetInt("iTextRowHeight", 0);
    Reopen();
    EXPECT_EQ(grid->GetTextRowHeight(), 25);
    EXPECT_EQ(grid->GetColumnCount(), 3);

    IniFile(shipped, kSection).SetInt("iTextRowHeight", -3);
    Reopen();
    EXPECT_EQ(grid->GetTextRowHeight(), 18);
    grid->AppendRow();
    grid->UpdateWindow();
}

TEST_F(GridTest, GridtailorHidesAColumnOnlyWhenConfirmed) {
    Fill("AB");
    grid->SetCellText(1, Key::Price, "12");
    grid->SelectRow(1);
    for (const int button : {IDCANCEL, IDOK}) {
        EXPECT_EQ(grid->GetColumnWidth(1), 100);
        Later([&] {
            WindowRef dialog(FindWindowA(WC_DIALOG, "设置列表"));
            dialog.ShowWindow();  // its loop would do so only when it has nothing else to do
            ListView_SetCheckState(dialog.GetDlgItem(IDC_GRIDTAILOR_COLUMNS).Handle(), 1, FALSE);
            PaintAndSave(dialog, "gridtailor");
            dialog.PostMessage(WM_COMMAND, button);
        });
        grid->SendMessage(WM_COMMAND, MAKEWPARAM(CvxGrid::kConfigureCommand, kGridId));
    }
    EXPECT_THAT(page.Heard(GridEvent::SettingsApplied), testing::ElementsAre(testing::Pair(1, 0)));
    EXPECT_EQ(Highlighted(), "B");
    EXPECT_EQ(grid->GetCellText(1, Key::Price), "12");
    EXPECT_EQ(grid->GetSortKey(), 0);
    Reopen();
    EXPECT_EQ(grid->GetColumnWidth(1), 0);
}

// A column that is dropped on loading would silently read as empty, and repeated titles fail the export.
TEST(ShippedGridLayouts, LoadWholeAndHaveDistinctTitles) {
    const std::string path = Format("%s\\Config\\Common\\xDefGrid.ini", std::getenv("QUORVANE_DIST"));
    char sections[4096] = {};
    GetPrivateProfileSectionNamesA(sections, sizeof sections, path.c_str());
    for (const char* section = sections; *section; section += std::strlen(section) + 1) {
        GridSettings settings;
        const int count = LoadGridSettings(path, section, settings);
        EXPECT_EQ(count, IniFile(path, section).Int("iColoumnCount", -1)) << section;
        EXPECT_FALSE(IniFile(path, section).Has(Format("COLUMN%d", count + 1))) << section;
        EXPECT_TRUE(settings.iTitleRowHeight > 0 && settings.iTextRowHeight > 0) << section;
        std::set<std::string_view> titles;
        for (const GridColumn& column : settings.Columns()) {
            EXPECT_TRUE(titles.insert(FieldText(column.title)).second) << section << ": " << column.title;
        }
    }
}
