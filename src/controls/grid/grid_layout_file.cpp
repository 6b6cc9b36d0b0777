/*
 * Reads and writes a grid's settings as one ini section: the keys that VisitKeys lists, then a
 * COLUMN entry for each column. Reader and writer share that list, so a key added there is both
 * loaded and saved. Loading ends with ClampGridSettings, which drops bad columns silently, so
 * FindLostGridColumns examines the raw entries separately. LoadUsableGridSettings joins the two
 * and chooses between the trader's file, the installed one and the built-in settings.
 */
#include "controls/grid/grid_layout_file.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <set>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/separated_text.h"
#include "bus/text.h"

namespace {

// Hands every key, in the order of the file, to a reader or a writer. A third argument is the value of a missing key.
template <class Settings, class Visitor>
void VisitKeys(Settings& settings, const Visitor& visit) {
    // The third argument matters for reading alone; KeyWriter ignores it.
    visit("iResizeCaptureRange", settings.iResizeCaptureRange, 2);
    visit("crBack", settings.crBack);
    visit("iTitleRowHeight", settings.iTitleRowHeight);
    visit("crTitleBack", settings.crTitleBack);
    visit("crTitleText", settings.crTitleText);
    visit("lfTitleText", settings.lfTitleText);
    visit("iTextRowHeight", settings.iTextRowHeight);
    visit("iOEBackFlag", settings.iOEBackFlag);
    visit("crTextBack", settings.crTextBack);
    visit("crEvenTextBack", settings.crEvenTextBack);
    visit("crText", settings.crText);
    visit("lfText", settings.lfText);
    visit("crFocusText", settings.crFocusText);
    visit("crFocusBack", settings.crFocusBack);
    visit("crLightLine", settings.crLightLine);
    visit("crDarkLine", settings.crDarkLine);
    visit("crGridLine", settings.crGridLine);
    visit("crFixedLine", settings.crFixedLine);
    // A section without this key or the next one draws the lines, where a missing number would
    // otherwise be 0.
    visit("boolDrawVLine", settings.boolDrawVLine, TRUE);
    visit("boolDrawHLine", settings.boolDrawHLine, TRUE);
    visit("boolAllowColumnResize", settings.boolAllowColumnResize);
    visit("boolColumnSort", settings.boolColumnSort);
    visit("iSortColIndex", settings.view.iSortColIndex, -1);
    visit("iSortDirection", settings.view.iSortDirection);
    visit("boolCursorBar", settings.boolCursorBar);
    visit("iCursorType", settings.iCursorType);
    visit("boolSelectionBar", settings.boolSelectionBar);
    visit("iFixedColumns", settings.iFixedColumns);
    visit("iMaxColumns", settings.iMaxColumns);
    // Must be visited before the column entries are read, as it tells LoadGridSettings how many
    // there are.
    visit("iColoumnCount", settings.iColoumnCount);
}

// The fields of a value, each of which ends with a comma, from left to right.
class Fields {
public:
    explicit Fields(std::string value) : m_value(std::move(value)) {}
    // Each call moves on by one field, so the order of the calls is the format itself. Int and
    // Color advance in the same way.
    std::string Text() { return GetSeparatedField(m_value, ',', ++m_read); }
    int Int() { return ToInt(Text()); }
    // Text without hex digits gives 0, which is black.
    COLORREF Color() { return std::strtoul(Text().c_str(), nullptr, 16); }

private:
    std::string m_value;
    // The number of the field read last. Fields count from 1.
    int m_read = 0;
};

// Thirteen numbers, then the face name, in the order that FormatFont writes.
// "-12,0,0,0,700,1,0,0,0,0,0,0,0,Arial," is a bold italic Arial of height -12.
LOGFONTA ParseFont(Fields fields) {
    LOGFONTA font = {};
    for (LONG* number : {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight}) {
        *number = fields.Int();
    }
    for (BYTE* number : {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet, &font.lfOutPrecision,
                         &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily}) {
        *number = static_cast<BYTE>(fields.Int());
    }
    CopyText(font.lfFaceName, fields.Text());
    return font;
}

std::string FormatFont(const LOGFONTA& font) {
    return Format("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s,", font.lfHeight, font.lfWidth, font.lfEscapement,
                  font.lfOrientation, font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
                  font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily,
                  FieldText(font.lfFaceName));
}

// The statements take the fields from left to right and must not change places.
// "00ffffff,00000000,Price,10,80,N,2,Right,5,0," is a numeric column of size 10 and width 80, with
// 2 decimals, key 5, and shown.
GridColumn ParseColumn(Fields fields) {
    GridColumn column;
    column.titleBack = fields.Color();
    column.titleText = fields.Color();
    CopyText(column.title, fields.Text());
    column.size = fields.Int();
    column.width = fields.Int();
    // A capital N in front makes the column numeric; other text, even none, makes it a text
    // column.
    column.type = fields.Text().starts_with('N') ? GridColumnType::Numeric : GridColumnType::Text;
    column.decimals = fields.Int();
    // "left" counts in upper or lower case, and anything else aligns right.
    column.align = lstrcmpiA(fields.Text().c_str(), "Left") == 0 ? GridAlign::Left : GridAlign::Right;
    // An entry that breaks off before its key must not take the place of the column with key 0.
    const std::string key = fields.Text();
    // ClampGridSettings drops a column with a negative key.
    column.key = key.empty() ? -1 : ToInt(key);
    column.hidden = fields.Int();
    return column;
}

// The counterpart of ParseColumn: a change to the fields or their order has to be made in both,
// and in ColumnField.
std::string FormatColumn(const GridColumn& column) {
    return Format("%08x,%08x,%s,%d,%d,%c,%d,%s,%d,%d,", column.titleBack, column.titleText, FieldText(column.title),
                  column.size, column.width, column.type == GridColumnType::Numeric ? 'N' : 'C', column.decimals,
                  column.align == GridAlign::Right ? "Right" : "Left", column.key, column.hidden);
}

std::string ColumnEntry(int index) {
    // The file counts from 1 and the array from 0, so index 0 is COLUMN1.
    return Format("COLUMN%d", index + 1);
}

// The type of a settings field picks the overload and so the notation: a COLORREF is read as hex,
// a LOGFONTA as a list, and other types as a decimal number. Changing a field's type can therefore
// change how its key is read.
struct KeyReader {
    void operator()(const char* key, COLORREF& color) const { color = file.Color(key); }
    void operator()(const char* key, LOGFONTA& font) const { font = ParseFont(Fields(file.Text(key))); }
    template <class Number>
    void operator()(const char* key, Number& number, int missing = 0) const {
        number = static_cast<Number>(file.Int(key, missing));
    }

