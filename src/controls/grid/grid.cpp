/*
 * Turns mouse, wheel and key input into selection, scrolling, column changes and menu commands.
 * The mouse handling is a small state machine in view.mouseMode: Hover sets Idle or OverBorder, a
 * press chooses between resizing, a pressed header and a click, moves feed the running action, and
 * the release carries it out. EndMouseAction is the common way back to Idle, for a release as for
 * a lost capture. Clicks, drags and double clicks on cells meet in ClickAt, which moves the cursor
 * or changes the selection.
 */
#include "controls/grid/grid.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMenuCapacity = 32;

// Shift wins when both keys are down.
GridModifier ModifierOf(UINT keys) {
    if (keys & MK_SHIFT) return GridModifier::Shift;
    return keys & MK_CONTROL ? GridModifier::Control : GridModifier::None;
}

void ShowPointerFor(GridMouseMode mode) {
    const bool sizing = mode == GridMouseMode::OverBorder || mode == GridMouseMode::Resizing;
    SetCursor(LoadCursorA(nullptr, sizing ? IDC_SIZEWE : IDC_ARROW));
}

}  // namespace

bool CxGrid::OnCreate() {
    // Pop-ups belong to the top-level window, so those of an earlier window of this grid may still be there.
    m_menu.DestroyWindow();
    m_hoverTip.DestroyWindow();
    return CxGridBase::OnCreate() && m_dragWindow.Create({}, this, 0, WS_CHILD) &&
           m_menu.Create(GetDlgCtrlID(), kMenuCapacity, this);
}

bool CxGrid::AppendMenuItem(std::string_view text, UINT id, MenuItemKind kind) {
    return m_menu.AppendItem(text, id, kind);
}

bool CxGrid::InsertMenuItem(int position, std::string_view text, UINT id, MenuItemKind kind) {
    return m_menu.InsertItem(position, text, id, kind);
}

bool CxGrid::CreateHoverTip(std::string_view text, UINT delayMs) {
    return m_hoverTip.CreateTip(this, text, delayMs);
}

bool CxGrid::CreateHoverTipLines(const std::vector<std::string>& lines, UINT delayMs) {
    return m_hoverTip.CreateTipLines(this, lines, delayMs);
}

bool CxGrid::PreTranslateMessage(MSG& message) {
    m_hoverTip.RelayEvent(message);
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) m_titleTip.Hide();
    return CxGridBase::PreTranslateMessage(message);
}

LRESULT CxGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A plain dialog would move the focus with the arrow keys.
    return message == WM_GETDLGCODE ? DLGC_WANTARROWS : CxGridBase::WindowProc(message, wParam, lParam);
}

bool CxGrid::OnCommand(UINT id, UINT code, HWND control) {
    ParentWindow().SendMessage(WM_COMMAND, MAKEWPARAM(id, code), control);
    return true;
}

void CxGrid::OnLButtonDown(UINT keys, CPoint point) {
    SetFocus();
    // With the capture, moves and the release arrive here even when the pointer has left the
    // window; OnLButtonUp relies on it.
    SetCapture();
    GridView& view = m_settings.view;
    view.buttonDown = TRUE;
    view.pressPoint = view.lastPoint = point;
    // OverBorder comes from an earlier Hover, which has checked that resizing is allowed. The
    // point is tested again because the press may be elsewhere than the last move.
    if (view.mouseMode == GridMouseMode::OverBorder && BorderColumnFromPoint(point) >= 0) {
        BeginResize(point);
    } else if (HeaderColumnFromPoint(point) >= 0) {
        view.mouseMode = GridMouseMode::HeaderPressed;
        Repaint(GetHeaderRect());
    } else {
        view.mouseMode = GridMouseMode::Idle;
        ClickAt(point, ModifierOf(keys));
    }
    ShowPointerFor(view.mouseMode);
}

void CxGrid::OnMouseMove(UINT keys, CPoint point) {
    const GridView& view = m_settings.view;
    switch (view.mouseMode) {
        case GridMouseMode::HeaderPressed:
        case GridMouseMode::DraggingColumn: TrackColumnDrag(point); break;
        case GridMouseMode::Resizing: TrackResize(point); break;
        default: view.buttonDown ? DragSelection(keys, point) : Hover(point);
    }
    ShowPointerFor(view.mouseMode);
}

void CxGrid::DragSelection(UINT keys, CPoint point) {
    // A drag sends many moves, and with Control each would toggle the row under the pointer again.
    if (keys & MK_CONTROL) return;
    // The scroll message is sent, not posted, so ClickAt below already finds the row that has
    // scrolled under the pointer.
    if (point.y < GetTitleRowHeight()) SendMessage(WM_VSCROLL, SB_LINEUP);
    if (point.y > GetClientRect().bottom) SendMessage(WM_VSCROLL, SB_LINEDOWN);
    ClickAt(point, GridModifier::Shift);
}

void CxGrid::Hover(CPoint point) {
    const bool overBorder = m_settings.boolAllowColumnResize && BorderColumnFromPoint(point) >= 0;
    m_settings.view.mouseMode = overBorder ? GridMouseMode::OverBorder : GridMouseMode::Idle;

    const int line = LineFromY(point), column = ColumnFromX(point);
    if (!m_settings.titleTips || line < 0 || column < 0) return;
    const int row = LineToRow(line), key = GetColumnKey(column);
    const CxGridCellManager& cells = GetCellManager();
    // The tip shows the cell's text in clear, so password cells get none.
    const bool secret = cells.GetCellType(row, key) == GridCellType::Edit && (GetCellValue(row, key) & ES_PASSWORD);
    if (secret || cells.GetEditWindow(row, key)) return;
    m_titleTip.Show(*this, cells.GetCellRect(line, column), PeekCellText(row, key), m_settings.lfText,
                    GetTipTextColor(), GetTipBackColor());
}

