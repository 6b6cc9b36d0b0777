#pragma once

#include <cstdint>

// The type of a value in a field pack or a field table. The numbers are stored in images and files.
enum class FieldType : std::uint8_t {
    Bytes = 0,
    Char = 1,
    Short = 2,
    Int = 3,
    Float = 17,
    Double = 18,
    Double6 = 19,  // shown with six decimals
    String = 33,
    NumericString = 34,  // a text that sorts as a number
};

constexpr bool IsStringType(FieldType type) {
    return type == FieldType::String || type == FieldType::NumericString;
}

// A field's name with its terminator.
inline constexpr int kFieldNameSize = 32;

// In place of a field's index or offset: the next one in order.
inline constexpr int kAutomatic = -1;
