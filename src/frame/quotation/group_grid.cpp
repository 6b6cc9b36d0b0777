/*
 * Fills and repaints the rows of a quotation grid and turns mouse, menu and Enter input into calls
 * on the library or on the derived class. FillGroupRows lists the contracts without prices and
 * posts one message per row, and LoadQuote later looks up each quote. Live quotes enter through
 * OnContractChanged; both ways end in UpdateRow, which derived classes feed with texts and
 * colours. m_drag is shared by the mouse handlers and UpdateRow: once a drag shows its band, rows
 * are not painted until EndDrag reloads them. CreateGrid has to run before anything else touches
 * the rows.
 */
#include "frame/quotation/group_grid.h"

#include <cstdlib>

#include "bus/calls/frame_calls.h"
#include "bus/contracts/combination_code.h"
#include "bus/quotation/contract_groups.h"
#include "bus/quotation/quotes.h"
#include "bus/text.h"
#include "winkit/dc.h"

namespace {

// Posted by the grid to itself, so that a long group is listed before its quotes are looked up. wParam: the row.
constexpr UINT kLoadQuoteMessage = 1124;

// The pointer has to move further than this: after a press at y 100, y 104 is still a click and y
// 105 starts a drag.
constexpr int kDragThreshold = 4;
constexpr int kBandHeight = 4;

}  // namespace

GroupGrid::~GroupGrid() {
    // The listener lists were given this raw pointer, so it has to leave them before the grid is
    // gone.
    RemoveCurrentContractListener(this);
    RemoveSelectedGroupListener(this);
    RemoveContractQuotationListener(this);
}

void GroupGrid::CreateGrid(CWnd* parent) {
    SetFixedRows(kFirstGroupRow);
    if (!Create({}, parent, m_kind.controlId, m_kind.gridName)) return;
    OfferOrders();
    AppendMenuItem("删除选中合约", m_kind.deleteCommand);
    AppendMenuItem("设置显示合约", m_kind.chooseCommand);

    // The current row must exist before its font is set and before a listener call can write to
    // it.
    SetRowTexts(InsertRow(0), UnquotedTextsOf(""));
    EmphasizeCurrentRow();
    AddContractQuotationListener(this);
    AddCurrentContractListener(this);
    AddSelectedGroupListener(this);
    RestoreSelectedGroups();
    if (const GroupSetRecord* const groups = GetContractGroupSet(Type())) FillGroupRows(*groups);
}

// Rows are reused from the top, added where missing and cut from the bottom. With 8 rows and a
// group of 5 contracts, rows 1 to 5 are overwritten, `row` ends at 6, and rows 7 and 6 are
// deleted. Without a selected group the rows stay as they are.
void GroupGrid::FillGroupRows(const GroupSetRecord& groups) {
    const GroupRecord* const group = groups.Selected();
    if (!group) return;
    const int rememberedTop = group->firstShown;  // deleting rows may scroll, which overwrites it

    int row = kFirstGroupRow;
    for (const GroupContract& entry : group->Contracts()) {
        if (!HasRow(row)) InsertRow(0);
        SetRowTexts(row, UnquotedTextsOf(FieldText(entry.contract)));
        // The message carries a row number and no contract. The row may be gone or refilled when
        // it arrives, so LoadQuote checks again.
        PostMessage(kLoadQuoteMessage, row++);
    }
    while (GetRowCount() > row) DeleteRow(GetRowCount() - 1);
    if (Type() == GroupType::Futures) SetTopRow(rememberedTop);
    // Needed even if the top row's number is unchanged, because another contract may now stand
    // there.
    FollowTopRow();
}

void GroupGrid::FollowTopRow() {
    if (GetSelectContractGroupType() != Type()) return;  // the position would go to the other grid's group
    std::string ignored;
    SetFirstContractInSelectContractGroup(GetTopRow(), ignored);
    // Rows that scroll into view received no quotes while they were hidden, so they are looked up
    // once here.
    LoadShownQuotes();
}

// The font is set cell by cell for the configured columns, so this has to run again after the
// settings change.
void GroupGrid::EmphasizeCurrentRow() {
    LOGFONTA bold = GetSettings().lfText;
    bold.lfWeight = FW_BOLD;
    for (const GridColumn& column : GetSettings().Columns()) SetCellFont(kCurrentRow, column.key, bold);
}

void GroupGrid::ShowAsCurrent(std::string_view contract) {
    if (ContractOf(kCurrentRow) != contract) SetRowTexts(kCurrentRow, UnquotedTextsOf(contract));
}

