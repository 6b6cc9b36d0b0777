#include "controls/price_edit.h"

namespace {

// What changes the text by hand without a character: the edit control does these itself.
bool IsEditingWithoutCharacter(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case WM_UNDO:
        case EM_UNDO: return true;
        case WM_KEYDOWN: return wParam == VK_DELETE || wParam == VK_INSERT;  // Shift+Delete cuts, Shift+Insert pastes
        default: return false;
    }
}

}  // namespace

// A price that follows the market must stop as soon as the trader has changed it, however that was done.
LRESULT CxEditPrice::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsEditingWithoutCharacter(message, wParam)) return CxEdit::WindowProc(message, wParam, lParam);
    const std::string before = GetWindowText();
    const LRESULT result = CxEdit::WindowProc(message, wParam, lParam);
    if (GetWindowText() != before) SetChanged(true);
    return result;
}

void CxEditPrice::OnChar(UINT character) {
    constexpr UINT kFirstDoubleByteCode = 0xA1;
    if (character >= kFirstDoubleByteCode) return;
    SetChanged(true);

    const bool printable = character >= ' ' && character <= '~';
    const PriceFormat format{GetDecimals(), m_allowNegative, m_refuseLeadingZero};
    if (printable && !IsPriceCharacterAllowed(static_cast<char>(character), GetWindowText(), GetSel(), format)) return;
    if (character == '-') SelectAll();  // a minus sign starts the price afresh
    CxEdit::OnChar(character);
}

bool CPriceStepEdit::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && GetSpinButton()) {
        if (message.wParam == VK_LEFT) StepDown();
        if (message.wParam == VK_RIGHT) StepUp();
    }
    return CxEditPrice::PreTranslateMessage(message);
}
