#include "bus/wire_line.h"

#include <algorithm>
#include <climits>

#include "bus/separated_text.h"

std::string GetLineField(std::string_view line, int field) {
    return GetSeparatedField(line, kFieldSeparator, field, kEscapedSeparator, kFieldSeparator);
}

int GetLineNumber(std::string_view line, int field) {
    const std::optional<long long> number = WholeInt(GetLineField(line, field));
    return number && *number >= INT_MIN && *number <= INT_MAX ? static_cast<int>(*number) : 0;
}

int GetLineRequestNo(std::string_view line) {
    return GetLineNumber(line, kRequestNoField);
}

int GetLineFunctionCode(std::string_view line) {
    return GetLineNumber(line, kFunctionCodeField);
}

int GetReplyRecordCount(std::string_view statusLine) {
    return GetLineNumber(statusLine, kRecordCountField);
}

bool IsReplySuccess(std::string_view statusLine, std::string& error, int messageField) {
    const std::string status = GetLineField(statusLine, kStatusField);
    if (status == "Y" || status == "y") return true;
    error = GetLineField(statusLine, messageField);
    return false;
}

namespace {

struct FieldSpan {
    std::size_t start;
    std::size_t size;
};

// The texts between the separators, and the one after the last.
std::vector<FieldSpan> SpansOfFields(std::string_view line) {
    std::vector<FieldSpan> spans;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(line.find(kFieldSeparator, start), line.size());
        spans.push_back({start, end - start});
        if (end == line.size()) return spans;
        start = end + 1;
    }
}

// The fields from the longest to the shortest, and of one length in the order of the line. A count of each length,
// not a comparison of fields: the time stays linear in the line's length.
std::vector<std::size_t> LongestFirst(const std::vector<FieldSpan>& spans, std::size_t longest) {
    std::vector<std::size_t> firstOfLength(longest + 2, 0);
    for (const FieldSpan& span : spans) ++firstOfLength[longest - span.size + 1];
    for (std::size_t length = 1; length < firstOfLength.size(); ++length) {
        firstOfLength[length] += firstOfLength[length - 1];
    }
    std::vector<std::size_t> order(spans.size());
    for (std::size_t field = 0; field < spans.size(); ++field) {
        order[firstOfLength[longest - spans[field].size]++] = field;
    }
    return order;
}

}  // namespace

std::string FitLineToCell(std::string_view line) {
    if (line.size() <= kMaxCellText) return std::string(line);
    const std::vector<FieldSpan> spans = SpansOfFields(line);
    std::size_t longest = 0;
    for (const FieldSpan& span : spans) longest = std::max(longest, span.size);

    // How many bytes of each field stay; a field that gives way keeps them and the mark.
    constexpr std::size_t kMarkSize = kCutFieldMark.size();
    std::vector<std::size_t> kept(spans.size(), std::string_view::npos);
    std::size_t excess = line.size() - kMaxCellText;
    for (const std::size_t field : LongestFirst(spans, longest)) {
        const FieldSpan span = spans[field];
        if (excess == 0 || span.size <= kMarkSize) break;
        const std::size_t room = span.size > excess + kMarkSize ? span.size - excess - kMarkSize : 0;
        kept[field] = CutText(line.substr(span.start, span.size), room).size();
        excess -= std::min(excess, span.size - kept[field] - kMarkSize);
    }

    std::string fitted;
    fitted.reserve(kMaxCellText + 1);
    for (std::size_t field = 0; field < spans.size(); ++field) {
        if (field > 0) fitted += kFieldSeparator;
        const FieldSpan span = spans[field];
        if (kept[field] == std::string_view::npos) {
            fitted += line.substr(span.start, span.size);
        } else {
            fitted.append(line.substr(span.start, kept[field])).append(kCutFieldMark);
        }
    }
    if (fitted.size() > kMaxCellText) fitted.resize(CutText(fitted, kMaxCellText).size());
    return fitted;
}

bool IsCutField(std::string_view field) {
    return field.ends_with(kCutFieldMark);
}

bool IsRefusedRecord(std::string_view fetchedLine) {
    const std::string status = GetLineField(fetchedLine, kStatusField);
    if (status != "N" && status != "n") return false;
    return !GetTextAfterNthChar(fetchedLine, kFieldSeparator, kRecordCountField).empty() &&
           GetTextAfterNthChar(fetchedLine, kFieldSeparator, kMessageField).empty();
}

void SplitReplyLine(int firstField, int cellCount, std::string_view line, RowBlock& row) {
    const std::vector<std::string_view> fields = SplitSeparatedText(line, kFieldSeparator);
    for (int cell = 0; cell < cellCount; ++cell) {
        const int index = firstField - 1 + cell;
        std::string text(index >= 0 && index < std::ssize(fields) ? TrimText(fields[index]) : "");
        std::ranges::replace(text, kEscapedSeparator, kFieldSeparator);
        row.SetText(cell, text);
    }
}
