// The account pages and the quote board from a damaged xGrid.ini.
#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/separated_text.h"
#include "bus/text.h"
#include "resources/ledgerpane_ids.h"
#include "resources/quotation_ids.h"
#include "tests/terminal/driver/terminal.h"

using testing::IsSupersetOf;

namespace {

using GridLayoutDamage = TerminalTest;

// Goes from code page 936 through UTF-16, with the code page given by number so that the machine's
// own setting does not matter. One byte yields at most one wide character, and one wide character
// at most three bytes of UTF-8, so both buffers are large enough; each is then cut to the returned
// length. A Chinese character of two bytes becomes one wide character and then three bytes.
std::string AsUtf8(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    std::string bytes(wide.size() * 4, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(GridLayoutDamage, NoColumnIsLostAndTheSectionIsNamed) {
    const std::string path = terminal.Path("Config\\Common\\xGrid.ini");
    const std::string shipped = ReadFileContents(path).value_or("");
    const std::string column3 = IniFile(path, "QueryOrder").Text("COLUMN3");
    // Puts -500 in place of the field between the two commas. The first piece takes its comma
    // along through the + 1 and the last piece begins with its own, so the number of fields stays
    // the same.
    const std::string narrow =
        column3.substr(0, FindNthChar(column3, ',', 4) + 1) + "-500" + column3.substr(FindNthChar(column3, ',', 5));
    std::string negativeWidth = shipped;
    // The 8 is the length of "COLUMN3=". Searching with the value as well passes over a COLUMN3
    // that has another value in a different section.
    negativeWidth.replace(negativeWidth.find("COLUMN3=" + column3), column3.size() + 8, "COLUMN3=" + narrow);
    const std::pair<const char*, std::string> kCases[] = {{"saved as UTF-8", AsUtf8(shipped)},
                                                          {"a column of width -500", negativeWidth}};
    for (const auto& [name, bytes] : kCases) {
        SCOPED_TRACE(name);
        ReplaceFileContents(path, bytes);
        terminal.Start();
        EXPECT_TRUE(terminal.WaitForHint(Format("列表配置文件%s的[QueryOrder]有误", path)));
        const Texts orders = terminal.Grid(IDC_ORDERS_GRID).Titles();
        EXPECT_EQ(orders.size(), 26u);
        EXPECT_THAT(orders, IsSupersetOf({"委托号", "状态", "委托价"}));
        // The new encoding touches the whole file, not just the section named in the hint, so a
        // second grid is looked at too.
        EXPECT_THAT(terminal.Grid(IDC_FUTURES_GRID).Titles(), IsSupersetOf({"买入价", "卖出价"}));
        terminal.Exit();
        EXPECT_EQ(ReadFileContents(path), bytes);  // the trader's file is left as it was
    }
}

// Without either layout file the grids have no columns, and the trader hears which files are missing.
TEST_F(GridLayoutDamage, BothFilesMissingAreNamed) {
    const std::string path = terminal.Path("Config\\Common\\xGrid.ini");
    const std::string installed = terminal.Path("Config\\Common\\xDefGrid.ini");
    DeleteFileA(path.c_str());
    DeleteFileA(installed.c_str());
    const Control main = terminal.Start();
    const std::string named = Format("列表配置文件%s和%s都不存在", path, installed);
    EXPECT_TRUE(terminal.WaitForHint(named));
    main.Screenshot("grid_layouts_missing");
    // The wait above ends at the first hint; settling before the count gives a repeated one time
    // to show up.
    terminal.Settle();
    EXPECT_EQ(Occurrences(terminal.Hints(), named), 1u);
    terminal.Exit();
    EXPECT_EQ(Occurrences(terminal.Log(), named), 1u);
}

}  // namespace