// The current row follows every change, whoever made it.
int GroupGrid::OnContractQuotation(bool isCombination, std::string_view, std::string_view contract, ContractReport) {
    // A contract of the other kind empties the row: the futures grid shows no current contract
    // while a combination is current.
    ShowAsCurrent(IsOwnKind(isCombination) ? contract : "");
    return 1;
}

int GroupGrid::OnContractChanged(QuoteSource source, const QuoteRecord& quote) {
    const std::string_view contract = FieldText(quote.contract);
    if (!IsOwnKind(IsCombinationCode(contract))) return 1;
    const QuoteTexts texts = TextsOf(quote);
    if (source == QuoteSource::CurrentContract) UpdateRow(kCurrentRow, texts);
    // Matching goes by contract and covers row 0, since the current contract may also be listed in
    // the group.
    for (int row = 0; row < GetRowCount(); ++row) {
        if (ContractOf(row) == contract) UpdateRow(row, texts);
    }
    return 1;
}

void GroupGrid::SetRowTexts(int row, const QuoteTexts& texts) {
    for (int key = 0; key < std::ssize(texts); ++key) {
        SetCellText(row, key, texts[key].text);
        SetCellColors(row, key, texts[key].color);
    }
}

// A missing cell counts as different, and so does a changed colour under the same text.
bool GroupGrid::ShowsAlready(int row, const QuoteTexts& texts) const {
    for (int key = 0; key < std::ssize(texts); ++key) {
        const GridCell* const cell = FindCell(row, key);
        if (!cell || cell->textColor != texts[key].color || PeekCellText(row, key) != texts[key].text) return false;
    }
    return true;
}

// Painting would spoil the band of a drag. The current contract's quotes arrive twice, and are painted once.
void GroupGrid::UpdateRow(int row, const QuoteTexts& texts) {
    // Quotes dropped here are fetched again by EndDrag. A mere press has no bandY yet and holds
    // nothing up.
    if ((m_drag && m_drag->bandY) || ShowsAlready(row, texts)) return;
    UpdateRowNow(row, [&] { SetRowTexts(row, texts); });
}

// The library's group may have changed since the row was filled; its event is then still to come.
void GroupGrid::LoadQuote(int row) {
    if (!HasRow(row)) return;
    const GroupRecord* const group = GetSelectContractGroup(Type());
    // Row 3 is position 2 in the group. Row 0 would give -1, but the branch for the current row
    // takes it first.
    const int position = row - kFirstGroupRow;
    GroupContract entry;
    if (row == kCurrentRow) {
        const CurrentContract current = GetCurrentContract();
        entry = MakeGroupContract(current.exchange, current.contract);
    } else if (group && position < group->count) {
        entry = group->Contracts()[position];
    }

    // If the library already has another contract at this position, the row keeps its own name and
    // loses its prices, so it never shows one contract with the quote of another.
    if (FieldText(entry.contract) != ContractOf(row)) {
        SetRowTexts(row, UnquotedTextsOf(ContractOf(row)));
    } else if (const auto quote = GetQuotation(FieldText(entry.exchange), FieldText(entry.contract))) {
        UpdateRow(row, TextsOf(*quote));
    }
}

void GroupGrid::LoadShownQuotes() {
    for (int line = 0; line < GetVisibleLineCount(); ++line) LoadQuote(LineToRow(line));
}

QuotedRow GroupGrid::ReadRow(int row) const {
    // The placeholder for a missing price becomes an empty string, which the order code can test
    // for.
    const auto price = [&](int key) { return PeekCellText(row, key) == kNoValue ? "" : GetCellText(row, key); };
    const auto& keys = m_kind.keys;
    return {.contract = std::string(TrimText(ContractOf(row))),
            .last = price(keys.last),
            .bid = price(keys.bid),
            .ask = price(keys.ask),
            .upperLimit = price(keys.upperLimit),
            .lowerLimit = price(keys.lowerLimit)};
}

std::optional<QuotedRow> GroupGrid::ReadCursorRow() {
    const int row = GetCursorRow();
    if (!HasRow(row)) return std::nullopt;
    if (RowToLine(row) < 0) LoadQuote(row);  // out of view it gets no quotes, and its prices may be hours old
    return ReadRow(row);
}

LRESULT GroupGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kLoadQuoteMessage) return CxConfigGrid::WindowProc(message, wParam, lParam);
    LoadQuote(static_cast<int>(wParam));
    return 1;
}

