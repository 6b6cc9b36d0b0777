#pragma once

#include "controls/edit.h"

// Takes digits, one point with no more than the edit's decimals after it (any number of them at 0 decimals), and a
// minus sign where that is allowed. Typing marks it as changed, and so does any other change by hand: the Delete key,
// a paste, a cut, an undo.
class CxEditPrice : public CxEdit {
public:
    void SetAllowNegative(bool allow) { m_allowNegative = allow; }
    void SetRefuseLeadingZero(bool refuse) { m_refuseLeadingZero = refuse; }
    // For lots, seconds and times, which take no point.
    void SetWholeNumber(bool whole) { m_wholeNumber = whole; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnChar(UINT character) override;

private:
    bool m_allowNegative = false;
    bool m_refuseLeadingZero = false;
    bool m_wholeNumber = false;
};

// Once it has a spin button, the Left and Right keys step the price as well as moving the caret.
class CPriceStepEdit : public CxEditPrice {
public:
    bool PreTranslateMessage(MSG& message) override;
};
