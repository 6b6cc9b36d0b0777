// The layout files and Gridtailor.
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "bus/bus_names.h"
#include "bus/separated_text.h"
#include "bus/text.h"
#include "standins/gridtailor/gridtailor_ids.h"
#include "tests/grid/grid_fixture.h"
#include "tests/support/fake_bus.h"

// Width, column order and sort direction set with the mouse must come back from the layout file.
// The drag at x 100 takes the first column's right edge and makes it 130 wide.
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
    // Name has moved from place 0 to place 2 and taken its width along, so the 130 is found under
    // the new index.
    EXPECT_EQ(grid->GetColumnWidth(2), 130);
    EXPECT_EQ(grid->GetSortDirection(Key::Price), SortDirection::Descending);
    const IniFile file(layoutFile, kSection);
    // Entries are written in the order shown, not in key order: Price now stands first, so COLUMN1
    // holds it, with its key 1 as the ninth value.
    EXPECT_EQ(file.Text("COLUMN1"), "7fffffff,7fffffff,价格,6,100,N,2,Right,1,0,");
    EXPECT_EQ(file.Text("lfText"), "14,0,0,0,400,0,0,0,0,0,0,0,32,宋体,");
    EXPECT_EQ(file.Text("crTextBack"), "00e0ffff");
}

// DestroyWindow ends the window but not the object, so the second Create meets the members the
// first one left. Widths and sorting carry over; rows, cursor, highlight and the lookup by item
// data must start empty.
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
    // Row 2 was selected in the first window; an index left over from it would highlight Z here.
    EXPECT_EQ(Highlighted(), "");
    EXPECT_EQ(grid->GetCursorRow(), -1);
}

TEST_F(GridTest, AnUntouchedLayoutLeavesTheFileAsItIs) {
    // The text differs from what the grid writes in its spacing, in LEFT for Left and in 99 fixed
    // columns for a single column. Loading copes with all of it, but the corrected values must not
    // be written back.
    const std::string byHand =
        "[Orders]\r\niTextRowHeight = 18\r\niTitleRowHeight=20\r\niFixedColumns=99\r\niColoumnCount=1\r\n"
        "COLUMN1=0,0,合约,64,100,c,0,LEFT,0,0,\r\n";
    ReplaceFileContents(layoutFile, byHand);
    Reopen();
    EXPECT_EQ(grid->GetSettings().columns[0].align, GridAlign::Left);
    // Settings that the section leaves out have defaults of their own: crBack reads as 0,
    // boolDrawVLine as true.
    EXPECT_EQ(grid->GetSettings().crBack, 0u);
    EXPECT_TRUE(grid->GetSettings().boolDrawVLine);
    // Fixed rows, cursor and scroll position are no part of the saved layout, so using them must
    // not cause a write.
    grid->SetFixedRows(1);
    Fill("ABCDEFGHIJKLMN");
    Click(*grid, Cell(2));
    grid->ScrollToRow(-1);
    // The grid is destroyed before the file is read, so that a write made while closing would show
    // in the comparison.
    grid.reset();
    EXPECT_EQ(ReadFileContents(layoutFile), byHand);
}

