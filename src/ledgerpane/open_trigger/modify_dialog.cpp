/*
 * Lets the trader change price and lots of one open-trigger order. OnInitDialog fills the fields
 * from the dialog's own copy of the order, and Confirm writes them back into that copy only after
 * all checks have passed. The dialog then ends with IDOK and the caller takes the result from
 * Order(). The arrow keys move the focus between fields and buttons by a table.
 */
#include "ledgerpane/open_trigger/modify_dialog.h"

#include "bus/calls/host_calls.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "ledgerpane/page/typed_price.h"
#include "resources/ledgerpane_open_trigger_ids.h"

namespace {

// One byte less than the field, for the terminating zero.
constexpr int kMaxTextLength = sizeof OpenTriggerRecord::price - 1;

// One step of the focus: `key` pressed while `from` has it takes it to `to`.
struct FocusMove {
    WPARAM key;
    int from;
    int to;
};
// Enter moves on as in every dialog.
constexpr FocusMove kFocusMoves[] = {
    {VK_UP, IDC_MODIFY_TRIGGER_CANCEL, IDC_MODIFY_TRIGGER_QUANTITY},
    {VK_UP, IDC_MODIFY_TRIGGER_CONFIRM, IDC_MODIFY_TRIGGER_PRICE},
    {VK_DOWN, IDC_MODIFY_TRIGGER_PRICE, IDC_MODIFY_TRIGGER_CONFIRM},
    {VK_DOWN, IDC_MODIFY_TRIGGER_QUANTITY, IDC_MODIFY_TRIGGER_CONFIRM},
    {VK_RIGHT, IDC_MODIFY_TRIGGER_CONFIRM, IDC_MODIFY_TRIGGER_CANCEL},
    {VK_LEFT, IDC_MODIFY_TRIGGER_CANCEL, IDC_MODIFY_TRIGGER_CONFIRM},
};

}  // namespace

CModifyOpenTriggerDlg::CModifyOpenTriggerDlg(const OpenTriggerRecord& order, CWnd* parent)
    : ActionDialog(IDD_MODIFY_OPEN_TRIGGER, parent), m_order(order) {}

bool CModifyOpenTriggerDlg::OnInitDialog() {
    ActionDialog::OnInitDialog();
    AddLabels({IDC_MODIFY_TRIGGER_DESCRIPTION, IDC_MODIFY_TRIGGER_PRICE_LABEL, IDC_MODIFY_TRIGGER_QUANTITY_LABEL});
    BindControl(IDC_MODIFY_TRIGGER_PRICE, m_price);
    BindControl(IDC_MODIFY_TRIGGER_QUANTITY, m_quantity);
    AddButton(IDC_MODIFY_TRIGGER_CONFIRM, [this] { Confirm(); });
    AddCancelButton(IDC_MODIFY_TRIGGER_CANCEL);

    // The codes and the status are shown as the record holds them, not translated as in the grid.
    const OrderTerms terms = m_order.Terms();
    SetDlgItemText(IDC_MODIFY_TRIGGER_DESCRIPTION,
                   Format("开盘触发单号：%s,%s,%s,%s,%s,%s", FieldText(m_order.number), terms.contract, terms.buySell,
                          terms.openClose, terms.hedge, FieldText(m_order.status)));
    // The contract's price tick decides how many decimals the price may have; lots have none.
    m_price.SetDecimals(TickDecimals(GetPriceTick(terms.contract)));
    m_price.LimitText(kMaxTextLength);
    m_price.SetWindowText(terms.price);
    m_quantity.SetDecimals(0);
    m_quantity.LimitText(kMaxTextLength);
    m_quantity.SetWindowText(terms.quantity);
    return true;
}

bool CModifyOpenTriggerDlg::PreTranslateMessage(MSG& message) {
    // Messages other than a key press give 0, which no entry of the table has.
    const WPARAM key = message.message == WM_KEYDOWN ? message.wParam : 0;
    for (const FocusMove& move : kFocusMoves) {
        if (key != move.key || !GetDlgItem(move.from).HasFocus()) continue;
        GotoDlgCtrl(GetDlgItem(move.to));
        // The key is used up here, so the control that had the focus does not act on it as well.
        // Arrow keys without an entry, such as left in the price field, go on to the base class.
        return true;
    }
    return ActionDialog::PreTranslateMessage(message);
}

void CModifyOpenTriggerDlg::Confirm() {
    const std::string price = TypedText(m_price), quantity = TypedText(m_quantity);
    // It would go out as a market order, which the trader asks for with price 0.
    if (price.empty()) return Refuse("价格不能为空!", m_price);
    if (!IsTypedPriceOnTick(FieldText(m_order.contract), price))
        return Refuse("您输入的价格不符合最小变动价位!", m_price);
    // Lots that cannot be read count as 0, so an empty field and a typed 0 are refused alike.
    if (ReadTypedLots(quantity).value_or(0) <= 0) return Refuse("手数不能为空或零!", m_quantity);
    // Nothing has touched m_order until here, so a refused or cancelled entry leaves it as it was
    // passed in.
    m_order.SetPriceAndQuantity(price, quantity);
    EndDialog(IDOK);
}

void CModifyOpenTriggerDlg::Refuse(std::string_view reason, const WindowRef& field) {
    ShowVXMessageBox("提示", reason);
    // After the message box, since that takes the focus while it is open. The dialog stays open
    // for another try.
    GotoDlgCtrl(field);
}
