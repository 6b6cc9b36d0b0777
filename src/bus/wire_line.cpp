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
