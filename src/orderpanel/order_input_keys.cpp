// The order input's keyboard: Enter, Tab and Down go on, Up goes back, Left and Right change a field, digits choose.
#include <algorithm>
#include <ranges>

#include "bus/calls/global_data_calls.h"
#include "orderpanel/order_input.h"

namespace {

// The pointer handed back is copied out of the range, so it outlives a temporary vector. Null when
// the range is empty or holds no enabled field.
template <class Fields>
CWnd* FirstEnabled(Fields&& fields) {
    const auto found = std::ranges::find_if(fields, &CWnd::IsWindowEnabled);
    return found == fields.end() ? nullptr : *found;
}

}  // namespace

// -1 stands for a key that is no digit. The number pad has its own codes: VK_NUMPAD3 is 0x63 and
// gives 0x63 - 0x60 = 3.
int DigitOfKey(WPARAM key) {
    if (key >= '0' && key <= '9') return static_cast<int>(key - '0');
    return key >= VK_NUMPAD0 && key <= VK_NUMPAD9 ? static_cast<int>(key - VK_NUMPAD0) : -1;
}

bool CvxOrderInput::PreTranslateMessage(MSG& message) {
    if (message.hwnd == m_priceLabel.Handle()) {
        m_priceLabelTip.SetText(m_priceLabel.GetState() ? "左键点击取消价格联动" : "左键点击激活价格联动");
    }
    m_priceLabelTip.RelayEvent(message);
    if (message.message != WM_KEYDOWN) return CresOrderInput::PreTranslateMessage(message);

    switch (message.wParam) {
        case VK_ESCAPE: m_panel.SendMessage(WM_KEYDOWN, VK_ESCAPE); return false;
        case VK_RETURN:
        case VK_TAB:
        case VK_DOWN: OnForwardKey(message.wParam == VK_RETURN); return true;
        case VK_UP: OnUpKey(); return true;
        case VK_LEFT: return OnSideKey(StepDirection::Down);
        case VK_RIGHT: return OnSideKey(StepDirection::Up);
        // The first test keeps -1 away from OnDigitKey. In the contract, price and quantity fields
        // OnDigitKey answers false, and the digit is typed.
        default: return DigitOfKey(message.wParam) >= 0 && OnDigitKey(DigitOfKey(message.wParam));
    }
}

// Enter differs from Tab and Down in one case: with an unlisted contract in the box it stays
// there, while the other two move on and leave the text to the focus loss.
void CvxOrderInput::OnForwardKey(bool isEnter) {
    if (CxComboBox* const box = FocusedChoiceBox()) box->SendMessage(WM_KEYDOWN, VK_RETURN);  // closes its list
    if (m_contractBox.ContainsFocus()) {
        if (FindContract(m_contractBox.GetWindowText()) >= 0) {
            // Run here and not left to the focus loss, so that the contract is applied before
            // FocusFirstField looks for an enabled field, and even if no field can take the focus.
            OnContractKillFocus();
        } else if (isEnter) {
            return;
        }
        return FocusFirstField();
    }
    if (m_tradingCodeBox.ContainsFocus()) return FocusFirstField();
    for (const CWnd* field : std::initializer_list<CWnd*>{&m_buySellBox, &m_openCloseBox, &m_price, &m_quantity}) {
        if (field->ContainsFocus()) return FocusNextField(*field);
    }
}

// Buy/sell leads back to the contract wherever it stands in the trader's order; the other three
// step back through that order.
void CvxOrderInput::OnUpKey() {
    if (m_buySellBox.ContainsFocus() || m_tradingCodeBox.ContainsFocus()) return FocusField(m_contractBox);
    for (const CWnd* field : std::initializer_list<CWnd*>{&m_openCloseBox, &m_price, &m_quantity}) {
        if (field->ContainsFocus()) return FocusPreviousField(*field);
    }
}

bool CvxOrderInput::OnSideKey(StepDirection direction) {
    const bool up = direction == StepDirection::Up;
    if (m_contractBox.ContainsFocus()) {
        const std::string text = m_contractBox.GetWindowText();
        m_contractBox.SetCurSel(up ? m_contracts.After(text) : m_contracts.Before(text));
        m_contractBox.GetEdit().SelectAll();
    } else if (CxComboBox* const box = FocusedChoiceBox()) {
        // ChooseEntry refuses an index past either end, so the keys stop there and do not wrap:
        // with 2 entries and the second chosen, Right asks for index 2 and nothing changes.
        ChooseEntry(*box, box->GetCurSel() + (up ? 1 : -1));
    } else if (m_price.HasFocus() || m_quantity.HasFocus()) {
        CxEdit& edit = m_price.HasFocus() ? m_price : m_quantity;
        up ? edit.StepUp() : edit.StepDown();
    } else {
        return false;
    }
    return true;
}