void CxGrid::OnLButtonUp(UINT, CPoint point) {
    if (!HasCapture()) return;
    // The mode is read first because EndMouseAction sets it to Idle. That in turn comes before
    // ReleaseCapture, which calls OnCaptureChanged at once: the second EndMouseAction then finds
    // nothing to end. pressPoint survives both, so PressedColumn still works below.
    const GridMouseMode mode = m_settings.view.mouseMode;
    EndMouseAction();
    ReleaseCapture();
    if (mode == GridMouseMode::DraggingColumn) DropColumn(point);
    if (mode == GridMouseMode::Resizing) FinishResize(point);
    if (mode == GridMouseMode::HeaderPressed && m_settings.boolColumnSort &&
        HeaderColumnFromPoint(point) == PressedColumn()) {
        SortToggle(PressedColumn());
    }
}

void CxGrid::OnCaptureChanged(HWND next) {
    if (next != m_hWnd) EndMouseAction();
}

void CxGrid::EndMouseAction() {
    GridView& view = m_settings.view;
    view.buttonDown = FALSE;
    const GridMouseMode mode = std::exchange(view.mouseMode, GridMouseMode::Idle);
    if (mode == GridMouseMode::DraggingColumn) m_dragWindow.ShowWindow(SW_HIDE);
    // Takes away the drag bar and the pressed look.
    if (mode != GridMouseMode::Idle) RepaintAll();
    ShowPointerFor(GridMouseMode::Idle);
}

void CxGrid::OnLButtonDblClk(UINT, CPoint point) {
    const int border = BorderColumnFromPoint(point);
    // Fixed columns keep their width here. A border of -1, for none, fails the test too, as the
    // fixed count is not negative.
    if (border >= m_settings.iFixedColumns && m_settings.boolAllowColumnResize) {
        ResizeColumn(border, GetCellManager().GetColumnFitWidth(border));
        return;
    }
    if (LineFromY(point) < 0 || ColumnFromX(point) < 0) return;
    // Moves the cursor before the command is posted, so the owner finds it on the double-clicked
    // cell.
    ClickAt(point);
    PostGridCommand(kGridDoubleClicked);
}

void CxGrid::ClickAt(CPoint point, GridModifier modifier) {
    const int line = LineFromY(point);
    if (line < 0) return;
    const int row = LineToRow(line), column = ColumnFromX(point);
    if (modifier == GridModifier::None) {
        // An open editor belongs to the old cursor cell, so it is finished before the cursor
        // moves.
        GetCellManager().FinishEdit();
        SetCursorCell(row, column);
        GetCellManager().ClickCell(line, column, point);
    } else if (m_settings.boolSelectionBar) {
        modifier == GridModifier::Shift ? ExtendSelectionTo(row, column) : ToggleSelection(row);
    }
}

void CxGrid::ExtendSelectionTo(int row, int column) {
    const int cursor = GetCursorRow();
    if (cursor < 0) return SetCursorCell(row, column);
    // The range may run upwards: with the cursor on row 7, a click on row 3 marks 3 to 7.
    MarkRange(std::min(cursor, row), std::max(cursor, row));
}

void CxGrid::ToggleSelection(int row) {
    GridView& view = m_settings.view;
    const bool select = !IsRowSelected(row);
    SetRowSelected(row, select);
    if (select) {
        // The two bounds enclose the selection but may have gaps: with row 4 selected, adding 7
        // gives 4 to 7, though 5 and 6 stay unselected. A first row of -1 means nothing was
        // selected.
        view.firstSelectedRow = view.firstSelectedRow < 0 ? row : std::min(view.firstSelectedRow, row);
        view.lastSelectedRow = std::max(view.lastSelectedRow, row);
        return;
    }
    // The cursor stays on a selected row, or goes with the last one.
    TightenRange();
    if (view.cursorRow >= 0 && !IsRowSelected(view.cursorRow)) {
        // With rows 2, 5 and 8 selected, taking away 8 under the cursor moves it to 5, the new
        // last row; taking away 5 instead moves it to 2, the first.
        view.cursorRow = view.cursorRow > view.lastSelectedRow ? view.lastSelectedRow : view.firstSelectedRow;
    }
}

void CxGrid::OnRButtonDown(UINT, CPoint point) {
    SetFocus();
    if (m_menu.GetItemCount() == 0) return;
    m_menuPoint = ClientToScreen(point);
    m_menu.Popup(m_menuPoint.x, m_menuPoint.y);
}

void CxGrid::OnMouseWheel(UINT keys, int delta, CPoint screenPoint) {
    if (delta == 0) return CxGridBase::OnMouseWheel(keys, delta, screenPoint);
    // A part of a notch counts as a full line: a delta of 120 scrolls one line, 240 two and 150
    // also two.
    for (int rest = std::abs(delta); rest > 0; rest -= WHEEL_DELTA) {
        SendMessage(WM_VSCROLL, delta > 0 ? SB_LINEUP : SB_LINEDOWN);
    }
}

void CxGrid::OnKeyDown(UINT key) {
    if (key != VK_DOWN && key != VK_UP) return CxGridBase::OnKeyDown(key);
    // Without a cursor the row is -1, so Down goes to row 0, while Up gives -2 and does nothing.
    const int row = GetCursorRow() + (key == VK_DOWN ? 1 : -1);
    if (!HasRow(row)) return;
    SelectRow(row);
    ScrollRowIntoView(row);
}
