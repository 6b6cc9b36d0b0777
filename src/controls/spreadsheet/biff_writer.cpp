/*
 * Builds a BIFF8 stream from a Workbook, storing each cell as a reference to a shared string.
 * Encode checks a sheet with Fits, then has SheetRecords turn it into a finished part; all sheets
 * share one SharedStrings, which is complete only after the last of them. The stream is then the
 * workbook's own records, the sheet directory, the string table and the parts, in that order. Pack
 * and Record produce the bytes, and the types of the values passed to Pack fix the layout.
 */
#include <windows.h>

#include <algorithm>
#include <unordered_map>

#include "bus/files.h"
#include "bus/text.h"
#include "controls/spreadsheet/biff.h"

namespace biff {
namespace {

using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

// Counts the body only, without the four bytes of type and size in front.
constexpr std::size_t kMaxRecordSize = 8224;
// A text of this many bytes always fits one record, so no string has to be split.
constexpr std::size_t kMaxCellBytes = 4000;
// In UTF-16 units, not bytes: 31 Chinese characters are 62 bytes of GBK and still fit.
constexpr std::size_t kMaxSheetName = 31;

constexpr uint16_t kWorkbookPart = 0x0005;
constexpr uint16_t kSheetPart = 0x0010;

// A workbook starts with four fonts, fifteen style formats and the default cell format. Ours follows.
constexpr int kFontCount = 4;
constexpr int kStyleFormatCount = 15;
// Formats are numbered from 0: the style formats are 0 to 14, the default cell format is 15 and
// this one 16. It must match the order in which Formats writes them.
constexpr uint16_t kTextCellFormat = kStyleFormatCount + 1;

std::wstring Widen(std::string_view text) {
    // A byte of GBK yields at most one UTF-16 unit, so the text's length is room enough.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(kGbkCodePage, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

// The numbers one after the other, each as wide as its type.
template <class... Numbers>
std::string Pack(Numbers... numbers) {
    // A constant's declared type is its width in the file; changing one shifts every field behind
    // it.
    std::string bytes;
    (bytes.append(BytesOf(numbers)), ...);
    return bytes;
}

template <class Length>
std::string PackString(std::string_view text) {
    // The length counts UTF-16 units, and the characters are stored wide. "AB" with a 16-bit
    // length packs to 2 + 1 + 4 = 7 bytes.
    const std::wstring wide = Widen(text);
    return Pack(static_cast<Length>(wide.size()), kWideString)
        .append(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

std::string Record(RecordType type, std::string_view body = {}) {
    // The size field has 16 bits, so callers must keep bodies short; only the string table can
    // grow long, and it splits itself.
    return Pack(type, static_cast<uint16_t>(body.size())).append(body);
}

std::string Bof(uint16_t part) {
    constexpr uint16_t kBuild = 0x0DBB, kYear = 1996;
    constexpr uint32_t kHistory = 0, kLowestVersion = 6;
    return Record(RecordType::Bof, Pack(kVersion, part, kBuild, kYear, kHistory, kLowestVersion));
}

std::string Window() {
    constexpr uint16_t kOrigin = 0, kWidth = 16000, kHeight = 9000, kBarsAndTabs = 0x0038;
    constexpr uint16_t kFirstSheet = 0, kSelectedSheets = 1, kTabShare = 600;
    // The first sheet is named as the active one, in step with Encode, which marks the first part
    // as in front.
    return Record(RecordType::Window1, Pack(kOrigin, kOrigin, kWidth, kHeight, kBarsAndTabs, kFirstSheet, kFirstSheet,
                                            kSelectedSheets, kTabShare));
}

std::string Font() {
    // A twip is a twentieth of a point, so this is a 10 point font. The face name below must be
    // GBK bytes, as PackString widens it from that code page.
    constexpr uint16_t kTwips = 200, kPlain = 0, kAutomaticColor = 0x7FFF, kWeight = FW_NORMAL;
    constexpr uint8_t kNone = 0, kCharacterSet = GB2312_CHARSET;
    return Record(RecordType::Font,
                  Pack(kTwips, kPlain, kAutomaticColor, kWeight, kPlain, kNone, kNone, kCharacterSet, kNone) +
                      PackString<uint8_t>("宋体"));
}

std::string CellFormat(uint16_t numberFormat, uint16_t kind) {
    constexpr uint16_t kFont = 0, kAtBottom = 0x0020, kDefaultFill = 0x20C0;
    constexpr uint32_t kNoBorders = 0;
    // Marks the number format as the cell's own; without the flag it counts as inherited from the
    // style.
    const uint16_t ownAttributes = numberFormat ? 0x0400 : 0;
    return Record(RecordType::CellFormat,
                  Pack(kFont, numberFormat, kind, kAtBottom, ownAttributes, kNoBorders, kNoBorders, kDefaultFill));
}

std::string Formats() {
    constexpr uint16_t kGeneral = 0, kText = 49, kStyle = 0xFFF5, kCell = 0x0001, kBuiltInStyle = 0x8000;
    constexpr uint8_t kNormal = 0, kNoLevel = 0xFF;
    std::string records;
    for (int font = 0; font < kFontCount; ++font) records += Font();
    // Cells name their format by position, so one added ahead of the text format would move
    // kTextCellFormat.
    for (int style = 0; style < kStyleFormatCount; ++style) records += CellFormat(kGeneral, kStyle);
    return records + CellFormat(kGeneral, kCell) + CellFormat(kText, kCell) +
           Record(RecordType::Style, Pack(kBuiltInStyle, kNormal, kNoLevel));
}

// Each different text is stored once; cells refer to it by number.
class SharedStrings {
public:
    uint32_t Use(std::string_view text) {
        ++m_uses;
        // The size before the push is the new text's number. "A", "B", "A" give 0, 1, 0, with
        // three uses and two texts. Only views are kept, so the workbook's strings must outlive
        // this object and stay unchanged.
        const auto [entry, isNew] = m_numbers.try_emplace(text, m_texts.size());
        if (isNew) m_texts.push_back(text);
        return entry->second;
    }

    std::string Records() const {
        std::string records;
        RecordType type = RecordType::SharedStrings;
        std::string body = Pack(m_uses, static_cast<uint32_t>(m_texts.size()));
        for (std::string_view text : m_texts) {
            const std::string packed = PackString<uint16_t>(text);
            // Breaks only between strings, so a Continue record starts with a fresh string and its
            // own flags. A text of 4000 bytes packs to at most 2 + 1 + 8000 = 8003 bytes, which
            // fits an emptied body.
            if (body.size() + packed.size() > kMaxRecordSize) {
                records += Record(type, body);
                type = RecordType::Continue;
                body.clear();
            }
            body += packed;
        }
        // Written even without texts, as a table of no strings.
        return records + Record(type, body);
    }

private:
    uint32_t m_uses = 0;
    std::vector<std::string_view> m_texts;
    std::unordered_map<std::string_view, uint32_t> m_numbers;
};

std::string SheetRecords(const Sheet& sheet, bool inFront, SharedStrings& strings) {
    // Collected first, because the Dimensions record ahead of the cells needs the width of the
    // widest row.
    std::string cells;
    uint16_t width = 0;
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        uint16_t column = 0;
        for (const std::string& text : sheet.rows[row]) {
            // Empty texts are written too and so keep their place; a row without values leaves no
            // record. The 16-bit row and column rely on Fits having passed the sheet.
            cells += Record(RecordType::SharedLabel,
                            Pack(static_cast<uint16_t>(row), column++, kTextCellFormat, strings.Use(text)));
        }
        width = std::max(width, column);
    }

    constexpr uint16_t kZero = 0, kUsualView = 0x00B6, kSelectedAndShown = 0x0600;
    constexpr uint32_t kFirstRow = 0, kLineColor = 64, kUsualZoom = 0, kUnused = 0;
    const uint16_t view = kUsualView | (inFront ? kSelectedAndShown : 0);
    // One past the last row, as width is one past the last column. A full sheet's 65536 would not
    // fit 16 bits.
    const uint32_t height = sheet.rows.size();
    return Bof(kSheetPart) + Record(RecordType::Dimensions, Pack(kFirstRow, height, kZero, width, kZero)) + cells +
           Record(RecordType::Window2, Pack(view, kZero, kZero, kLineColor, kUsualZoom, kUnused)) +
           Record(RecordType::Eof);
}

// Lists the sheets with their places in the stream, the first at `offset`.
std::string SheetDirectory(const Workbook& workbook, const std::vector<std::string>& parts, uint32_t offset) {
    constexpr uint16_t kVisibleSheet = 0;
    std::string records;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        records += Record(RecordType::BoundSheet,
                          Pack(offset, kVisibleSheet) + PackString<uint8_t>(workbook.sheets[index].name));
        // With the first part at 1000 and sizes of 300 and 200, the offsets are 1000 and 1300.
        offset += parts[index].size();
    }
    return records;
}

bool Fits(const Sheet& sheet, std::string& error) {
    const std::wstring name = Widen(sheet.name);
    // Measured after widening, as the limit is in characters; searching the wide text also keeps
    // the second byte of a Chinese character from passing for one of these signs.
    if (name.empty() || name.size() > kMaxSheetName || name.find_first_of(L"[]:*?/\\") != name.npos) {
        error = Format("Invalid sheet name:%s\n", sheet.name);
        return false;
    }
    const auto rowFits = [](const SheetRow& row) {
        return row.size() <= kMaxColumns &&
               std::ranges::all_of(row, [](const std::string& text) { return text.size() <= kMaxCellBytes; });
    };
    // These limits are what lets SheetRecords narrow its numbers and SharedStrings leave strings
    // whole.
    if (sheet.rows.size() <= kMaxRows && std::ranges::all_of(sheet.rows, rowFits)) return true;
    error = Format("Too many rows or columns, or too long a text, in sheet:%s\n", sheet.name);
    return false;
}

}  // namespace

std::optional<std::string> Encode(const Workbook& workbook, std::string& error) {
    SharedStrings strings;
    std::vector<std::string> parts;
    for (const Sheet& sheet : workbook.sheets) {
        if (!Fits(sheet, error)) return std::nullopt;
        // Only the first sheet finds the list empty, and so is the one in front.
        parts.push_back(SheetRecords(sheet, parts.empty(), strings));
    }

    constexpr uint16_t kUtf16 = 1200;
    const std::string head = Bof(kWorkbookPart) + Record(RecordType::CodePage, Pack(kUtf16)) + Window() + Formats();
    const std::string tail = strings.Records() + Record(RecordType::Eof);
    // The offsets depend on the directory's size, and the directory holds the offsets. A trial
    // directory settles it: offsets always take four bytes, so its size is the same with any first
    // offset.
    const std::size_t firstSheet = head.size() + SheetDirectory(workbook, parts, 0).size() + tail.size();

    std::string stream = head + SheetDirectory(workbook, parts, firstSheet) + tail;
    for (const std::string& part : parts) stream += part;
    return stream;
}

}  // namespace biff
