// Texts made of fields, as on the wire. Fields count from 1, and only a separator makes a field: "a|b" has one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The index of the n-th occurrence, or -1.
int FindNthChar(std::string_view text, char wanted, int n);

// Field n, with every byte `from` turned into `to`; empty when there is no such field.
std::string GetSeparatedField(std::string_view text, char separator, int n, char from = 0, char to = 0);

// All fields, in order.
std::vector<std::string_view> SplitSeparatedText(std::string_view text, char separator);

// Everything after the n-th occurrence; empty when there are fewer.
std::string_view GetTextAfterNthChar(std::string_view text, char wanted, int n);

// The text with `insert` at the start of field n; unchanged when it does not reach that far.
std::string InsertSeparatedText(std::string_view text, std::string_view insert, char separator, int n);

// The text with field n replaced; nothing when there is no such field, or for the first.
std::optional<std::string> ReplaceSeparatedField(std::string_view text, std::string_view replacement, char separator,
                                                 int n);

// The lines of a text file, without "\n" or "\r\n". Unlike a field, the last line needs no end.
std::vector<std::string> SplitLines(std::string_view text);
