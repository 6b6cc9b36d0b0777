#pragma once

#include <concepts>
#include <type_traits>

#include "controls/grid/grid_settings.h"

// A column's key, given as a page's own enum or as a number. Unlike its index, it stays when the column is moved.
class GridKey {
public:
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    constexpr GridKey(T key) : m_key(static_cast<int>(key)) {}
    constexpr int Value() const { return m_key; }
    friend constexpr bool operator==(GridKey, GridKey) = default;

private:
    int m_key;
};

enum class GridCellType { None = -1, Text, CheckBox, Image, Edit, DropDown };

// What a cell has besides its text. It exists once the text has been set.
struct GridCell {
    int key = 0;
    GridCellType type = GridCellType::Text;
    COLORREF backColor = kGridColor;
    COLORREF textColor = kGridColor;
    // Without a height: the grid's.
    LOGFONTA font = {};
    // A check box's tick, an image's number, an edit cell's ES_ styles.
    int value = 0;
    // Whether an edit cell is being edited; the line that a drop-down cell shows.
    int extra = 0;
};

// A row and a column index; -1 for none.
struct GridPosition {
    int row = -1;
    int column = -1;
};

// Both ends are part of it. Without a selection the rows are -1.
struct GridRange {
    int firstRow = -1;
    int firstColumn = 0;
    int lastRow = -1;
    int lastColumn = -1;
};
