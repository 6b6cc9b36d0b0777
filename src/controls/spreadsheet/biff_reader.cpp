/*
 * Turns a BIFF8 stream into a Workbook whose cells are all GBK text. Decode first reads the
 * workbook's own records, gathering sheet names, sheet offsets and the shared strings, then opens
 * each sheet at its offset and fills its rows. RecordReader does the walking: Next steps to a
 * record, and Read and ReadString draw on its body. Damage met on the way is thrown as Damaged,
 * which Decode turns into an empty result.
 */
#include <windows.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#include "controls/spreadsheet/biff.h"

namespace biff {
namespace {

using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

// Thrown wherever the stream ends too early or points outside itself.
struct Damaged {};

// Cuts from the front of the caller's view, so calls in a row read fields in a row. The result
// points into the same bytes; nothing is copied.
std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw Damaged();
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class Number>
Number Take(std::string_view& bytes) {
    // Copied rather than cast, because a number in the stream may start at an unaligned address.
    Number number;
    std::memcpy(&number, Take(bytes, sizeof number).data(), sizeof number);
    return number;
}

std::string Narrow(std::wstring_view wide) {
    // Code page 936 needs at most two bytes for a UTF-16 unit, so the conversion cannot run out of
    // room.
    std::string text(wide.size() * 2, '\0');
    text.resize(
        WideCharToMultiByte(kGbkCodePage, 0, wide.data(), wide.size(), text.data(), text.size(), nullptr, nullptr));
    return text;
}

// Walks the records, and reads on into the Continue records that follow a long one.
class RecordReader {
public:
    explicit RecordReader(std::string_view stream) : m_rest(stream) {}

    RecordType Next() {
        const auto type = Take<RecordType>(m_rest);
        // Replacing the body drops whatever was left unread, so callers may stop partway through a
        // record or pass over it.
        m_body = Take(m_rest, Take<uint16_t>(m_rest));
        return type;
    }

    std::size_t BytesLeft() const { return m_body.size(); }

    template <class Number>
    Number Read() {
        ContinueAtEnd();
        return Take<Number>(m_body);
    }

    template <class Length>
    std::string ReadString() {
        const std::size_t length = Read<Length>();
        uint8_t flags = Read<uint8_t>();
        // A formatting run takes four bytes, while the phonetic part gives its size in bytes. Both
        // counts stand ahead of the characters, the parts themselves behind them.
        std::size_t trailer = flags & kRichString ? Read<uint16_t>() * sizeof(uint32_t) : 0;
        if (flags & kPhoneticString) trailer += Read<uint32_t>();

        std::wstring wide;
        while (wide.size() < length) {
            // Each piece of a split string says anew how wide its characters are.
            if (ContinueAtEnd()) flags = Read<uint8_t>();
            wide += flags & kWideString ? Read<uint16_t>() : Read<uint8_t>();
        }
        // Byte by byte, since these parts may run on into a Continue record, which then has no
        // flags in front.
        for (; trailer > 0; --trailer) Read<uint8_t>();
        return Narrow(wide);
    }

private:
    bool ContinueAtEnd() {
        // Only an empty body moves on, so a number cut in two by a record's end is Damaged.
        if (!m_body.empty()) return false;
        if (Next() != RecordType::Continue) throw Damaged();
        return true;
    }

    std::string_view m_rest;
    std::string_view m_body;
};

std::string NumberText(double number) {
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), number).ptr};
}

// A number in 30 bits: an integer or the top of a double, either of which may be in hundredths.
double UnpackRk(uint32_t packed) {
    constexpr uint32_t kHundredths = 1, kInteger = 2;
    // The signed shift keeps negative integers negative. For example, 4939 has both flags set:
    // 4939 >> 2 is 1234, and in hundredths that is 12.34.
    const double number = packed & kInteger ? static_cast<std::int32_t>(packed) >> 2
                                            : std::bit_cast<double>(std::uint64_t{packed >> 2} << 34);
    return packed & kHundredths ? number / 100 : number;
}

void ReadCells(RecordType type, RecordReader& reader, const std::vector<std::string>& strings, Sheet& sheet) {
    const std::size_t row = reader.Read<uint16_t>();
    std::size_t column = reader.Read<uint16_t>();
    // Only ever grows, so records may come in any row order; rows passed over stay empty.
    sheet.rows.resize(std::max(sheet.rows.size(), row + 1));
    SheetRow& cells = sheet.rows[row];
    // Runs once except for MulRk. Three numbers there take 4 + 3 * 6 + 2 bytes: after the third
    // only the two bytes of the last column remain, and the loop ends.
    do {
        if (column >= kMaxColumns) throw Damaged();
        cells.resize(std::max(cells.size(), column + 1));
        std::string& text = cells[column++];
        reader.Read<uint16_t>();  // the cell's format
        if (type == RecordType::SharedLabel) {
            const uint32_t number = reader.Read<uint32_t>();
            if (number >= strings.size()) throw Damaged();
            text = strings[number];
        } else if (type == RecordType::Label) {
            text = reader.ReadString<uint16_t>();
        } else {
            text = NumberText(type == RecordType::Number ? reader.Read<double>() : UnpackRk(reader.Read<uint32_t>()));
        }
        // A run of numbers ends with the number of its last column.
    } while (type == RecordType::MulRk && reader.BytesLeft() > sizeof(uint16_t));
}

RecordReader OpenPart(std::string_view stream, uint32_t offset) {
    Take(stream, offset);
    RecordReader reader(stream);
    if (reader.Next() != RecordType::Bof || reader.Read<uint16_t>() != kVersion) throw Damaged();
    return reader;
}

void ReadSheet(RecordReader reader, const std::vector<std::string>& strings, Sheet& sheet) {
    using enum RecordType;
    // A chart in the sheet is a part of its own inside it.
    for (int depth = 1; depth > 0;) {
        const RecordType type = reader.Next();
        // Starts at 1 because OpenPart has already read the sheet's Bof. Inside a nested part the
        // depth is 2, so its cells are passed over and its Eof does not end the sheet.
        depth += (type == Bof) - (type == Eof);
        if (depth == 1 && (type == SharedLabel || type == Label || type == Number || type == Rk || type == MulRk)) {
            ReadCells(type, reader, strings, sheet);
        }
    }
}

}  // namespace

std::optional<Workbook> Decode(std::string_view stream) try {
    Workbook workbook;
    std::vector<uint32_t> offsets;
    std::vector<std::string> strings;
    RecordReader reader = OpenPart(stream, 0);
    for (RecordType type; (type = reader.Next()) != RecordType::Eof;) {
        if (type == RecordType::BoundSheet) {
            offsets.push_back(reader.Read<uint32_t>());
            reader.Read<uint16_t>();  // visibility and kind
            // Pushed together with the offset, so that a sheet and its offset share an index.
            workbook.sheets.push_back({reader.ReadString<uint8_t>()});
        } else if (type == RecordType::SharedStrings) {
            reader.Read<uint32_t>();  // how often they are used
            for (auto count = reader.Read<uint32_t>(); count > 0; --count) {
                strings.push_back(reader.ReadString<uint16_t>());
            }
        }
    }
    // Only after the workbook's own records, since cells refer to the shared strings by number.
    for (std::size_t index = 0; index < offsets.size(); ++index) {
        ReadSheet(OpenPart(stream, offsets[index]), strings, workbook.sheets[index]);
    }
    return workbook;
} catch (const Damaged&) {
    return std::nullopt;
}

}  // namespace biff
