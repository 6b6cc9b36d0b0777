// Reading request and reply lines. Their fields count from 1 and each ends with "|".
#pragma once

#include <string>
#include <string_view>

#include "bus/cell_block.h"

inline constexpr char kFieldSeparator = '|';
// How a reply carries a "|" inside a field.
inline constexpr char kEscapedSeparator = '\x01';

inline constexpr int kRequestNoField = 3;
inline constexpr int kFunctionCodeField = 4;  // of a request
inline constexpr int kStatusField = 4;        // of a reply, as are the next two
inline constexpr int kRecordCountField = 5;
inline constexpr int kMessageField = 6;

// A field with its separators restored, not trimmed; empty when the line has none.
std::string GetLineField(std::string_view line, int field);

// A field read as a number only when the whole field is one ("3460abc" is none); 0 when it is none, is missing or does
// not fit an int.
int GetLineNumber(std::string_view line, int field);
int GetLineRequestNo(std::string_view line);
int GetLineFunctionCode(std::string_view line);
int GetReplyRecordCount(std::string_view statusLine);

// Only "Y" and "y" are a success. Otherwise `error` is the reply's message.
bool IsReplySuccess(std::string_view statusLine, std::string& error, int messageField = kMessageField);

// What ends a field that FitLineToCell shortened. No number, code, price, date or key holds it, so a reader that reads
// the whole field finds such a field damaged; a shortened text still reads, and shows where it was cut.
inline constexpr std::string_view kCutFieldMark = "…";

// A line that fits a cell. A longer one loses the ends of its longest fields, never half a character, each of them
// marked with kCutFieldMark, and keeps every separator, so that each cell is still read from its own field. The
// longest field gives way first, then the next, while the line is too long. A line of fields too short to give way is
// cut at its end. One pass over the line and its fields: the time grows with the line's length alone.
std::string FitLineToCell(std::string_view line);

// Whether a field, as it stands in a line or a cell, was shortened by FitLineToCell.
bool IsCutField(std::string_view field);

// A field as a message quotes it: whole when it is short, else its start and "…", so that the box that tells of a
// damaged field still fits the screen.
std::string QuotedField(std::string_view field);

// Whether a line fetched as a record of a list is the server's refusal, `A|mac|number|N|code|message|`, rather than a
// record whose first cell is "N": a refusal has its two fields, and none after them.
bool IsRefusedRecord(std::string_view fetchedLine);

// Fills the row's first `cellCount` cells from `firstField` on, trimmed; missing fields give empty cells.
void SplitReplyLine(int firstField, int cellCount, std::string_view line, RowBlock& row);