    const IniFile& file;
};

// Has to mirror KeyReader's overloads, so that what is saved can be loaded. It merely collects
// edits; SaveGridSettings writes them.
struct KeyWriter {
    void operator()(const char* key, COLORREF color) const { edits.Set(section, key, Format("%08x", color)); }
    void operator()(const char* key, const LOGFONTA& font) const { edits.Set(section, key, FormatFont(font)); }
    template <class Number>
    void operator()(const char* key, Number number, int = 0) const {
        edits.Set(section, key, std::to_string(static_cast<int>(number)));
    }

    IniEdits& edits;
    const std::string& section;
};

// The fields of a column entry, in order.
enum ColumnField { TitleBack, TitleText, Title, Size, Width, Type, Decimals, Align, Key, Hidden, ColumnFieldCount };

// A decimal number from `least` to `most`.
bool IsInRange(const std::string& text, int least, int most) {
    constexpr std::size_t kMostDigits = 9;  // within an int, whatever the digits
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    // The first test catches both "" and "-". Blanks and a plus sign are refused, as they are not
    // digits.
    if (digits.empty() || digits.size() > kMostDigits || !IsDigits(digits)) return false;
    const int value = ToInt(text);
    return value >= least && value <= most;
}

bool IsHex(std::string_view text) {
    // Eight hex digits fill the 32 bits of a COLORREF.
    constexpr std::size_t kColorDigits = 8;
    return !text.empty() && text.size() <= kColorDigits &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// Why the entry does not give the column that it stands for; empty when it does. A title that is too long is cut,
// which loses nothing that the trader could see.
std::string FaultOfColumn(const std::string& entry) {
    // The checks go from the whole entry to its fields, because a field can be indexed only once
    // their number is right.
    if (entry.empty()) return "没有这一项";
    // Without the last comma, a number may have been cut short, as 120 to 12.
    if (!entry.ends_with(',')) return "不完整";
    const std::vector<std::string_view> fields = SplitSeparatedText(entry, ',');  // each field ends with a comma
    // A comma within a title shows up here, as eleven fields instead of ten.
    if (fields.size() != ColumnFieldCount) return Format("有%d个值，应有%d个", fields.size(), ColumnFieldCount);
    // Indexed by ColumnField, so the copies must stand in the order of the enum.
    const std::string field[] = {std::string(fields[TitleBack]), std::string(fields[TitleText]),
                                 std::string(fields[Title]),     std::string(fields[Size]),
                                 std::string(fields[Width]),     std::string(fields[Type]),
                                 std::string(fields[Decimals]),  std::string(fields[Align]),
                                 std::string(fields[Key]),       std::string(fields[Hidden])};
    if (!IsHex(field[TitleBack]) || !IsHex(field[TitleText])) return "颜色不对";
    // The bounds of size and width are those of ClampColumn, so a value that clamping would change
    // is reported. Type, decimals and alignment are not checked, as none of their values makes a
    // column get lost.
    if (!IsInRange(field[Size], 1, kMaxGridCellSize)) return Format("长度%s不对", field[Size]);
    if (!IsInRange(field[Width], 0, kMaxGridColumnWidth)) return Format("宽度%s不对", field[Width]);
    if (!IsInRange(field[Key], 0, INT_MAX - 1)) return Format("键%s不对", field[Key]);
    if (!IsInRange(field[Hidden], 0, 1)) return Format("隐藏标志%s不对", field[Hidden]);
    return {};
}

// Bytes that read as UTF-8 and are not plain ASCII: a file saved in the wrong encoding, whose titles read as
// others and whose commas may be taken into a character.
bool IsUtf8WithoutMark(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return false;
    const auto followersOf = [](unsigned char lead) {
        // The lead byte tells how many bytes follow: 0xE4 starts a character of three bytes and
        // gives 2. Bytes from 0x80 to 0xC1 and from 0xF5 cannot start one and give -1.
        if (lead < 0x80) return 0;
        if (lead >= 0xC2 && lead < 0xE0) return 1;
        if (lead >= 0xE0 && lead < 0xF0) return 2;
        if (lead >= 0xF0 && lead < 0xF5) return 3;
        return -1;
    };
    bool wide = false;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const int followers = followersOf(static_cast<unsigned char>(bytes[index]));
        // The lead byte counts among those left: with 2 bytes left and 2 followers due, the
        // character is cut off.
        if (followers < 0 || bytes.size() - index <= static_cast<std::size_t>(followers)) return false;
        for (int follower = 0; follower < followers; ++follower) {
            // Followers have the form 10xxxxxx. Stepping the index here leaves it on the last
            // follower, and the outer loop goes on to the next lead byte.
            if ((static_cast<unsigned char>(bytes[++index]) & 0xC0) != 0x80) return false;
        }
        wide |= followers > 0;
    }
    // Plain ASCII gets here with false, as it reads the same in either encoding.
    return wide;
}

}  // namespace

