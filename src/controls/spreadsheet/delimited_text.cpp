/*
 * Joins values into quoted lines, splits lines back into values and cuts a text into lines, for
 * files in GBK.
 */
#include "controls/spreadsheet/delimited_text.h"

#include <algorithm>

#include "bus/text.h"

namespace {

// Steps over whole characters: the second byte of a Chinese one may equal a separator such as '|'.
SheetRow SplitAt(std::string_view text, std::string_view separator) {
    // Starts with one value, so an empty line yields one empty value.
    SheetRow values(1);
    while (!text.empty()) {
        if (!separator.empty() && text.starts_with(separator)) {
            values.emplace_back();
            text.remove_prefix(separator.size());
        } else {
            const std::string_view character = text.substr(0, IsGbkLeadByte(text[0]) ? 2 : 1);
            values.back() += character;
            text.remove_prefix(character.size());
        }
    }
    return values;
}

}  // namespace

std::string JoinDelimitedLine(const SheetRow& values, std::string_view separator) {
    std::string line;
    for (const std::string& value : values) line += Format("%s\"%s\"", line.empty() ? "" : separator, value);
    return line;
}

SheetRow SplitDelimitedLine(std::string_view line, std::string_view separator) {
    // The outer quotes are cut off and the rest is split at quote, separator, quote: "a","b" gives
    // a and b. A lone quote is too short to count as both ends.
    const bool quoted = line.size() >= 2 && line.starts_with('"') && line.ends_with('"');
    return quoted ? SplitAt(line.substr(1, line.size() - 2), Format("\"%s\"", separator)) : SplitAt(line, separator);
}

std::vector<std::string_view> SplitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its LF; a final LF adds no empty line.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}
