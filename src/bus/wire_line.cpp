#include "bus/wire_line.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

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

constexpr std::size_t kMarkSize = kCutFieldMark.size();

// Calls `visit` with each field of the line, in order, and last with the text after its last separator.
template <class Visit>
void ForEachField(std::string_view line, Visit visit) {
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(line.find(kFieldSeparator, start), line.size());
        visit(line.substr(start, end - start));
        if (end == line.size()) return;
        start = end + 1;
    }
}

// Which fields give way, the longest first and of one length the first in the line. A field longer than `cutAbove`
// keeps the mark alone. Of the fields of `tieLength`, the first `tieCuts` keep the mark alone, and the one after them
// its first `partialRoom` bytes and the mark. Found from how many fields have each length, not from the fields in
// order of length, so that the time stays linear in the line's length.
struct FieldCuts {
    std::size_t cutAbove = std::string_view::npos;
    std::size_t tieLength = 0;
    std::size_t tieCuts = 0;
    std::optional<std::size_t> partialRoom;
};

FieldCuts PlanCuts(std::string_view line) {
    std::vector<std::size_t> fieldsOfLength;
    ForEachField(line, [&](std::string_view field) {
        if (field.size() >= fieldsOfLength.size()) fieldsOfLength.resize(field.size() + 1);
        ++fieldsOfLength[field.size()];
    });
    FieldCuts cuts;
    std::size_t excess = line.size() - kMaxCellText;
    // A field no longer than the mark would not get shorter.
    for (std::size_t length = fieldsOfLength.size() - 1; length > kMarkSize && excess > 0; --length) {
        const std::size_t saving = length - kMarkSize, count = fieldsOfLength[length];
        if (saving * count <= excess) {
            excess -= saving * count;
            cuts.cutAbove = length - 1;
            continue;
        }
        cuts.tieLength = length;
        cuts.tieCuts = excess / saving;
        if (excess % saving > 0) cuts.partialRoom = saving - excess % saving;
        excess = 0;
    }
    return cuts;
}

}  // namespace

std::string FitLineToCell(std::string_view line) {
    if (line.size() <= kMaxCellText) return std::string(line);
    const FieldCuts cuts = PlanCuts(line);
    std::string fitted;
    fitted.reserve(kMaxCellText + 1);
    std::size_t tiesSeen = 0;
    ForEachField(line, [&](std::string_view field) {
        if (field.data() != line.data()) fitted += kFieldSeparator;
        std::optional<std::size_t> kept;  // before the mark
        if (cuts.cutAbove != std::string_view::npos && field.size() > cuts.cutAbove) {
            kept = 0;
        } else if (cuts.tieLength > 0 && field.size() == cuts.tieLength) {
            const std::size_t tie = tiesSeen++;
            if (tie < cuts.tieCuts) kept = 0;
            if (tie == cuts.tieCuts && cuts.partialRoom) kept = CutText(field, *cuts.partialRoom).size();
        }
        if (kept) {
            fitted.append(field.substr(0, *kept)).append(kCutFieldMark);
        } else {
            fitted += field;
        }
    });
    // Only fields too short to give way are left: the line loses its end.
    if (fitted.size() > kMaxCellText) fitted.resize(CutText(fitted, kMaxCellText).size());
    return fitted;
}

bool IsCutField(std::string_view field) {
    return field.ends_with(kCutFieldMark);
}

std::string QuotedField(std::string_view field) {
    constexpr std::size_t kQuotedBytes = 24;
    if (field.size() <= kQuotedBytes) return std::string(field);
    return std::string(CutText(field, kQuotedBytes)).append(kCutFieldMark);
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
