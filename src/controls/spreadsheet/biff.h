// BIFF8, the record stream inside an .xls file: the workbook's own records, then those of each sheet.
#pragma once

#include <cstdint>

#include "controls/spreadsheet/workbook.h"

namespace biff {

enum class RecordType : std::uint16_t {
    Eof = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    BoundSheet = 0x0085,
    MulRk = 0x00BD,
    CellFormat = 0x00E0,
    SharedStrings = 0x00FC,
    SharedLabel = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    Window2 = 0x023E,
    Rk = 0x027E,
    Style = 0x0293,
    Bof = 0x0809,
};

inline constexpr std::uint16_t kVersion = 0x0600;
inline constexpr std::size_t kMaxRows = 65536;
inline constexpr std::size_t kMaxColumns = 256;
inline constexpr unsigned kGbkCodePage = 936;

// The flags in front of a string's characters.
inline constexpr std::uint8_t kWideString = 0x01;
inline constexpr std::uint8_t kPhoneticString = 0x04;
inline constexpr std::uint8_t kRichString = 0x08;

// Nothing when the workbook does not fit the format.
std::optional<std::string> Encode(const Workbook& workbook, std::string& error);

// Nothing when the stream is damaged or of another version.
std::optional<Workbook> Decode(std::string_view stream);

}  // namespace biff