bool GroupGrid::PreTranslateMessage(MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return CxConfigGrid::PreTranslateMessage(message);
    const std::optional<QuotedRow> row = ReadCursorRow();
    if (row && !row->contract.empty()) OnRowEntered(*row, RowToLine(GetCursorRow()) >= 0);
    // Enter is swallowed even when there is no contract to hand on.
    return true;
}

bool GroupGrid::OnCommand(UINT id, UINT code, HWND control) {
    if (IsFromOwnMenu(code, control) && id == m_kind.deleteCommand) {
        DeleteCursorContract();
    } else if (IsFromOwnMenu(code, control) && id == m_kind.chooseCommand) {
        SelectMenuItem(kOptionalContract);
    } else {
        return CxConfigGrid::OnCommand(id, code, control);
    }
    return true;
}

void GroupGrid::DeleteCursorContract() {
    if (!HasRow(GetCursorRow())) return;
    const int position = GetCursorRow() - kFirstGroupRow;
    std::string error;
    // The rows are not touched here; the group view refills them when the library reports the
    // deletion.
    if (!DeleteContractInGroup(Type(), "", position, position, error)) SetHintText(HintType::Warning, error);
}

void GroupGrid::OnLButtonDblClk(UINT keys, CPoint point) {
    int row = -1, key = -1;
    if (CellFromScreenPoint(ClientToScreen(point), row, key) && !OnRowDoubleClicked(ReadRow(row), key)) return;
    CxConfigGrid::OnLButtonDblClk(keys, point);
}

// -1 unless one of the group's rows is there.
int GroupGrid::GroupRowAt(CPoint point) const {
    const int line = LineFromY(point);
    return line >= kFirstGroupRow ? LineToRow(line) : -1;
}

void GroupGrid::OnLButtonDown(UINT keys, CPoint point) {
    CxConfigGrid::OnLButtonDown(keys, point);
    // Recorded after the base class has handled the press, because a capture change during that
    // would run EndDrag and clear it.
    if (const int row = GroupRowAt(point); row >= 0) m_drag = RowDrag{row, point.y};
}

void GroupGrid::OnRButtonDown(UINT keys, CPoint point) {
    const int line = LineFromY(point), column = ColumnFromX(point);
    const int row = line >= 0 && column >= 0 ? LineToRow(line) : -1;
    // A click on a row that is already selected leaves the cursor and the selection alone.
    if (row >= 0 && row < GetRowCount() && !IsRowSelected(row)) SetCursorCell(row, column);
    CxConfigGrid::OnRButtonDown(keys, point);
}

// Inverting the same band twice restores the pixels, so one call draws it and the next with the
// same y removes it.
void GroupGrid::InvertBand(int y) {
    CClientDC(*this).DrawDragRect({0, y, GetClientRect().right, y + kBandHeight}, kBandHeight / 2);
}

void GroupGrid::OnMouseMove(UINT keys, CPoint point) {
    const bool dragging = m_drag && (m_drag->bandY || std::abs(point.y - m_drag->pressY) > kDragThreshold);
    // The old band goes before the base class can scroll, which would carry its pixels elsewhere.
    if (dragging && m_drag->bandY) InvertBand(*m_drag->bandY);
    CxConfigGrid::OnMouseMove(keys, point);
    // The base handler may have ended the drag through a capture change, so m_drag is tested
    // again.
    if (!dragging || !m_drag) return;
    // Pending painting has to be finished before the band is drawn, or it would wipe the band and
    // the next inversion would leave a stray one.
    UpdateWindow();  // beyond its edge the grid scrolls
    InvertBand(point.y);
    m_drag->bandY = point.y;
}

void GroupGrid::OnLButtonUp(UINT keys, CPoint point) {
    // Read before EndDrag clears m_drag. A press that never became a drag gives -1 and sends no
    // drop.
    const int source = m_drag && m_drag->bandY ? m_drag->row : -1;
    const int target = GroupRowAt(point);
    EndDrag();
    CxConfigGrid::OnLButtonUp(keys, point);
    if (source >= 0 && target >= 0 && target != source) SendGridNotify(GridCellType::Text, target, source, kRowDropped);
}

void GroupGrid::OnCaptureChanged(HWND next) {
    if (next != m_hWnd) EndDrag();
    CxConfigGrid::OnCaptureChanged(next);
}

// The rows have missed their quotes meanwhile.
void GroupGrid::EndDrag() {
    // m_drag is cleared first, since UpdateRow would otherwise refuse the reload below. A second
    // call, as from a later capture change, finds nothing and returns.
    const std::optional<RowDrag> drag = std::exchange(m_drag, std::nullopt);
    if (!drag || !drag->bandY) return;
    RepaintAll();
    LoadShownQuotes();
}
