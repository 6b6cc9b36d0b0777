#pragma once

#include "controls/edit.h"

// Takes digits, one point with no more than the edit's decimals after it (any number of them at 0 decimals), and a
// minus sign where that is allowed. A box of lots, seconds or times takes the point as well, so that "2.5" is never
// read as 25: whatever reads the box refuses a number that is not whole. Typing marks it as changed, and so does any
// other change by hand: the Delete key, a paste, a cut, an undo.
class CxEditPrice : public CxEdit {
public:
    void SetAllowNegative(bool allow) { m_allowNegative = allow; }
    void SetRefuseLeadingZero(bool refuse) { m_refuseLeadingZero = refuse; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnChar(UINT character) override;

private:
    bool m_allowNegative = false;
    bool m_refuseLeadingZero = false;
};

// Once it has a spin button, the Left and Right keys step the price as well as moving the caret.
class CPriceStepEdit : public CxEditPrice {
public:
    bool PreTranslateMessage(MSG& message) override;
};
