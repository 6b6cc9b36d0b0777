// The main window from a damaged or unwritable Frame.ini.
#include "bus/files.h"
#include "bus/records/messages.h"
#include "bus/text.h"
#include "resources/skinvault_ids.h"
#include "tests/terminal/driver/installation.h"
#include "tests/terminal/driver/terminal.h"
#include "winkit/handles.h"

namespace {

using FrameFileDamage = TerminalTest;

// Each damage leaves a main window with room for the order area and the account pages, and names the file.
TEST_F(FrameFileDamage, LeavesAUsableMainWindowAndNamesTheFile) {
    const std::string path = terminal.Path("Config\\Common\\Frame.ini");
    const std::string shipped = ReadFileContents(path).value_or("");
    // Works on a copy, so each case carries a single damage. If the shipped file lacks the wanted
    // text, find gives npos and replace throws std::out_of_range, which ends the test instead of
    // running it on an undamaged file.
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string bytes = shipped;
        return bytes.replace(bytes.find(from), from.size(), to);
    };
    std::string garbage(shipped.size(), '\0');
    // The product comes before the shift and the cast keeps the low byte: index 0 gives 0x00,
    // index 1 gives 7919 >> 3 = 989, which is cut to 0xDD. The bytes are the same in each run, so
    // a failure can be repeated.
    for (std::size_t index = 0; index < garbage.size(); ++index) garbage[index] = static_cast<char>(index * 7919 >> 3);
    // The two height cases search with the section's heading, because both sections have a Height
    // line and only one is to change.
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
        // The exit of the case before has written this file, so each case puts its bytes in place
        // whole before the start.
        ReplaceFileContents(path, bytes);
        const Control main = terminal.Start();
        EXPECT_TRUE(terminal.WaitForHint(Format("主窗口配置文件%s有误", path)));
        const CRect window = main.Rect();
        EXPECT_GE(window.Width(), 400);
        EXPECT_GE(window.Height(), 300);
        const Control contract = main.Find(IDC_ORDER_CONTRACT);
        // Find asks for a visible window, not for its size, so an area squeezed flat would still
        // be found.
        const CRect orderArea = contract.Parent().Rect();
        EXPECT_GT(orderArea.Height(), 100);
        const CRect pages = main.Find("全部撤单").Parent().Rect();
        EXPECT_GT(pages.Height(), 100);
        // Both rectangles are in screen coordinates. Pages pushed below the window's edge would
        // keep their height, so the height alone would not show it.
        EXPECT_LE(pages.bottom, window.bottom);
        main.Screenshot(name);
        terminal.Exit();
        EXPECT_NE(terminal.Log().find(Format("主窗口配置文件%s有误", path)), std::string::npos);
        // Read after the exit, so these are the sizes the terminal wrote back, not those of the
        // damaged file.
        const IniFile saved(path, "FrameWindow");
        EXPECT_GE(saved.Int("WindowWidth"), 400);
        EXPECT_GE(saved.Int("WindowHeight"), 300);
    }
}

// The installation's copy serves at the first start, and the exit writes the file whole from it: the second start has
// the title, the log level and the log's file names of the first.
TEST_F(FrameFileDamage, ASecondStartLosesNothingOfTheFirst) {
    const std::string path = terminal.Path("Config\\Common\\Frame.ini");
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "emptied");
        if (deleted) {
            DeleteFileA(path.c_str());
        } else {
            ReplaceFileContents(path, "");
        }
        // The damage is done once, before this loop: the second start reads what the exit of the
        // first one wrote.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(Format("start %d", start));
            // Clearing the folder makes the names checked after the exit those of this start
            // alone.
            for (const std::string& file : ListFiles(terminal.Path("Log")))
                DeleteFileA(terminal.Path("Log\\" + file).c_str());
            const Control main = terminal.Start();
            EXPECT_TRUE(main.Text().starts_with("Quorvane")) << main.Text();
            // Differs for each start, from FAILURE-0-1 to FAILURE-1-2, so a line of another start
            // cannot end the wait.
            const std::string failure = Format("FAILURE-%d-%d", deleted, start);
            terminal.Bus(kFrameWindow, "_WriteErrorLog", {static_cast<int>(LogType::Failure), failure});
            EXPECT_TRUE(terminal.WaitForLog(failure));
            terminal.Exit();
            for (const std::string& file : ListFiles(terminal.Path("Log"))) {
                if (file.ends_with(".qzx")) {
                    EXPECT_TRUE(file.starts_with("Quorvane_")) << file;
                }
            }
        }
        const IniFile window(path, "FrameWindow");
        EXPECT_EQ(window.Text("LogFilenameHead"), "Quorvane");
        EXPECT_EQ(window.Int("LogLevel"), 3);
    }
}

// A damaged file is kept aside before the exit writes over it.
TEST_F(FrameFileDamage, KeepsTheDamagedFileAsideAndNamesIt) {
    const std::string path = terminal.Path("Config\\Common\\Frame.ini");
    // Ends inside a key, with no equals sign or line end, like a file whose writing was cut short.
    const std::string damaged = "[FrameWindow]\r\nTitleText=\x01\x02\x03\r\nWindowSt";
    ReplaceFileContents(path, damaged);
    terminal.Start();
    EXPECT_TRUE(terminal.WaitForHint(Format("原文件已另存为%s.damaged1", path)));
    terminal.Exit();
    EXPECT_EQ(ReadFileContents(path + ".damaged1"), damaged);
    EXPECT_EQ(IniFile(path, "FrameWindow").Text("TitleText"), "Quorvane");
}

// Another program holds the file while the terminal closes.
TEST_F(FrameFileDamage, SaysWhenTheWindowsSettingsCannotBeSaved) {
    const std::string path = terminal.Path("Config\\Common\\Frame.ini");
    terminal.Start();
    {
        // The share mode of 0 makes Windows refuse other opens of the file until this handle
        // closes. It is taken after the start, which reads the file, and the braces keep it open
        // over the exit.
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
