// A grid's whole look, layout and view in one record. It crosses into Gridtailor as it is, so its bytes are fixed.
#pragma once

#include <windows.h>

#include <climits>
#include <cstddef>
#include <span>

inline constexpr int kMaxGridColumns = 64;
// The bytes of a cell's text, with its terminator.
inline constexpr int kMaxGridCellSize = 1024;
inline constexpr int kMaxGridColumnWidth = SHRT_MAX;

// In place of a column's or a cell's own colour: the grid's.
inline constexpr COLORREF kGridColor = INT_MAX;

enum class GridAlign { Left, Right };
// Both hold text; a numeric column sorts by value.
enum class GridColumnType { Text = 33, Numeric = 34 };
enum class GridCursorType { Bar, Frame };
enum class SortDirection { Descending = -1, None = 0, Ascending = 1 };
enum class GridMouseMode { Idle, OverBorder, Resizing, HeaderPressed, DraggingColumn };

struct GridColumn {
    COLORREF titleBack = kGridColor;
    COLORREF titleText = kGridColor;
    int width = 0;
    GridAlign align = GridAlign::Left;
    // What cells are addressed by; it stays with the column when the trader moves it.
    int key = 0;
    BOOL hidden = FALSE;
    char title[32] = {};
    int size = 0;
    GridColumnType type = GridColumnType::Text;
    // The decimals that count when sorting.
    int decimals = 0;

    int ShownWidth() const { return hidden ? 0 : width; }
};

// What changes as the trader works. Of all this, only the sort order is saved. -1 stands for no row or key.
struct GridView {
    // Bounds the selected rows; each row has a flag of its own.
    int firstSelectedRow = -1;
    int lastSelectedRow = -1;
    int cursorRow = -1;
    int cursorKey = -1;
    // How many rows are scrolled out of view.
    int topRow = 0;
    int firstScrolledColumn = 0;
    int scrollBars = 0;
    // In pixels.
    int verticalMaximum = 0;
    int horizontalMaximum = 0;
    BOOL buttonDown = FALSE;
    int reserved = 0;
    GridMouseMode mouseMode = GridMouseMode::Idle;
    POINT pressPoint = {};
    POINT lastPoint = {};
    // A key, despite its name in the file.
    int iSortColIndex = -1;
    SortDirection iSortDirection = SortDirection::None;
};

inline constexpr int kHorizontalGridBar = 1;
inline constexpr int kVerticalGridBar = 2;

inline constexpr LOGFONTA kDefaultGridFont = {
    .lfHeight = 14, .lfWeight = FW_NORMAL, .lfPitchAndFamily = FF_SWISS, .lfFaceName = "宋体"};

// The members are named as their keys in the layout files; docs/grid-layouts.md explains them.
struct GridSettings {
    GridView view;

    int iResizeCaptureRange = 2;
    COLORREF crBack = 0xFFFFFF;
    int iTitleRowHeight = 20;
    COLORREF crTitleBack = 0xF5F3F0;
    COLORREF crTitleText = 0x404040;
    LOGFONTA lfTitleText = kDefaultGridFont;
    int iTextRowHeight = 18;
    BOOL iOEBackFlag = TRUE;
    COLORREF crTextBack = 0xE0FFFF;
    COLORREF crEvenTextBack = 0xE0FFE0;
    COLORREF crText = 0;
    LOGFONTA lfText = kDefaultGridFont;
    COLORREF crFocusText = 0xFFFFFF;
    COLORREF crFocusBack = 0xFF0000;
    COLORREF crLightLine = 0xFFFFFF;
    COLORREF crDarkLine = 0x606060;
    COLORREF crGridLine = 0xC0C0C0;
    COLORREF crFixedLine = 0x404040;
    BOOL boolDrawVLine = TRUE;
    BOOL boolDrawHLine = TRUE;
    BOOL boolAllowColumnResize = TRUE;
    BOOL boolColumnSort = TRUE;
    BOOL boolCursorBar = TRUE;
    GridCursorType iCursorType = GridCursorType::Bar;
    BOOL boolSelectionBar = FALSE;
    int iFixedColumns = 0;
    int iMaxColumns = 0;
    int iColoumnCount = 0;

    // Not in the files.
    int fixedRows = 0;
    BOOL titleTips = TRUE;
    COLORREF tipText = 0;
    COLORREF tipBack = 0xE0FFFF;

    GridColumn columns[kMaxGridColumns];

    // Those in use, from left to right.
    std::span<GridColumn> Columns() { return std::span(columns).first(iColoumnCount); }
    std::span<const GridColumn> Columns() const { return std::span(columns).first(iColoumnCount); }
};

static_assert(sizeof(GridColumn) == 68 && offsetof(GridColumn, key) == 16 && offsetof(GridColumn, size) == 56);
static_assert(sizeof(GridView) == 72 && offsetof(GridView, mouseMode) == 44 && offsetof(GridView, iSortColIndex) == 64);
static_assert(offsetof(GridSettings, lfTitleText) == 92 && offsetof(GridSettings, lfText) == 172);
static_assert(offsetof(GridSettings, boolDrawVLine) == 256 && offsetof(GridSettings, fixedRows) == 296);
static_assert(offsetof(GridSettings, columns) == 312 && sizeof(GridSettings) == 4664);

// Brings a record from outside within bounds: counts, sizes, widths and names. Columns that repeat a key are dropped.
void ClampGridSettings(GridSettings& settings);

// Whether the two would be saved alike.
bool IsSameGridLayout(const GridSettings& first, const GridSettings& second);
