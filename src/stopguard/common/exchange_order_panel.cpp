/*
 * Lays out the board, the input, the attributes and the hints of an exchange window, and turns
 * clicks on the board into order proposals. CreateParts works from left to right and from top to
 * bottom, each part placed by the rectangle of the one before, so its steps cannot change places.
 * Afterwards a contract change reaches the board first and then the base class.
 */
#include "stopguard/common/exchange_order_panel.h"

#include <algorithm>

#include "bus/contracts/prices.h"

namespace {

constexpr int kMargin = 10;
constexpr int kLeastHintHeight = 76;  // four lines
constexpr int kHintsGap = 6;           // below the send button
constexpr int kHintsRightMargin = 6;
constexpr int kHintsBottomMargin = 10;

}  // namespace

void ExchangeOrderPanel::CreateParts(UINT attributeDialog) {
    m_board.Create({kMargin, kMargin});
    const CRect board = m_board.GetRectInParent();
    for (CWnd* control : std::initializer_list<CWnd*>{&m_inputGroup, &m_sendButton, &m_resetButton}) {
        control->MoveTo(control->GetRectInParent().TopLeft() + CSize(board.right + kMargin, kGap));
    }
    PlaceInputIn(m_inputGroup);

    const CRect input = m_input.GetRectInParent();
    Attributes().Create(attributeDialog, this);
    Attributes().SetWindowPos(m_input.Handle(), {{input.left, input.bottom}, CSize()},
                              SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The input takes the width of the attribute dialog, which therefore has to exist by now; the
    // field layout is refreshed for the new width.
    m_input.Resize({Attributes().GetWindowRect().Width(), input.Height()});  // a combination's code is long
    RefreshFieldLayout();
    // The attribute dialog is new and has not yet seen a direction, so it is given the current one
    // for its colours.
    OnDirectionChanged(m_input.GetDirectionCode());

    // The hints below the send button, and the panel round them.
    const CRect group = m_inputGroup.GetRectInParent(), send = m_sendButton.GetRectInParent();
    // The taller column decides the height. With the board ending at 300 and the send button at
    // 250, the hints need 250 + 6 + 76 = 332, so the panel is 342 high; a board ending at 400
    // makes it 410.
    const CSize panel(group.right + kMargin, std::max<int>(board.bottom, send.bottom + kHintsGap + kLeastHintHeight) +
                                                 kHintsBottomMargin);
    m_hints.MoveWindow({send.left, send.bottom + kHintsGap, panel.cx - kHintsRightMargin, panel.cy - kHintsBottomMargin});
    Resize(panel);
}

int ExchangeOrderPanel::OnContractChanged(std::string_view exchange, std::string_view contract) {
    m_board.SetContract(contract);
    return SpecialOrderPanel::OnContractChanged(exchange, contract);
}

bool ExchangeOrderPanel::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.hwndFrom != m_board.Handle() || header.code != QuoteClickInfo::kCode) {
        return SpecialOrderPanel::OnNotify(header, result);
    }
    const auto& click = static_cast<const QuoteClickInfo&>(header);
    OrderInputRecord order = m_input.GetOrderInput();
    const std::string contract(FieldText(order.contract));
    if (contract != FieldText(click.quote.contract)) return true;  // the trader is typing another

    std::string quantity = click.proposal.quantity;
    const std::optional<ShortcutRecord> defaults = GetOrderInputShortcut(contract);
    // An entry without default lots gives 0, which the send refuses: the trader sees that the lots are still to come.
    if (quantity.empty() && defaults) quantity = std::to_string(defaults->defaultQuantity);
    order.priceTick = GetPriceTick(contract);
    CopyText(order.buySell, click.proposal.buySell);
    CopyText(order.price, FormatPrice(click.proposal.price, order.priceTick));
    CopyText(order.quantity, quantity);
    // Without lots from the click or from a shortcut entry, the quantity is left out of the mask,
    // and the lots already in the input stay.
    order.fieldMask = OrderField::BuySell | OrderField::Price | (quantity.empty() ? 0 : OrderField::Quantity);
    order.focus = OrderFocus::Quantity;
    TakeProposal(order, click.quote);
    return true;
}

bool ExchangeOrderPanel::PreTranslateMessage(MSG& message) {
    // Up from the buttons leads back into the attributes, the reverse of the way down. Other keys
    // go to the button handling first and to the base class only if it leaves them.
    if (!IsUpFromButtons(message)) return FollowButtonKeys(message) || SpecialOrderPanel::PreTranslateMessage(message);
    Attributes().FocusLastField();
    return true;
}
