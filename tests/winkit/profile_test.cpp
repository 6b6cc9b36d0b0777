/*
 * Compares the profile reader with the Windows calls for the same file, and pins some results to
 * fixed values. One test asks both sides for the same keys of a file full of odd lines. The others
 * cover changes between reads, values too long for a read, and a file with a byte order mark. Each
 * test writes its file anew before reading, so none depends on what an earlier one left.
 */
#include "winkit/profile.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string_view>

namespace {

// The leading ".\" matters: Windows looks for a bare file name in its own directory, not in the
// current one.
const std::string kPath = ".\\profile_test.ini";

// Replaces the whole file. A failed ASSERT leaves only this helper, and the calling test runs on.
void WriteBytes(const std::string& path, std::string_view bytes) {
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// What Windows itself reads, key by key.
std::optional<std::string> WindowsText(const std::string& section, const std::string& key) {
    // Room for 4095 bytes and the closing zero.
    char value[4096];
    ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "\x01", value, sizeof value, kPath.c_str());
    // The default "\x01" marks a missing key. With "" as default, a missing key and an empty value
    // would look alike.
    if (std::string_view(value) == "\x01") return std::nullopt;
    return value;
}

// Windows returns an unsigned number. The cast brings a value such as -17 back as negative.
int WindowsInt(const std::string& section, const std::string& key, int fallback) {
    return static_cast<int>(::GetPrivateProfileIntA(section.c_str(), key.c_str(), fallback, kPath.c_str()));
}

struct Key {
    const char* section;
    const char* key;
};

void ExpectAsWindowsReads(std::initializer_list<Key> keys) {
    // No number in the file below is -5, so a fallback cannot pass for a value that was read.
    constexpr int kFallback = -5;
    for (const auto& [section, key] : keys) {
        EXPECT_EQ(ReadProfileText(kPath, section, key), WindowsText(section, key)) << section << " / " << key;
        EXPECT_EQ(ReadProfileInt(kPath, section, key, kFallback), WindowsInt(section, key, kFallback))
            << section << " / " << key;
    }
}

TEST(Profile, ReadsWhatWindowsReads) {
    WriteBytes(kPath,
               "; a note\r\n"
               "top=before any section\r\n"
               "[Main]\r\n"
               "Key=Value\r\n"
               "  spaced key  =   spaced value   \r\n"
               "quoted=\"in quotes\"\r\n"
               "single='x'\r\n"
               "halfquote=\"abc\r\n"
               "onlyquote=\"\r\n"
               "empty=\r\n"
               "noequals\r\n"
               "dup=first\r\n"
               "DUP=second\r\n"
               "中文键=买入开仓\r\n"
               "font=-12,0,0,0,400,0,0,0,134,0,0,0,32,宋体,\r\n"
               "num=42\r\n"
               "neg=-17\r\n"
               "plus=+8\r\n"
               "trail=12abc\r\n"
               "letters=abc\r\n"
               "quotednum=\" 7\"\r\n"
               "big=4294967295\r\n"
               "hex=0x1F\r\n"
               "octal=0o17\r\n"
               "binary=-0b1012\r\n"
               "zero=010\r\n"
               "hexonly=0x\r\n"
               "tabbed\t=\ttab value\t\r\n"
               "eq=a=b\n"
               "\r\n"
               "[main]\r\n"
               "Key=second section\r\n"
               "late=only in the second\r\n"
               "[ Padded ]\r\n"
               "x=1\r\n"
               "[委托 设置]\r\n"
               "名称=值\r\n"
               "[Last]\r\n"
               "nonewline=yes");
    // No expected values stand here, since Windows supplies them. Names are also asked in other
    // case and with blanks around them, "late" exists only under the second [main], and "top"
    // stands before any section.
    ExpectAsWindowsReads({{"Main", "Key"},       {"MAIN", "key"},       {" Main ", " Key "},   {"Main", "spaced key"},
                          {"Main", "quoted"},    {"Main", "single"},    {"Main", "halfquote"}, {"Main", "onlyquote"},
                          {"Main", "empty"},     {"Main", "noequals"},  {"Main", "dup"},       {"Main", "中文键"},
                          {"Main", "font"},      {"Main", "num"},       {"Main", "neg"},       {"Main", "plus"},
                          {"Main", "trail"},     {"Main", "letters"},   {"Main", "quotednum"}, {"Main", "big"},
                          {"Main", "hex"},       {"Main", "octal"},     {"Main", "binary"},    {"Main", "zero"},
                          {"Main", "hexonly"},   {"Main", "tabbed"},    {"Main", "eq"},        {"Main", "late"},
                          {"Main", "missing"},   {"Missing", "Key"},    {"Padded", "x"},       {" Padded ", "x"},
                          {"委托 设置", "名称"}, {"Last", "nonewline"}, {"; a note", "top"}});
    // Some of them, spelled out.
    EXPECT_EQ(ReadProfileText(kPath, "main", "中文键"), "买入开仓");
    // One pair of enclosing quotes is taken off.
    EXPECT_EQ(ReadProfileText(kPath, "Main", "quoted"), "in quotes");
    // The first of two equal keys wins, and "DUP" equals "dup".
    EXPECT_EQ(ReadProfileText(kPath, "Main", "dup"), "first");
    // A line without an equals sign is no key at all, which differs from a key with an empty
    // value.
    EXPECT_EQ(ReadProfileText(kPath, "Main", "noequals"), std::nullopt);
    // An empty value gives the fallback, as a missing key would.
    EXPECT_EQ(ReadProfileInt(kPath, "Main", "empty", 9), 9);
    // Reading stops at the first character that is no digit: "12abc" gives 12.
    EXPECT_EQ(ReadProfileInt(kPath, "Main", "trail", 9), 12);
    EXPECT_EQ(ReadProfileText(kPath, "Main", "Missing"), std::nullopt);
}

TEST(Profile, SeesEveryChangeOfTheFile) {
    WriteBytes(kPath, "[Window]\r\nState=1\r\n");
    // This read comes first so that anything the reader keeps from it would show as stale below.
    EXPECT_EQ(ReadProfileInt(kPath, "Window", "State", 0), 1);

    // Within the same moment and at the same size: only a write of its own can tell.
    ASSERT_TRUE(WriteProfileText(kPath, "Window", "State", "2"));
    EXPECT_EQ(ReadProfileInt(kPath, "window", "state", 0), 2);
    // Writing to a section that does not exist yet creates it.
    ASSERT_TRUE(WriteProfileText(kPath, "新段", "名称", "宋体"));
    EXPECT_EQ(ReadProfileText(kPath, "新段", "名称"), "宋体");

    WriteBytes(kPath, "[Window]\r\nState=30\r\n");  // by another program
    EXPECT_EQ(ReadProfileInt(kPath, "Window", "State", 0), 30);
    // The rewrite replaced the whole file, so the section added above is gone too.
    EXPECT_EQ(ReadProfileText(kPath, "新段", "名称"), std::nullopt);

    ASSERT_TRUE(::DeleteFileA(kPath.c_str()));
    // A deleted file reads like one without the key, and the file made again below must be noticed
    // as well.
    EXPECT_EQ(ReadProfileText(kPath, "Window", "State"), std::nullopt);
    EXPECT_EQ(ReadProfileInt(kPath, "Window", "State", 7), 7);
    WriteBytes(kPath, "[Window]\r\nState=4\r\n");
    EXPECT_EQ(ReadProfileInt(kPath, "Window", "State", 0), 4);

    ::DeleteFileA(kPath.c_str());
}

// A value longer than a read can hold is cut where a character begins.
TEST(Profile, CutsALongValueBetweenCharacters) {
    // With two bytes a character and a limit of 4095 bytes, "a" leaves room for 2047 whole
    // characters: 1 + 2 * 2047 = 4095. After "ab" only 2046 fit, 2 + 2 * 2046 = 4094, because one
    // more byte would split a character.
    std::string wide;
    for (int index = 0; index < 3000; ++index) wide += "买";
    const struct {
        std::string value;
        std::size_t kept;
    } kCases[] = {
        {"a" + wide, 4095}, {"ab" + wide, 4094}, {std::string(5000, 'x'), 4095}, {"ab" + wide.substr(0, 2000), 4002}};
    for (const auto& [value, kept] : kCases) {
        WriteBytes(kPath, "[Long]\r\nvalue=" + value + "\r\n");
        const std::optional<std::string> text = ReadProfileText(kPath, "Long", "value");
        // Stops here on a missing value, as the next line dereferences it.
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, value.substr(0, kept));
    }
    ::DeleteFileA(kPath.c_str());
}

TEST(Profile, LeavesAFileWithAByteOrderMarkToWindows) {
    const std::string path = ".\\profile_mark.ini";
    // A \x escape takes in every hex digit that follows it, so the text right after an escape must
    // not begin with one.
    WriteBytes(path, "\xEF\xBB\xBF[Window]\r\nTitle=\xE4\xB9\xB0\xE5\x85\xA5\r\n");  // UTF-8
    // The UTF-8 bytes come back in the encoding of this file's literals.
    EXPECT_EQ(ReadProfileText(path, "Window", "Title"), "买入");
    EXPECT_EQ(ReadProfileText(path, "Window", "Missing"), std::nullopt);
    ::DeleteFileA(path.c_str());
}

}  // namespace