// Names the first fault found and stops there. The entries are read raw, as loading would already
// have dropped or clamped what is to be reported.
std::string FindLostGridColumns(const std::string& path, const std::string& section) {
    const IniFile file(path, section);
    if (!file.Has("iColoumnCount")) return {};  // no section: a grid that is new to this file
    // Comes before the entries, as the wrong encoding would otherwise be reported as a fault of
    // some column.
    if (IsUtf8WithoutMark(ReadFileContents(path).value_or(""))) return "文件是UTF-8编码，应为GBK";
    const int count = file.Int("iColoumnCount");
    if (count < 0 || count > kMaxGridColumns) return Format("列数%d不对", count);
    std::set<int> keys;
    for (int index = 0; index < count; ++index) {
        const std::string entry = file.Text(ColumnEntry(index));
        std::string fault = FaultOfColumn(entry);
        // Reports the later of two columns with the same key, which is the one ClampGridSettings
        // drops. An entry with a fault is not parsed, and its key is not noted.
        if (fault.empty() && !keys.insert(ParseColumn(Fields(entry)).key).second) fault = "与前面的列重复";
        if (!fault.empty()) return Format("%s%s", ColumnEntry(index), fault);
    }
    return {};
}

int LoadGridSettings(const std::string& path, const std::string& section, GridSettings& settings) {
    const IniFile file(path, section);
    VisitKeys(settings, KeyReader{file});
    // The count is still as the file gives it, so it is held to the size of the array here. A
    // negative one reads no columns.
    for (int index = 0; index < std::min(settings.iColoumnCount, kMaxGridColumns); ++index) {
        settings.columns[index] = ParseColumn(Fields(file.Text(ColumnEntry(index))));
    }
    ClampGridSettings(settings);
    // The count after clamping: 10 entries of which 2 share a key return 9.
    return settings.iColoumnCount;
}

