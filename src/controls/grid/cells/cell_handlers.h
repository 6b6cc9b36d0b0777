// One handler for each type of cell: how it looks, how wide it wants to be, and what a click on it does.
#pragma once

#include <string_view>

#include "controls/grid/grid_cell.h"
#include "winkit/geometry.h"

class CxGridBase;
class CxGridInplaceEdit;
class GridPainter;

// A cell at its place on the screen.
struct GridCellSite {
    int row;
    const GridColumn& column;
    CRect rect;
    std::string_view text;
    // Null when its text was never set, which makes it a plain cell.
    const GridCell* cell;
};

// The plain cell, and the base of the others.
class CxGridTextCell {
public:
    explicit CxGridTextCell(CxGridBase& grid) : m_grid(grid) {}
    virtual ~CxGridTextCell() = default;

    // On the background that the painter has filled.
    virtual void Paint(GridPainter& painter, const GridCellSite& site) const;
    virtual int GetFitWidth(GridPainter& painter, const GridCellSite& site) const;
    virtual void Click(const GridCellSite& site, CPoint point) const;

protected:
    // An estimate for the cells that have a square beside their text.
    int WidthWithSquare(std::size_t textLength) const;

    CxGridBase& m_grid;
};

class CxGridCheckCell : public CxGridTextCell {
public:
    using CxGridTextCell::CxGridTextCell;
    void Paint(GridPainter& painter, const GridCellSite& site) const override;
    int GetFitWidth(GridPainter& painter, const GridCellSite& site) const override;
    void Click(const GridCellSite& site, CPoint point) const override;
};

class CxGridImageCell : public CxGridTextCell {
public:
    using CxGridTextCell::CxGridTextCell;
    void Paint(GridPainter& painter, const GridCellSite& site) const override;
    int GetFitWidth(GridPainter& painter, const GridCellSite& site) const override;
    void Click(const GridCellSite& site, CPoint point) const override;

private:
    CRect ImageRect(const CRect& cell) const;
};

class CxGridEditCell : public CxGridTextCell {
public:
    using CxGridTextCell::CxGridTextCell;
    ~CxGridEditCell() override;
    void Paint(GridPainter& painter, const GridCellSite& site) const override;
    void Click(const GridCellSite& site, CPoint point) const override;

    bool BeginEdit(int row, GridKey key);
    // Ends the open editor, which then reports to the grid.
    void FinishEdit();
    // After that report.
    void EndEdit(int row, GridKey key);
    void FollowEditedCell();

private:
    CxGridInplaceEdit* Editor() const;
    CRect RectOf(int row, GridKey key) const;

    // The editor deletes itself with its window, so only that is remembered.
    HWND m_editorWindow = nullptr;
};

// Looks like a drop-down list, and shows one of the lines of its text. It does not open.
class CxGridDropCell : public CxGridTextCell {
public:
    using CxGridTextCell::CxGridTextCell;
    void Paint(GridPainter& painter, const GridCellSite& site) const override;
    int GetFitWidth(GridPainter& painter, const GridCellSite& site) const override;
    void Click(const GridCellSite&, CPoint) const override {}
};
