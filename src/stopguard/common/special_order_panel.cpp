/*
 * Runs the life of a panel inside the order window: it binds the controls, places input and hints,
 * and routes button clicks. A click on send passes through SendOnce to the derived class's OnSend,
 * and the later reply frees the button in OnOrderReply. OnInitDialog has to run before
 * PlaceHintsBelowDepth, which moves the hints created there and reads the rectangle of the bound
 * input group.
 */
#include "stopguard/common/special_order_panel.h"

#include <algorithm>
#include <utility>

#include "bus/calls/global_data_calls.h"
#include "stopguard/window/order_window_dlg.h"

SpecialOrderPanel::SpecialOrderPanel(COrderWindowDlg& window, const OrderPanelTraits& traits,
                                     const SpecialPanelControls& ids)
    : CvxOrderPanel(traits), m_window(window), m_ids(ids) {}

bool SpecialOrderPanel::CreateInWindow() {
    return Create(m_ids.dialog, &m_window);
}

bool SpecialOrderPanel::OnInitDialog() {
    CvxOrderPanel::OnInitDialog();
    BindControl(m_ids.inputGroup, m_inputGroup);
    BindControl(m_ids.send, m_sendButton);
    BindControl(m_ids.reset, m_resetButton);
    EmphasizeButton(m_sendButton);
    CreateInput();
    PlaceInputIn(m_inputGroup);
    m_hints.Create(*this, m_ids.hintLines);
    ListenToQuotes();
    return false;
}

void SpecialOrderPanel::AddDepthQuotation() {
    CreateDepthQuotation();
    m_depth.MoveTo({kGap, 0});
}

// At a fixed top, unless the depth quotation reaches lower; the fields and buttons right of it keep their room.
void SpecialOrderPanel::PlaceHintsBelowDepth() {
    constexpr int kHintsTop = 284;
    constexpr int kGapAtBottom = 2;
    // A depth quotation that ends at 300 puts the hints at 304; one that ends at 270 would give
    // 274, so the fixed 284 wins.
    const int top = std::max<int>(kHintsTop, m_depth.GetRectInParent().bottom + kGap);
    m_hints.MoveWindow({kGap, top, m_inputGroup.GetRectInParent().left - kGap, GetClientRect().bottom - kGapAtBottom});
}

void SpecialOrderPanel::RestoreFollowPriceMode() {
    m_input.SetFollowPriceMode(GetOrderConfigParam().FollowPrice(GetOrderWindow()));
}

bool SpecialOrderPanel::ShowOrderToChange(const OrderInputRecord& order) {
    m_input.ShowExistingOrder(order);
    // The input is read back after it was filled: if it does not hold the record's contract, the
    // half-shown order is reset, so the caller must not enter its modify mode.
    if (FieldText(m_input.GetOrderInput().contract) == FieldText(order.contract)) return true;
    OnReset();
    ShowOrderFault("合约不合法!");
    return false;
}

void SpecialOrderPanel::OnWindowHide() {
    // Cleared first, so that an outcome arriving after the window is opened again does not finish
    // an order of the earlier session.
    m_awaitsOutcome = false;
    OnReset();
    RestoreCurrentContract();
}

bool SpecialOrderPanel::OnCommand(UINT id, UINT code, HWND control) {
    // The id is unsigned and the stored one signed; cmp_equal compares their values without
    // converting the sign.
    if (code == BN_CLICKED && std::cmp_equal(id, m_ids.send)) {
        SendOnce(m_sendButton, [this] { OnSend(); });
    } else if (code == BN_CLICKED && std::cmp_equal(id, m_ids.reset)) {
        OnReset();
    } else {
        return CvxOrderPanel::OnCommand(id, code, control);
    }
    return true;
}

void SpecialOrderPanel::SendOnce(const WindowRef& button, const std::function<void()>& action) {
    if (m_sending || !button.IsWindowEnabled() || !button.IsWindowVisible()) return;
    // The initializer sets m_sending and binds the reference to it, since an assignment yields its
    // left operand. The destructor clears the flag on every way out, also when the action throws.
    struct Sending {
        bool& flag;
        ~Sending() { flag = false; }
    } const sending{m_sending = true};
    action();
    OnOrderInputChanged(nullptr);
}

void SpecialOrderPanel::OnOrderReply(bool sent) {
    // Comes before the check for a hidden window, or the button would still be disabled when the
    // window opens again.
    m_sendButton.EnableWindow(true);
    if (!m_window.IsShown()) return;
    if (sent) OfferNextOrder();
    // A button that is disabled loses the focus to nobody.
    if (!::GetFocus() && ::GetActiveWindow() == m_window.Handle()) FocusSendButton();
}

void SpecialOrderPanel::OnLinkedOrderOutcome(bool succeeded, bool wentOut) {
    if (std::exchange(m_awaitsOutcome, false) && wentOut && m_window.IsShown()) FinishSend();
    SpecialOrderPanel::OnOrderReply(succeeded);
}

void SpecialOrderPanel::FinishSend() {
    m_window.CloseUnlessKept();
}

bool SpecialOrderPanel::FollowButtonKeys(const MSG& message) {
    constexpr int kFirst = KeyRoute::kFirstField;
    const KeyRoute routes[] = {
        {.from = m_ids.send, .down = kFirst, .left = m_ids.reset, .right = m_ids.reset, .tab = m_ids.reset},
        {.from = m_ids.reset, .down = kFirst, .left = m_ids.send, .right = m_ids.send, .tab = kFirst},
    };
    return FollowKeyRoutes(message, routes);
}

bool SpecialOrderPanel::IsUpFromButtons(const MSG& message) const {
    return message.message == WM_KEYDOWN && message.wParam == VK_UP &&
           (m_sendButton.HasFocus() || m_resetButton.HasFocus());
}
