#include "tickets/common/ticket_panel.h"

#include <utility>

#include "bus/calls/frame_calls.h"
#include "orderpanel/order_replies.h"
#include "requests/order_terms.h"
#include "requests/pre_orders.h"

namespace {

constexpr int kHintLineCount = 30;
constexpr int kGap = 4;

}  // namespace

TicketPanel::TicketPanel(const TicketTraits& traits)
    : CvxOrderPanel({.window = traits.window,
                     .module = traits.module,
                     .quantityReplyKind = kQuantityReply,
                     .forgetsQuantitiesWithoutFocus = true}),
      m_ticket(traits) {}

bool TicketPanel::OnInitDialog() {
    CvxOrderPanel::OnInitDialog();
    BindControl(m_ticket.ids.group, m_group);
    BindControl(m_ticket.ids.order, m_orderButton);
    BindControl(m_ticket.ids.reset, m_resetButton);
    BindControl(m_ticket.ids.preOrder, m_preOrderButton);
    BindControl(m_ticket.ids.market, m_marketButton);
    EmphasizeButton(m_orderButton);
    CreateInput();
    m_hints.Create(*this, kHintLineCount, m_ticket.hintLineHeight, m_ticket.hintLineWidth);
    m_buttonsEnabled = true;
    m_awaitsOrderReply = m_awaitsMarketReply = false;
    OnOrderInputChanged(nullptr);
    return false;
}

void TicketPanel::LayOutTicket(int left, int bottom) {
    m_group.MoveTo({left, 0});
    PlaceInputIn(m_group);
    const CRect group = m_group.GetRectInParent();
    m_orderButton.MoveTo({left, group.bottom + m_ticket.orderButtonGap});

    // Two rows of two beside the order button; without a fifth button, Reset has the upper row to itself.
    const CRect order = m_orderButton.GetRectInParent();
    const CRect rest(order.right + kGap, order.top, group.right, order.bottom);
    const CSize size((rest.Width() - kGap) / 2, (rest.Height() - kGap / 2) / 2);
    const CRect upperLeft(rest.TopLeft(), size);
    const CRect upperRight({rest.right - size.cx, rest.top}, size);
    const int toLowerRow = rest.Height() - size.cy;
    m_resetButton.MoveWindow(ExtraButton() ? upperLeft : CRect(rest.TopLeft(), CSize(rest.Width(), size.cy)));
    if (ExtraButton()) GetDlgItem(ExtraButton()).MoveWindow(upperRight);
    m_preOrderButton.MoveWindow(upperLeft.Moved(0, toLowerRow));
    m_marketButton.MoveWindow(upperRight.Moved(0, toLowerRow));

    m_hints.MoveWindow({left, order.bottom + kGap, group.right, bottom - kGap});
}

bool TicketPanel::PreTranslateMessage(MSG& message) {
    constexpr int kFirst = KeyRoute::kFirstField, kLast = KeyRoute::kLastField;
    const auto [group, order, reset, preOrder, market] = m_ticket.ids;
    const auto extraOr = [&](int id) { return ExtraButton() ? ExtraButton() : id; };
    const KeyRoute routes[] = {
        // from, up, down, left, right, tab
        {order, kLast, kFirst, extraOr(reset), reset, reset},
        {reset, kLast, preOrder, order, extraOr(order), extraOr(preOrder)},
        {preOrder, reset, kFirst, order, market, market},
        {market, extraOr(reset), kFirst, preOrder, order, kFirst},
        {ExtraButton(), kLast, market, reset, order, preOrder},
    };
    const std::span<const KeyRoute> used = std::span(routes).first(std::size(routes) - (ExtraButton() ? 0 : 1));
    return FollowKeyRoutes(message, used) || CvxOrderPanel::PreTranslateMessage(message);
}

bool TicketPanel::OnCommand(UINT id, UINT code, HWND control) {
    // A click that was queued before its button was disabled must not send the order again.
    if (code != BN_CLICKED || !GetDlgItem(id).IsWindowEnabled()) return CvxOrderPanel::OnCommand(id, code, control);
    if (std::cmp_equal(id, m_ticket.ids.order)) {
        SendOrder();
    } else if (std::cmp_equal(id, m_ticket.ids.market)) {
        SendMarketOrder();
    } else if (std::cmp_equal(id, m_ticket.ids.preOrder)) {
        SendPreOrder();
    } else if (std::cmp_equal(id, m_ticket.ids.reset)) {
        ResetOrder();
    } else {
        return false;
    }
    return true;
}

std::optional<OrderInputRecord> TicketPanel::ReadLimitOrder() {
    using enum OrderCheck;
    auto order =
        ReadCheckedOrder({ContractGiven, ContractListed, TradingCodeGiven, PriceGiven, PriceOnTick, QuantityAboveZero});
    if (order) SettleCloseToday(*order);
    return order;
}

void TicketPanel::SendOrder() {
    if (m_awaitsOrderReply) return;
    if (const auto order = ReadLimitOrder())
        SendLinked({OrderTermsOf(*order)}, m_ticket.logTexts.order, m_awaitsOrderReply);
}

void TicketPanel::SendMarketOrder() {
    if (m_awaitsMarketReply) return;
    if (const auto order = ReadMarketOrder()) {
        SendLinked({OrderTermsOf(*order), MarketOrderOptions()}, m_ticket.logTexts.market, m_awaitsMarketReply);
    }
}

// The service may ask the trader first, and messages are handled meanwhile, so the wait starts before the call. The
// button is disabled only after it, or a declined order would leave the keyboard without a focus.
void TicketPanel::SendLinked(const LinkedOrder& order, const char* logText, bool& awaitsReply) {
    WriteErrorLog(LogType::Operation, logText);
    awaitsReply = true;
    const bool queued = SendLinkedOrder({m_ticket.module, kRelatedOrderPlain}, order);
    awaitsReply = queued;
    UpdateButtons();
    if (queued) OnOrderInputChanged(nullptr);
}

void TicketPanel::SendPreOrder() {
    const std::optional<OrderInputRecord> order = ReadPreOrder();
    if (!order) return;
    WriteErrorLog(LogType::Operation, m_ticket.logTexts.preOrder);
    std::string error;
    if (PlacePreOrder({m_ticket.module, kReceiveComData, kPreOrderReply}, OrderTermsOf(*order), error)) {
        OnOrderInputChanged(nullptr);
    } else {
        ShowPreOrderFailure(error);
    }
}

void TicketPanel::OnOrderReply(bool sent) {
    m_awaitsOrderReply = m_awaitsMarketReply = false;
    UpdateButtons();
    if (sent) PrepareNextOrder();
    // A button that is disabled loses the focus to nobody.
    if (!::GetFocus() && ::GetActiveWindow() == TopLevelWindow().Handle()) FocusOrderButton();
}

void TicketPanel::EnableButtons(bool enable) {
    m_buttonsEnabled = enable;
    UpdateButtons();
}

void TicketPanel::UpdateButtons() {
    const bool orderBlocked = m_awaitsOrderReply || (m_awaitsMarketReply && m_ticket.marketOrderBlocksOrderButton);
    m_orderButton.EnableWindow(m_buttonsEnabled && !orderBlocked);
    m_marketButton.EnableWindow(m_buttonsEnabled && !m_awaitsMarketReply);
    m_preOrderButton.EnableWindow(m_buttonsEnabled);
    m_resetButton.EnableWindow(m_buttonsEnabled);
}
