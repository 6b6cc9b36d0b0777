#include "bus/wire_line.h"

#include <algorithm>

#include "bus/separated_text.h"

std::string GetLineField(std::string_view line, int field) {
    return GetSeparatedField(line, kFieldSeparator, field, kEscapedSeparator, kFieldSeparator);
}

int GetLineRequestNo(std::string_view line) {
    return ToInt(GetLineField(line, kRequestNoField));
}

int GetLineFunctionCode(std::string_view line) {
    return ToInt(GetLineField(line, kFunctionCodeField));
}

int GetReplyRecordCount(std::string_view statusLine) {
    return ToInt(GetLineField(statusLine, kRecordCountField));
}

bool IsReplySuccess(std::string_view statusLine, std::string& error, int messageField) {
    const std::string status = GetLineField(statusLine, kStatusField);
    if (status == "Y" || status == "y") return true;
    error = GetLineField(statusLine, messageField);
    return false;
}

std::string FitLineToCell(std::string_view line) {
    std::string fitted(line);
    while (fitted.size() > kMaxCellText) {
        std::size_t longestStart = 0, longestSize = 0;
        for (std::size_t start = 0; start <= fitted.size();) {
            const std::size_t end = std::min(fitted.find(kFieldSeparator, start), fitted.size());
            if (end - start > longestSize) longestStart = start, longestSize = end - start;
            start = end + 1;
        }
        if (longestSize == 0) return std::string(CutText(fitted, kMaxCellText));
        const std::size_t excess = fitted.size() - kMaxCellText;
        const std::string_view field = std::string_view(fitted).substr(longestStart, longestSize);
        const std::size_t kept = CutText(field, longestSize > excess ? longestSize - excess : 0).size();
        fitted.erase(longestStart + kept, longestSize - kept);
    }
    return fitted;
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