GridSettings LoadUsableGridSettings(const std::string& path, const std::string& defaultPath, const std::string& section,
                                    std::string& damage) {
    const auto loadUsable = [&](const std::string& file) -> std::optional<GridSettings> {
        // A fresh record for each try, so that nothing of a rejected section is carried into the
        // next.
        GridSettings settings;
        const int columns = LoadGridSettings(file, section, settings);
        // A missing section fails here, since its row heights read as 0.
        if (columns > 0 && settings.iTitleRowHeight > 0 && settings.iTextRowHeight > 0) return settings;
        return std::nullopt;
    };
    const std::string fault = FindLostGridColumns(path, section);
    damage.clear();
    // A section with a fault is passed over at first, even if the rest of it would load.
    if (fault.empty()) {
        if (const std::optional<GridSettings> settings = loadUsable(path)) return *settings;
    }
    const std::optional<GridSettings> installed = loadUsable(defaultPath);
    if (!fault.empty()) {
        // Set only for a fault. A grid that is new to the trader's file gets the installed layout
        // without a message.
        damage = Format("列表配置文件%s的[%s]有误：%s。%s", path, section, fault,
                        installed ? "已改用安装时的列表设置。" : "能读出的列已列出。");
    }
    if (installed) return *installed;
    // The last resort: the readable columns of the faulty section, or else the built-in settings.
    return loadUsable(path).value_or(GridSettings());
}

std::string FindMissingGridLayouts() {
    const std::string path = CommonConfigPath(kGridLayoutFile);
    const std::string defaultPath = CommonConfigPath(kDefaultGridLayoutFile);
    // One of the two files is enough, as LoadUsableGridSettings falls back from the first to the
    // second.
    if (FileExists(path) || FileExists(defaultPath)) return {};
    return Format("列表配置文件%s和%s都不存在，列表没有列可以显示！请重新安装。", path, defaultPath);
}

bool SaveGridSettings(const std::string& path, const std::string& section, const GridSettings& settings) {
    IniEdits edits(path);
    VisitKeys(settings, KeyWriter{edits, section});
    // After a change from 12 columns to 10, COLUMN11 and COLUMN12 stay in the section, but loading
    // stops at the saved count.
    for (int index = 0; index < settings.iColoumnCount; ++index) {
        edits.Set(section, ColumnEntry(index), FormatColumn(settings.columns[index]));
    }
    return edits.Write();
}
