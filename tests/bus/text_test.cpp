#include "bus/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "bus/dates.h"
#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/numbers.h"
#include "bus/registry.h"
#include "bus/separated_text.h"
#include "bus/wire_line.h"

TEST(Text, ACopyNeverSplitsACharacter) {
    char field[6];
    EXPECT_FALSE(CopyText(field, "资金不足"));
    EXPECT_STREQ(field, "资金");
    EXPECT_FALSE(CopyText(field, "a资金不足"));
    EXPECT_STREQ(field, "a资金");
    EXPECT_TRUE(CopyText(field, "12345"));
    EXPECT_EQ(PadRight("abcdef", 4, ' ') + PadLeft("7", 3, '0'), "abcd007");
}

TEST(Text, PricesRoundAsOnWindows) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{0.125, 2, "0.13"},  {-0.125, 2, "-0.13"}, {2.5, 0, "3"},
                 {1.005, 2, "1.00"},  {9.996, 2, "10.00"},  {0.005, 2, "0.01"},
                 {-0.004, 2, "0.00"}, {0, 1, "0.0"},        {3456.8, 1, "3456.8"},
                 {1e-9, 2, "0.00"},   {0.5, 0, "1"},        {1e20, 1, "100000000000000000000.0"}};
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatFixed(value, decimals), text);
}

TEST(Text, Format) {
    EXPECT_EQ(Format("%s：%d手，%.2f元 %.*f%%", std::string("买入"), 2, 3500, 1, 0.25), "买入：2手，3500.00元 0.3%");
    EXPECT_EQ(Format("%02d:%-3s|%4s|%06X|%c|%05.1lf", 7, "a", "b", 0xABCu, 'x', -1.0), "07:a  |   b|000ABC|x|-01.0");
    EXPECT_EQ(Format("%s and %s", "%d"), "%d and ");
}

TEST(Text, Numbers) {
    EXPECT_EQ(ToInt(" +12.9x"), 12);
    EXPECT_EQ(ToInt("99999999999"), 0);
    EXPECT_EQ(ToDouble("-3456.8元"), -3456.8);
    EXPECT_EQ(ToDouble("nan") + ToDouble("-") + ToDouble(""), 0);
    EXPECT_EQ(CountDecimals(0.25, 4), 2);
    EXPECT_EQ(CountDecimals(300, 4), 0);
    EXPECT_EQ(CountDecimals(0.123456, 2), 2);
    EXPECT_EQ(CountDecimals(NAN, 4), 0);
    EXPECT_EQ(FormatTrimmedNumber(2.5, 2) + " " + FormatTrimmedNumber(300, 2), "2.5 300");
    EXPECT_EQ(FormatThousands(1234567, 1) + " " + FormatThousands(-123, 1), "1,234,567.0 -123.0");
}

// What comes from outside is a number only when all of it is one: the start of a damaged field is no number.
TEST(Text, AWholeFieldIsReadAsANumberOrNotAtAll) {
    const std::pair<const char*, std::optional<long long>> wholes[] = {{"3460", 3460},
                                                                       {" 1001 ", 1001},
                                                                       {"-5", -5},
                                                                       {"007", 7},
                                                                       {"3460abc", std::nullopt},
                                                                       {"1001…", std::nullopt},
                                                                       {"12.0", std::nullopt},
                                                                       {"+3", std::nullopt},
                                                                       {"", std::nullopt},
                                                                       {"-", std::nullopt},
                                                                       {"1 2", std::nullopt},
                                                                       {"99999999999999999999", std::nullopt}};
    for (const auto& [text, number] : wholes) EXPECT_EQ(WholeInt(text), number) << text;
    const std::pair<const char*, std::optional<double>> decimals[] = {
        {"3460", 3460},        {"-3456.8", -3456.8},      {"987654321.", 987654321},
        {".5", 0.5},           {"3460abc", std::nullopt}, {"9876…", std::nullopt},
        {"1e3", std::nullopt}, {"nan", std::nullopt},     {"inf", std::nullopt},
        {".", std::nullopt},   {"1.2.3", std::nullopt},   {"-3456.8元", std::nullopt}};
    for (const auto& [text, number] : decimals) EXPECT_EQ(WholeDecimal(text), number) << text;
    EXPECT_EQ(GetReplyRecordCount("A|m|7|Y|3|ok|"), 3);
    EXPECT_EQ(GetReplyRecordCount("A|m|7|Y|3abc|ok|"), 0);
    EXPECT_EQ(GetLineRequestNo("A|m|7x|Y|3|ok|"), 0);
}

