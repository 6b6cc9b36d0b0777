#include "bus/separated_text.h"

#include <algorithm>

namespace {

// Where field n starts, whether or not a separator closes it; -1 when the text does not reach that far.
int FieldStart(std::string_view text, char separator, int n) {
    if (n <= 1) return n == 1 ? 0 : -1;
    const int before = FindNthChar(text, separator, n - 1);
    return before < 0 ? -1 : before + 1;
}

}  // namespace

int FindNthChar(std::string_view text, char wanted, int n) {
    for (std::size_t index = 0; n > 0 && index < text.size(); ++index) {
        if (text[index] == wanted && --n == 0) return static_cast<int>(index);
    }
    return -1;
}

std::string GetSeparatedField(std::string_view text, char separator, int n, char from, char to) {
    const int end = FindNthChar(text, separator, n);
    if (end < 0) return {};
    const int start = FieldStart(text, separator, n);
    std::string field(text.substr(start, end - start));
    std::ranges::replace(field, from, to);
    return field;
}

std::vector<std::string_view> SplitSeparatedText(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        fields.push_back(text.substr(0, end));
    }
    return fields;
}

std::string_view GetTextAfterNthChar(std::string_view text, char wanted, int n) {
    const int index = FindNthChar(text, wanted, n);
    return index < 0 ? std::string_view() : text.substr(index + 1);
}

std::string InsertSeparatedText(std::string_view text, std::string_view insert, char separator, int n) {
    std::string result(text);
    if (const int start = FieldStart(text, separator, n); start >= 0) result.insert(start, insert);
    return result;
}

std::optional<std::string> ReplaceSeparatedField(std::string_view text, std::string_view replacement, char separator,
                                                 int n) {
    const int end = FindNthChar(text, separator, n);
    if (n <= 1 || end < 0) return std::nullopt;
    const int start = FieldStart(text, separator, n);
    return std::string(text).replace(start, end - start, replacement);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}
