// The main window from a damaged or unwritable Frame.ini.
#include "bus/files.h"
#include "bus/text.h"
#include "resources/skinvault_ids.h"
#include "tests/terminal/driver/terminal.h"
#include "winkit/handles.h"

namespace {

using FrameFileDamage = TerminalTest;

// Each damage leaves a main window with room for the order area and the account pages, and names the file.
TEST_F(FrameFileDamage, LeavesAUsableMainWindowAndNamesTheFile) {
    const std::string path = terminal.Path("Config\\Common\\Frame.ini");
    const std::string shipped = ReadFileContents(path).value_or("");
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string bytes = shipped;
        return bytes.replace(bytes.find(from), from.size(), to);
    };
    std::string garbage(shipped.size(), '\0');
    for (std::size_t index = 0; index < garbage.size(); ++index) garbage[index] = static_cast<char>(index * 7919 >> 3);
    const std::pair<const char*, std::string> kCases[] = {
        {"frame_file_empty", ""},
        {"frame_file_garbage", garbage},
        {"frame_file_menu_bar_10000",
         changed("[MenuBar]\r\nEnabled=1\r\nHeight=22", "[MenuBar]\r\nEnabled=1\r\nHeight=10000")},
        {"frame_file_bottom_strip_10000",
         changed("[AddWindow]\r\nEnabled=1\r\nHeight=28", "[AddWindow]\r\nEnabled=1\r\nHeight=10000")},
    };
    for (const auto& [name, bytes] : kCases) {
        SCOPED_TRACE(name);
        ReplaceFileContents(path, bytes);
        const Control main = terminal.Start();
        EXPECT_TRUE(terminal.WaitForHint(Format("主窗口配置文件%s有误", path)));
        const CRect window = main.Rect();
        EXPECT_GE(window.Width(), 400);
        EXPECT_GE(window.Height(), 300);
        const Control contract = main.Find(IDC_ORDER_CONTRACT);
        const CRect orderArea = contract.Parent().Rect();
        EXPECT_GT(orderArea.Height(), 100);
        const CRect pages = main.Find("全部撤单").Parent().Rect();
        EXPECT_GT(pages.Height(), 100);
        EXPECT_LE(pages.bottom, window.bottom);
        main.Screenshot(name);
        terminal.Exit();
        EXPECT_NE(terminal.Log().find(Format("主窗口配置文件%s有误", path)), std::string::npos);
        const IniFile saved(path, "FrameWindow");
        EXPECT_GE(saved.Int("WindowWidth"), 400);
        EXPECT_GE(saved.Int("WindowHeight"), 300);
    }
}

// Another program holds the file while the terminal closes.
TEST_F(FrameFileDamage, SaysWhenTheWindowsSettingsCannotBeSaved) {
    const std::string path = terminal.Path("Config\\Common\\Frame.ini");
    terminal.Start();
    {
        const KernelHandle held(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        terminal.Exit();
    }
    const std::string text = Format("主窗口设置无法写入%s", path);
    EXPECT_NE(terminal.Log().find(text), std::string::npos);
    bool inHintFile = false;
    for (const std::string& file : terminal.FilesContaining(text)) inHintFile |= file.ends_with(".txt");
    EXPECT_TRUE(inHintFile);
}

}  // namespace