TEST(SeparatedText, OnlyASeparatorMakesAField) {
    EXPECT_EQ(GetSeparatedField("A|B|C", '|', 3), "");
    EXPECT_EQ(GetSeparatedField("A|B|C|", '|', 3), "C");
    EXPECT_EQ(GetSeparatedField("A|B|", '|', 0), "");
    EXPECT_EQ(GetTextAfterNthChar("A|B|C", '|', 2), "C");
    EXPECT_EQ(InsertSeparatedText("A|C", "B|", '|', 2), "A|B|C");
    EXPECT_EQ(ReplaceSeparatedField("A|B|C", "longer", '|', 2), "A|longer|C");
    EXPECT_EQ(ReplaceSeparatedField("A|B|C", "x", '|', 3), std::nullopt);
}

// A line longer than a cell keeps its fields: the longest gives way, whole characters at a time, and is marked as cut.
TEST(WireLine, ALongLineFitsACellInItsLongestFields) {
    EXPECT_EQ(FitLineToCell("P|ORDER|1001|q|"), "P|ORDER|1001|q|");
    std::string reason;
    while (reason.size() < 1200) reason += "保证金不足";
    const std::string line = "P|ORDER|1001|" + reason + "|q|" + std::string(40, 'x') + "|";
    const std::string fitted = FitLineToCell(line);
    EXPECT_LE(fitted.size(), kMaxCellText);
    EXPECT_GE(fitted.size(), kMaxCellText - 1);
    EXPECT_EQ(GetLineField(fitted, 3), "1001");
    const std::string cutReason = GetLineField(fitted, 4);
    ASSERT_TRUE(IsCutField(cutReason));
    const std::string kept = cutReason.substr(0, cutReason.size() - kCutFieldMark.size());
    EXPECT_TRUE(reason.starts_with(kept));
    EXPECT_EQ(kept.size() % 2, 0u);
    EXPECT_EQ(GetLineField(fitted, 5), "q");
    EXPECT_EQ(GetLineField(fitted, 6), std::string(40, 'x'));
    EXPECT_FALSE(IsCutField(GetLineField(fitted, 6)));

    // The longest first, then the next, while the line is too long; one that is gone keeps its mark.
    const std::string mark(kCutFieldMark);
    const std::string two = FitLineToCell("|" + std::string(900, 'a') + "|" + std::string(700, 'b') + "|");
    EXPECT_EQ(two, "|" + std::string(318, 'a') + mark + "|" + std::string(700, 'b') + "|");
    const std::string a(600, 'a'), b(600, 'b'), c(600, 'c');
    EXPECT_EQ(FitLineToCell("|" + a + "|" + b + "|" + c + "|"),
              "|" + mark + "|" + std::string(415, 'b') + mark + "|" + c + "|");
    EXPECT_EQ(FitLineToCell(std::string(2000, '|')).size(), kMaxCellText);

    // Of fields of one length, the first in the line give way first; the last stay whole.
    std::string many;
    for (int field = 0; field < 250; ++field) many += "abcdefgh|";
    const std::string fittedMany = FitLineToCell(many);
    EXPECT_EQ(fittedMany.size(), kMaxCellText);
    EXPECT_EQ(GetLineField(fittedMany, 204), mark);
    EXPECT_EQ(GetLineField(fittedMany, 205), "abc" + mark);
    EXPECT_EQ(GetLineField(fittedMany, 206), "abcdefgh");
    EXPECT_EQ(GetLineField(fittedMany, 250), "abcdefgh");
}

// A number, price or lots that gave way is never another number: it reads as none, in whatever field it stood.
TEST(WireLine, AFittedNumberIsNoNumber) {
    const std::string fields[] = {"1001" + std::string(1100, '0'), "987654321." + std::string(950, '0'),
                                  "2" + std::string(950, '0'), "1001" + std::string(1100, ' ')};
    // Other fields, short ones, make the line too long for a cell.
    std::string others;
    for (int field = 0; field < 30; ++field) others += "cell|";
    for (const std::string& field : fields) {
        for (const std::string& line :
             {"A|m|7|Y|1|ok|" + field + "|SHFE|3450|" + others, "A|m|7|Y|1|" + field + "|" + others}) {
            const std::string fitted = FitLineToCell(line);
            const int numberField = line.starts_with("A|m|7|Y|1|ok|") ? 7 : 6;
            const std::string cut = GetLineField(fitted, numberField);
            EXPECT_LE(fitted.size(), kMaxCellText);
            EXPECT_TRUE(IsCutField(cut));
            EXPECT_EQ(WholeInt(cut), std::nullopt) << cut.substr(0, 20);
            EXPECT_EQ(WholeDecimal(cut), std::nullopt) << cut.substr(0, 20);
            EXPECT_EQ(GetLineNumber(fitted, numberField), 0);
            // A message that names the field still fits a box.
            EXPECT_TRUE(field.starts_with(QuotedField(cut).substr(0, 20)));
            EXPECT_LE(QuotedField(cut).size(), 24 + kCutFieldMark.size());
            if (numberField == 7) {
                EXPECT_EQ(GetLineField(fitted, 9), "3450");
            }
        }
    }
}

