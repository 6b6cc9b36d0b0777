#pragma once

#include <memory>

#include "controls/colors.h"
#include "controls/number_entry.h"
#include "winkit/controls.h"
#include "winkit/gdi.h"

// An edit with colours for its normal, focused and disabled states, and optionally a spin button that steps its number.
// The spin button stands right of the edit and moves, hides and is disabled with it.
class CxEdit : public CEdit, public ColoredWindow {
public:
    static constexpr int kSpinWidth = 14;

    void SetNormalColors(COLORREF text, COLORREF back, bool redraw = true) { Store(m_normal, {text, back}, redraw); }
    void SetFocusColors(COLORREF text, COLORREF back, bool redraw = true) { Store(m_focus, {text, back}, redraw); }
    void SetDisabledColors(COLORREF text, COLORREF back, bool redraw = true) {
        Store(m_disabled, {text, back}, redraw);
    }
    // Without the focus: the normal or the disabled colours.
    COLORREF GetTextColor() const { return (IsWindowEnabled() ? m_normal : m_disabled).text; }
    COLORREF GetBackColor() const { return (IsWindowEnabled() ? m_normal : m_disabled).back; }
    COLORREF GetFocusTextColor() const { return m_focus.text; }
    COLORREF GetFocusBackColor() const { return m_focus.back; }
    // Valid until the next call of either.
    HBRUSH GetNormalBrush() { return BrushOf(GetBackColor()); }
    HBRUSH GetFocusBrush() { return BrushOf(GetFocusBackColor()); }

    // The first call creates the spin button. The step is rounded to a millionth; 0 becomes 1.
    bool SetSpinRange(double minimum, double maximum, double step, int decimals);
    // A CxSpinButtonCtrl; null before SetSpinRange.
    CWnd* GetSpinButton() const { return m_spin.get(); }
    void PositionSpinButton();
    void SetMinimum(double minimum) { m_range.minimum = minimum; }
    void SetMaximum(double maximum) { m_range.maximum = maximum; }
    void SetStep(double step) { m_range.step = step; }
    double GetStep() const { return m_range.step; }
    void SetDecimals(int decimals) { m_range.decimals = decimals; }
    int GetDecimals() const { return m_range.decimals; }

    // Even at a bound, these rewrite the text and mark the edit as changed.
    void StepUp() { Step(StepDirection::Up); }
    void StepDown() { Step(StepDirection::Down); }
    void MoveCaretToEnd();

    // The trader changed the value by hand, so it no longer follows the market.
    virtual void SetChanged(bool changed) { m_changed = changed; }
    bool IsChanged() const { return m_changed; }

    void TakeColors(const ControlColorScheme& scheme) override;
    HBRUSH PrepareColors(CDC& dc, HBRUSH dialogBrush) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnEnable(bool enabled) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnChar(UINT character) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void Store(ColorPair& slot, ColorPair colors, bool redraw);
    HBRUSH BrushOf(COLORREF color);
    bool CreateSpinButton();
    void Step(StepDirection direction);

    ColorPair m_normal{kBlack, kWhite};
    ColorPair m_focus{RGB(10, 100, 10), kWhite};
    ColorPair m_disabled{kBlack, kDisabledBackColor};
    CBrush m_brush;
    COLORREF m_brushColor = kDefaultColor;
    std::unique_ptr<CWnd> m_spin;
    SpinRange m_range;
    bool m_changed = false;
};
