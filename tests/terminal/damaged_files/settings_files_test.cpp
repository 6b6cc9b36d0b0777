// Settings files that fall back to their defaults: each is named once, in the hint bar and the log.
#include "bus/files.h"
#include "bus/text.h"
#include "resources/frame_ids.h"
#include "tests/terminal/driver/terminal.h"

namespace {

using SettingsFileDamage = TerminalTest;

// Counts overlapping hits as well, since each search starts one character after the last hit.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Repeatable bytes that begin with a zero: index 0 gives 0x00 and index 1 gives 989, cut to 0xDD.
std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t index = 0; index < size; ++index) bytes[index] = static_cast<char>(index * 7919 >> 3);
    return bytes;
}

TEST_F(SettingsFileDamage, EachIsNamedOnceAndUsableDefaultsServe) {
    const std::string frame = ReadFileContents(terminal.Path("Config\\Common\\Frame.ini")).value_or("");
    std::string fileAsLogFolder = frame;
    // The 17 is the length of "LogPathname=.\Log", so the rest of the line and the file stay as
    // they were.
    fileAsLogFolder.replace(fileAsLogFolder.find("LogPathname=.\\Log"), 17, "LogPathname=.\\Hostshell.exe");
    // The bytes for DutyExplain.Txt are given with their length, because they begin with a zero,
    // at which a plain literal would end and leave an empty string.
    const struct {
        const char* file;
        std::string bytes;
        std::string named;
    } kCases[] = {
        {"Colors.ini", Garbage(600), "Colors.ini有误：其中没有一种颜色"},
        {"OrderSettings.ini", "", "OrderSettings.ini有误：其中没有一项设置"},
        {"Chordmap.ini", Garbage(600), "Chordmap.ini有误：其中没有一个快捷键。已改用安装时的快捷键。"},
        {"Config.ini", Garbage(300), "Config.ini有误：[AutoLoginCFMMC]中没有AutoLoginMainPage"},
        {"DutyExplain.Txt", std::string("\0\x01\x02\r\n", 5), "DutyExplain.Txt已损坏：第1行不是文字"},
        {"Frame.ini", fileAsLogFolder, "日志文件夹.\\Hostshell.exe不能用，日志和提示信息改写在.\\Log"},
    };
    for (const auto& [file, bytes, named] : kCases) {
        SCOPED_TRACE(file);
        const std::string path = terminal.Path(Format("Config\\Common\\%s", file));
        const std::string sound = ReadFileContents(path).value_or("");
        ReplaceFileContents(path, bytes);
        DeleteFileA(terminal.Path("Log").c_str());
        const Control main = terminal.Start();
        if (std::string_view(file) == "DutyExplain.Txt") {
            // Opens the disclaimer twice, while the count below still allows only one message.
            // Each window is closed before the next click, which needs a usable main window.
            for (int opening = 0; opening < 2; ++opening) {
                main.Find(IDC_HINT_DISCLAIMER).Click();
                terminal.Window("免责条款").Close();
            }
        }
        EXPECT_TRUE(terminal.WaitForHint(named));
        if (std::string_view(file) == "OrderSettings.ini") {
            for (const OneKeyOrderSetting& oneKey : terminal.OrderSettings().oneKeyOrders)
                EXPECT_EQ(oneKey.quantity, 1);
        }
        // WaitForHint is content with the first message; a second one must have its chance before
        // the count.
        terminal.Settle();
        EXPECT_EQ(Occurrences(terminal.Hints(), named), 1u);
        terminal.Exit();
        EXPECT_EQ(Occurrences(terminal.Log(), named), 1u);
        // Put back after the exit, which may itself write the file, so that the next case starts
        // with one damaged file only.
        ReplaceFileContents(path, sound);
    }
}

}  // namespace