TEST_F(GridTest, ADamagedLayoutIsClamped) {
    const IniFile file(layoutFile, kSection);
    file.SetInt("iColoumnCount", 1000);
    file.SetInt("iMaxColumns", 1000);
    file.SetText("lfText", "14,0,0,0,400,0,0,0,0,0,0,0,0," + std::string(200, 'f') + ",");
    for (int key = 0; key < 70; ++key) {
        // Even keys ask for a text size of 99999 and odd ones for -1. Columns 0 and 1 thus show
        // both ends of the clamp: one holds 1023 characters, the other none.
        file.SetText(
            Format("COLUMN%d", key + 1),
            Format("0,0,%s,%d,-5,C,0,Left,%d,0,", "很长很长很长很长很长很长很长很长的标题", key % 2 ? -1 : 99999, key));
    }
    Reopen();
    ASSERT_EQ(grid->GetColumnCount(), 64);
    // The cut falls between characters: 15 remain, 30 bytes in GBK, with no half of the sixteenth
    // behind them.
    EXPECT_EQ(FieldText(grid->GetSettings().columns[63].title), "很长很长很长很长很长很长很长很");
    EXPECT_EQ(FieldText(grid->GetSettings().lfText.lfFaceName).size(), 31u);
    EXPECT_EQ(grid->GetColumnWidth(0), 0);
    grid->AppendRow();
    for (int key : {0, 1}) grid->SetCellText(0, key, std::string(5000, 'x'));
    EXPECT_EQ(grid->GetCellText(0, 0).size(), 1023u);
    EXPECT_EQ(grid->GetCellText(0, 1), "");

    // An entry with too few values and one that repeats an earlier key are both dropped, which
    // leaves 64 - 2 = 62 columns.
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
    // A text row height of 0 makes the trader's whole section unusable, so height and columns both
    // come from the shipped file.
    IniFile(layoutFile, kSection).SetInt("iTextRowHeight", 0);
    Reopen();
    EXPECT_EQ(grid->GetTextRowHeight(), 25);
    EXPECT_EQ(grid->GetColumnCount(), 3);

    // Now neither file has a usable height, and the built-in 18 is the last resort.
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
    // Cancel comes first: the second pass finds the width still at 100 only if cancelling changed
    // nothing.
    for (const int button : {IDCANCEL, IDOK}) {
        EXPECT_EQ(grid->GetColumnWidth(1), 100);
        // The dialog runs its own loop inside the SendMessage below, so the work on it has to be
        // queued beforehand. The captured references stay valid because that call returns only
        // after the dialog has closed.
        Later([&] {
            WindowRef dialog(FindWindowA(WC_DIALOG, "设置列表"));
            dialog.ShowWindow();  // its loop would do so only when it has nothing else to do
            ListView_SetCheckState(dialog.GetDlgItem(IDC_GRIDTAILOR_COLUMNS).Handle(), 1, FALSE);
            PaintAndSave(dialog, "gridtailor");
            dialog.PostMessage(WM_COMMAND, button);
        });
        grid->SendMessage(WM_COMMAND, MAKEWPARAM(CvxGrid::kConfigureCommand, kGridId));
    }
    // Two dialogs, one event: cancelling reports nothing.
    EXPECT_THAT(page.Heard(GridEvent::SettingsApplied), testing::ElementsAre(testing::Pair(1, 0)));
    EXPECT_EQ(Highlighted(), "B");
    // Hiding a column keeps its cell texts; only its width reads as 0.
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
    // The names lie one after another, each closed by a null, and an empty name ends the list.
    for (const char* section = sections; *section; section += std::strlen(section) + 1) {
        GridSettings settings;
        const int count = LoadGridSettings(path, section, settings);
        EXPECT_EQ(count, IniFile(path, section).Int("iColoumnCount", -1)) << section;
        // An entry just past the count would never be loaded, so the count has to cover them all.
        EXPECT_FALSE(IniFile(path, section).Has(Format("COLUMN%d", count + 1))) << section;
        EXPECT_TRUE(settings.iTitleRowHeight > 0 && settings.iTextRowHeight > 0) << section;
        EXPECT_EQ(FindLostGridColumns(path, section), "") << section;
        std::set<std::string_view> titles;
        for (const GridColumn& column : settings.Columns()) {
            EXPECT_TRUE(titles.insert(FieldText(column.title)).second) << section << ": " << column.title;
        }
    }
}