TEST(Dates, CountLeapDays) {
    EXPECT_EQ(DayOfYear(20080301), 61);
    EXPECT_EQ(DaysBetweenDates(20080101, 20090101), 366);
    EXPECT_EQ(DaysBetweenDates(20090301, 20090228), -1);
    EXPECT_EQ(SubtractDays(20080301, 1), 20080229);
    EXPECT_EQ(SubtractDays(20090101, 1), 20081231);
}

TEST(Dates, ShortOnesAreCompleted) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", 20091204},         {"15", 20091215},       {"105", 20090105},          {"80229", 20080229},
        {"1131", std::nullopt}, {"20100101", 20100101}, {"999999999", std::nullopt}};
    for (const auto& [typed, date] : cases) EXPECT_EQ(CompleteDate(typed, "20091204"), date) << typed;
}

TEST(Files, AFailedReplacementOrFolderLosesNothing) {
    // The second byte of 誠 is a backslash.
    const std::string folder = GetHostFolder() + "\\files\\誠信", path = folder + "\\kept.dat";
    ASSERT_TRUE(MakePath(folder));
    ASSERT_TRUE(ReplaceFileContents(path, "first"));

    EXPECT_FALSE(MakePath(path));
    HANDLE lock = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(ReplaceFileContents(path, "second"));
    CloseHandle(lock);
    EXPECT_EQ(ReadFileContents(path), "first");
}

// The new contents cannot be written, as on a full disk: the file keeps every key that it had, and none of the new.
TEST(Files, AnIniFileIsWrittenWholeOrNotAtAll) {
    const std::string path = GetHostFolder() + "\\whole.ini";
    const std::string before = "[窗口]\r\nx=1\r\ny=2\r\n[其他]\r\nz=3\r\n";
    ASSERT_TRUE(ReplaceFileContents(path, before));
    const std::string draft = Format("%s.%u.new", path, GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(draft.c_str(), nullptr));
    EXPECT_FALSE(IniFile(path, "窗口").SetTexts({{"x", "10"}, {"y", "20"}, {"w", "30"}}));
    EXPECT_FALSE(IniFile(path, "其他").SetText("z", "30"));
    EXPECT_EQ(ReadFileContents(path), before);
    ASSERT_TRUE(RemoveDirectoryA(draft.c_str()));

    EXPECT_TRUE(IniEdits(path).Set("窗口", "x", "10").Set("新段", "v", "5").Write());
    EXPECT_EQ(ReadFileContents(path), "[窗口]\r\nx=10\r\ny=2\r\n[其他]\r\nz=3\r\n[新段]\r\nv=5\r\n");
    EXPECT_EQ(IniFile(path, "新段").Int("v"), 5);
    // The copy of another file, with the changes.
    const std::string other = GetHostFolder() + "\\other.ini";
    EXPECT_TRUE(IniEdits(other, path).Set("其他", "z", "4").Write());
    EXPECT_EQ(ReadFileContents(other), "[窗口]\r\nx=10\r\ny=2\r\n[其他]\r\nz=4\r\n[新段]\r\nv=5\r\n");
    for (const char* scratch : {"*.new", "*.edit"}) {  // no scratch copy stays behind
        WIN32_FIND_DATAA found;
        const HANDLE leftovers = FindFirstFileA((GetHostFolder() + "\\" + scratch).c_str(), &found);
        EXPECT_EQ(leftovers, INVALID_HANDLE_VALUE) << found.cFileName;
        if (leftovers != INVALID_HANDLE_VALUE) FindClose(leftovers);
    }
}

TEST(Files, SettingsComeBackAsWritten) {
    const IniFile section(GetHostFolder() + "\\settings.ini", "窗口");
    EXPECT_EQ(section.Text("Title", "none"), "none");
    ASSERT_TRUE(section.SetText("Title", "") && section.SetInt("x", -20) && section.SetColor("Rise", RGB(255, 0, 16)));
    EXPECT_EQ(section.Text("Title", "none"), "");
    EXPECT_EQ(section.Int("x"), -20);
    EXPECT_EQ(section.Color("Rise"), RGB(255, 0, 16));

    ASSERT_TRUE(WriteRegistryValue(HKEY_CURRENT_USER, "Software\\Quorvane", "Value", {REG_BINARY, "abc"}));
    EXPECT_EQ(ReadRegistryValue(HKEY_CURRENT_USER, "Software\\Quorvane", "Value").value().bytes, "abc");
}