// False lets the key go on to the control. In a box that takes digits the answer is true even for
// a digit without an entry, so the box does not see it.
bool CvxOrderInput::OnDigitKey(int digit) {
    CxComboBox* const box = FocusedChoiceBox();
    if (!box || box == &m_tradingCodeBox) return false;

    const OrderConfigParam settings = GetOrderConfigParam();
    std::vector<int> digits;  // one for each entry
    if (box == &m_buySellBox) {
        digits = {settings.buyDigit, settings.sellDigit};
    } else if (box == &m_hedgeBox) {
        digits = {settings.speculationDigit, settings.hedgeDigit, settings.arbitrageDigit};
    } else if (m_openCloseBox.HasCloseToday()) {
        digits = {settings.openDigit, settings.closeTodayDigit, settings.closeDigit};
    } else {
        digits = {settings.openDigit, settings.closeDigit};
    }
    // A digit's place becomes the index, so the lists above must follow the order of the box's
    // entries: with open 1, close today 3 and close 2, the key 3 gives index 1. If two entries
    // share a digit, the first is chosen.
    if (const auto entry = std::ranges::find(digits, digit); entry != digits.end()) {
        ChooseEntry(*box, static_cast<int>(entry - digits.begin()));
    }
    return true;
}

// Windows sends no CBN_SELCHANGE for a selection made by the program, so the handlers that
// OnCommand would call are called here. Choosing the present entry again does nothing.
void CvxOrderInput::ChooseEntry(CxComboBox& box, int index) {
    if (index < 0 || index >= box.GetCount() || index == box.GetCurSel()) return;
    box.SetCurSel(index);
    if (&box == &m_buySellBox) OnDirectionChange();
    if (&box == &m_hedgeBox) OnHedgeChange();
}

CxComboBox* CvxOrderInput::FocusedChoiceBox() {
    for (CxComboBox* box :
         std::initializer_list<CxComboBox*>{&m_tradingCodeBox, &m_buySellBox, &m_openCloseBox, &m_hedgeBox}) {
        if (box->ContainsFocus()) return box;
    }
    return nullptr;
}

CWnd* CvxOrderInput::FieldControl(MovableField field) {
    switch (field) {
        case MovableField::BuySell: return &m_buySellBox;
        case MovableField::OpenClose: return &m_openCloseBox;
        case MovableField::Price: return &m_price;
        case MovableField::Quantity: return &m_quantity;
    }
    return nullptr;
}

// The settings are read at each call, so a changed order holds from the next key. Buy/sell, price,
// buy/sell becomes price, buy/sell.
std::vector<CWnd*> CvxOrderInput::FieldsInOrder() {
    const OrderConfigParam settings = GetOrderConfigParam();
    std::vector<CWnd*> fields;
    for (const FieldOrderEntry& entry : settings.fieldOrder) {
        CWnd* const field = FieldControl(entry.field);
        std::erase(fields, field);  // named twice, it stands at its later place
        if (field) fields.push_back(field);
    }
    return fields;
}

void CvxOrderInput::FocusField(const CWnd& field) {
    if (!field.IsWindowVisible() || !field.IsWindowEnabled()) return;
    GotoDlgCtrl(field);
    if (&field == &m_contractBox) m_contractBox.GetEdit().SelectAll();  // the next contract is typed over this one
}

void CvxOrderInput::MoveFocus(OrderFocus focus) {
    // A label whose state is set marks its field as locked; the price, which has no lock, then
    // takes the focus instead.
    const auto unlessLocked = [&](const CxPriceButton& label, const CWnd& field) {
        FocusField(label.GetState() ? m_price : field);
    };
    switch (focus) {
        case OrderFocus::Contract: return unlessLocked(m_contractLabel, m_contractBox);
        case OrderFocus::BuySell: return unlessLocked(m_buySellLabel, m_buySellBox);
        case OrderFocus::OpenClose: return unlessLocked(m_openCloseLabel, m_openCloseBox);
        case OrderFocus::Quantity: return unlessLocked(m_quantityLabel, m_quantity);
        case OrderFocus::Price: return FocusField(m_price);
        default: return;
    }
}

void CvxOrderInput::FocusDefaultField() {
    using enum OrderFocus;
    const OrderFocus focus = GetOrderConfigParam().defaultFocus;
    // A value other than these four leads to the contract, and from there to the price if the
    // contract is locked.
    const bool movable = focus == BuySell || focus == OpenClose || focus == Quantity || focus == Price;
    MoveFocus(movable ? focus : Contract);
}

void CvxOrderInput::SetFocusFirst() {
    m_contractBox.IsWindowEnabled() ? FocusField(m_contractBox) : FocusFirstField();
}

void CvxOrderInput::SetFocusLast() {
    const std::vector<CWnd*> fields = FieldsInOrder();
    if (const CWnd* const last = FirstEnabled(fields | std::views::reverse)) FocusField(*last);
}

void CvxOrderInput::FocusFirstField() {
    if (const CWnd* const first = FirstEnabled(FieldsInOrder())) FocusField(*first);
}

// With the order buy/sell, open/close, price, quantity and open/close locked, buy/sell leads to
// the price. A field missing from the order finds nothing after it, as the last one does, and
// completes the input.
void CvxOrderInput::FocusNextField(const CWnd& field) {
    const std::vector<CWnd*> fields = FieldsInOrder();
    const std::ranges::subrange fromHere(std::ranges::find(fields, &field), fields.end());
    const CWnd* const next = FirstEnabled(fromHere | std::views::drop(1));
    next ? FocusField(*next) : m_panel.OnInputComplete();
}

// With no enabled field before this one, the focus goes up to the trading code box.
void CvxOrderInput::FocusPreviousField(const CWnd& field) {
    const std::vector<CWnd*> fields = FieldsInOrder();
    const std::ranges::subrange before(fields.begin(), std::ranges::find(fields, &field));
    const CWnd* const previous = FirstEnabled(before | std::views::reverse);
    FocusField(previous ? *previous : m_tradingCodeBox);
}
