#include "controls/price_edit.h"

void CxEditPrice::OnChar(UINT character) {
    constexpr UINT kFirstDoubleByteCode = 0xA1;
    if (character >= kFirstDoubleByteCode || (character == '.' && GetDecimals() <= 0)) return;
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
