#pragma once

// The gateway's own reading and writing of "|"-separated lines.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gateway {

using Fields = std::vector<std::string>;

// A text after the last separator is no field.
Fields Split(std::string_view line, char separator = '|');
std::string Join(const Fields& fields);
Fields operator+(Fields left, const Fields& right);
Fields DropFirst(const Fields& fields, std::size_t count);

// The first N fields, for a structured binding that names them; missing ones are empty.
template <std::size_t N>
std::array<std::string, N> Take(const Fields& fields) {
    std::array<std::string, N> taken;
    for (std::size_t i = 0; i < N && i < fields.size(); ++i) taken[i] = fields[i];
    return taken;
}

// Thrown wherever a request cannot be carried out, before it has changed anything.
struct Refusal {
    std::string message;
    std::string code = "-1";
};

// An empty text is 0; anything else that is not wholly a number is refused.
int ToInt(const std::string& text);
double ToNumber(const std::string& text);
std::string Decimal(double value, int decimals = 2);

struct CellText {
    CellText(std::string value) : text(std::move(value)) {}
    CellText(const char* value) : text(value) {}
    CellText(int value) : text(std::to_string(value)) {}
    CellText(bool value) : text(value ? "1" : "0") {}
    CellText(double amount) : text(Decimal(amount)) {}

    std::string text;
};

template <class Cell>
std::string& At(Fields& row, Cell cell, int offset = 0) {
    return row.at(static_cast<int>(cell) + offset);
}

template <class Cell>
Fields MakeRow(int cellCount, std::initializer_list<std::pair<Cell, CellText>> cells) {
    Fields row(cellCount);
    for (const auto& [cell, value] : cells) At(row, cell) = value.text;
    return row;
}

}  // namespace gateway