namespace {

// Goes through UTF-16. Neither GBK nor UTF-8 gives more UTF-16 units than it has bytes, and four
// bytes a unit are enough on the way back; both buffers are then cut to the length really written.
std::string Recoded(const std::string& text, UINT from, UINT to) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    std::string bytes(wide.size() * 4, '\0');
    bytes.resize(WideCharToMultiByte(to, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

// The shipped section of the order page, with one entry replaced.
std::string OrderSection(const std::string& key = {}, const std::string& value = {}) {
    const std::string path = CommonConfigPath("xDefGrid.ini");
    char lines[32768] = {};
    GetPrivateProfileSectionA("QueryOrder", lines, sizeof lines, path.c_str());
    std::string section = "[QueryOrder]\r\n";
    for (const char* line = lines; *line; line += std::strlen(line) + 1) {
        const std::string_view entry = line;
        // The equals sign belongs to the comparison, or COLUMN1 would also match COLUMN10. An
        // empty key leaves every entry as it is.
        section += key.empty() || !entry.starts_with(key + "=") ? std::string(entry) : key + "=" + value;
        section += "\r\n";
    }
    return section;
}

}  // namespace

// A section that has lost columns gives way to the installation's, and is named; a sound one is the trader's.
TEST(GridLayoutDamage, ASectionThatLosesColumnsIsNamedAndTheInstallationsServes) {
    const std::string defaultPath = CommonConfigPath("xDefGrid.ini");
    const std::string path = GetHostFolder() + "\\DamagedGrid.ini";
    const std::string column3 = IniFile(defaultPath, "QueryOrder").Text("COLUMN3");
    // The width is the fifth value, between the fourth and fifth commas: a,b,c,d,100,N becomes
    // a,b,c,d,-500,N.
    const std::string narrow =
        column3.substr(0, FindNthChar(column3, ',', 4) + 1) + "-500" + column3.substr(FindNthChar(column3, ',', 5));
    const std::string widened =
        column3.substr(0, FindNthChar(column3, ',', 4) + 1) + "77" + column3.substr(FindNthChar(column3, ',', 5));
    const std::string column1 = IniFile(defaultPath, "QueryOrder").Text("COLUMN1");
    // Each case spoils one thing and names the fault to be reported. The missing entry is made by
    // emptying COLUMN7 and erasing nine characters: the key, the equals sign and the CR. The
    // position found in the unchanged section still fits, as nothing before it differs.
    const struct {
        const char* name;
        std::string bytes;
        const char* fault;
    } kCases[] = {
        {"saved as UTF-8", Recoded(OrderSection(), 936, CP_UTF8), "文件是UTF-8编码，应为GBK"},
        {"width -500", OrderSection("COLUMN3", narrow), "COLUMN3宽度-500不对"},
        {"64 KiB entry", OrderSection("COLUMN5", std::string(65536, 'x')), "COLUMN5不完整"},
        {"entry missing", OrderSection("COLUMN7", "").replace(OrderSection().find("COLUMN7="), 9, ""),
         "COLUMN7没有这一项"},
        {"entry cut", OrderSection("COLUMN2", "00000000,7fffffff,委托号,"), "COLUMN2有3个值，应有10个"},
        {"repeated key", OrderSection("COLUMN4", column1), "COLUMN4与前面的列重复"},
        {"99 columns", OrderSection("iColoumnCount", "99"), "列数99不对"},
    };
    GridSettings installed;
    const int installedCount = LoadGridSettings(defaultPath, "QueryOrder", installed);
    // Guards the comparisons below, which two empty layouts would pass as well.
    ASSERT_GE(installedCount, 20);
    for (const auto& [name, bytes, fault] : kCases) {
        ReplaceFileContents(path, bytes);
        std::string damage;
        const GridSettings settings = LoadUsableGridSettings(path, defaultPath, "QueryOrder", damage);
        EXPECT_EQ(damage, Format("列表配置文件%s的[QueryOrder]有误：%s。已改用安装时的列表设置。", path, fault))
            << name;
        EXPECT_EQ(settings.iColoumnCount, installedCount) << name;
        // Comparing the column array as bytes also catches a column of the damaged section left
        // among the installed ones.
        EXPECT_EQ(BytesOf(settings.columns), BytesOf(installed.columns)) << name;
    }

    ReplaceFileContents(path, OrderSection("COLUMN3", widened));
    std::string damage;
    const GridSettings traders = LoadUsableGridSettings(path, defaultPath, "QueryOrder", damage);
    EXPECT_EQ(damage, "");
    EXPECT_EQ(traders.columns[2].width, 77);
    // A section that neither file has gives no columns, but does not count as damage.
    EXPECT_EQ(LoadUsableGridSettings(path, defaultPath, "NotInTheFile", damage).iColoumnCount, 0);
    EXPECT_EQ(damage, "");
}

// The trader hears of a damaged section once, however many windows show it.
TEST(GridLayoutDamage, IsToldOnceInTheHintBarAndTheLog) {
    FakeBus bus;
    bus.On(kFrameWindow, "_SetHintText");
    bus.On(kFrameWindow, "_WriteErrorLog");
    const std::string path = CommonConfigPath("xGrid.ini");
    const std::optional<std::string> shipped = ReadFileContents(path);
    ReplaceFileContents(path, Recoded(OrderSection(), 936, CP_UTF8));
    GridPage page;
    for (int window = 0; window < 2; ++window) {
        CvxGrid grid;
        ASSERT_TRUE(grid.Create({10, 10, 412, 212}, &page, kGridId, "QueryOrder"));
    }
    ReplaceFileContents(path, shipped.value_or(""));
    // One call in the whole list, with two arguments, although both windows loaded the damaged
    // section.
    const auto named = testing::ElementsAre(
        testing::ElementsAre(testing::_, testing::StartsWith(Format("列表配置文件%s的[QueryOrder]有误", path))));
    EXPECT_THAT(bus.Calls(kFrameWindow, "_SetHintText"), named);
    EXPECT_THAT(bus.Calls(kFrameWindow, "_WriteErrorLog"), named);
}
