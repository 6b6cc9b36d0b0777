#include "ledgerpane/pre_orders/pre_order_dialogs.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/contracts/prices.h"
#include "bus/wire_line.h"
#include "ledgerpane/page/reply_kind.h"
#include "requests/pre_orders.h"
#include "resources/ledgerpane_pre_orders_ids.h"
#include "winkit/app.h"

namespace {

// Runs on the connection's thread, which waits for the answer: the box must not get lost behind the main window.
bool WINAPI AskToGoOn(int index, const char*, const char* statusLine) {
    if (GetLineField(statusLine, kStatusField) != "N") return true;
    const std::string question = Format("发送第%d笔预埋单时返回错误：%s\n是否继续发送后续的预埋单？", index + 1,
                                        GetLineField(statusLine, kMessageField));
    return AppMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL) == IDYES;
}

PreOrderToSend ToSend(const PreOrderItem& item) {
    return {item.number, item.order.price, item.order.quantity};
}

bool SendSeveral(std::span<const PreOrderItem> items, std::string& error) {
    std::vector<PreOrderToSend> preOrders;
    for (const PreOrderItem& item : items) {
        const std::string hint = LeftOutHint(item);
        hint.empty() ? preOrders.push_back(ToSend(item)) : SetHintText(HintType::Warning, hint);
    }
    return preOrders.empty() || SendAllPreOrders(ReplyTo(ReplyKind::SendPreOrders), preOrders, AskToGoOn, error);
}

}  // namespace

void PreOrderDialog::BindFields(int priceId, int quantityId, const COrderParams& order) {
    BindControl(priceId, m_price);
    BindControl(quantityId, m_quantity);
    m_price.SetDecimals(TickDecimals(GetPriceTick(order.contract)));
    m_price.SetWindowText(order.price);
    m_quantity.SetWindowText(order.quantity);
}

bool PreOrderDialog::ReadFields(COrderParams& order, Check check) {
    order.price = TypedText(m_price);
    order.quantity = TypedText(m_quantity);
    const std::optional<PreOrderFault> fault = check(order);
    if (!fault) return true;
    AppMessageBox(fault->text);
    GotoDlgCtrl(fault->field == PreOrderFault::Field::Price ? m_price : m_quantity);
    return false;
}

CSendPreOrderDlg::CSendPreOrderDlg(std::vector<PreOrderItem> selection, CWnd* parent)
    : PreOrderDialog(IDD_SEND_PRE_ORDER, parent), m_selection(std::move(selection)), m_single(m_selection.size() == 1) {
    if (!m_single)
        std::erase_if(m_selection, [](const PreOrderItem& item) { return ToInt64(item.order.quantity) <= 0; });
}

void CSendPreOrderDlg::Run() {
    std::string error;  // settings that cannot be read are no licence to send unasked
    const std::optional<OrderConfigParam> settings = ReadOrderConfigParam(error);
    const bool asks = !settings || settings->confirmOrders || (m_single && FaultForSending(m_selection.front().order));
    if (!asks || DoModal() == IDOK) Send();
}

void CSendPreOrderDlg::Ask() {
    if (DoModal() == IDOK) Send();
}

bool CSendPreOrderDlg::OnInitDialog() {
    PreOrderDialog::OnInitDialog();
    AddLabels({IDC_PRE_SEND_DESCRIPTION, IDC_PRE_SEND_PRICE_LABEL, IDC_PRE_SEND_QUANTITY_LABEL});
    AddCancelButton(IDC_PRE_SEND_CANCEL);
    CxButton& send = AddButton(IDC_PRE_SEND_CONFIRM, [this] { OnSend(); });

    LOGFONTA bold = DescribeFont(GetFont());
    bold.lfWeight = FW_BOLD;
    m_warningFont = CFont(bold);
    CxStatic& warning = AddLabel(IDC_PRE_SEND_WARNING);
    warning.SetFont(m_warningFont.Handle());
    warning.SetTextColors(kWarningColor, kWarningColor);

    if (m_single) {
        SetDlgItemText(IDC_PRE_SEND_DESCRIPTION, m_selection.front().Description());
        BindFields(IDC_PRE_SEND_PRICE, IDC_PRE_SEND_QUANTITY, m_selection.front().order);
    } else {
        SetDlgItemText(IDC_PRE_SEND_DESCRIPTION, Format("发出 %d 条预埋单(手数为空或零的不发送)", m_selection.size()));
        for (const int id :
             {IDC_PRE_SEND_PRICE_LABEL, IDC_PRE_SEND_PRICE, IDC_PRE_SEND_QUANTITY_LABEL, IDC_PRE_SEND_QUANTITY}) {
            GetDlgItem(id).SetVisible(false);
        }
    }
    send.SetFocus();
    return false;
}

void CSendPreOrderDlg::OnSend() {
    if (!m_single || ReadFields(m_selection.front().order, FaultForSending)) EndDialog(IDOK);
}

void CSendPreOrderDlg::Send() const {
    std::string error;
    const bool sent = m_single ? SendPreOrder(ReplyTo(ReplyKind::SendPreOrder), ToSend(m_selection.front()), error)
                               : SendSeveral(m_selection, error);
    if (!sent) SetHintText(HintType::Error, error);
}

CModifyPreOrderDlg::CModifyPreOrderDlg(PreOrderItem item, CWnd* parent)
    : PreOrderDialog(IDD_MODIFY_PRE_ORDER, parent), m_item(std::move(item)) {}

bool CModifyPreOrderDlg::OnInitDialog() {
    PreOrderDialog::OnInitDialog();
    AddLabels({IDC_PRE_MODIFY_DESCRIPTION, IDC_PRE_MODIFY_PRICE_LABEL, IDC_PRE_MODIFY_QUANTITY_LABEL});
    AddButton(IDC_PRE_MODIFY_CONFIRM, [this] { OnConfirm(); });
    AddCancelButton(IDC_PRE_MODIFY_CANCEL);
    SetDlgItemText(IDC_PRE_MODIFY_DESCRIPTION, m_item.Description());
    BindFields(IDC_PRE_MODIFY_PRICE, IDC_PRE_MODIFY_QUANTITY, m_item.order);
    GotoDlgCtrl(m_price);
    return false;
}

void CModifyPreOrderDlg::OnConfirm() {
    if (!ReadFields(m_item.order, FaultForKeeping)) return;
    std::string error;
    if (ModifyPreOrder(ReplyTo(ReplyKind::ModifyPreOrder), m_item.number, m_item.order.Terms(), error)) {
        return EndDialog(IDOK);
    }
    AppMessageBox(error, MB_SYSTEMMODAL);
}
