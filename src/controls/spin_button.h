#pragma once

#include "winkit/common_controls.h"

// While it is held it sends its owner WM_NOTIFY with the code +1 (upper half) or -1 (lower half), ever faster.
// NMHDR::code is unsigned: read it as an int.
class CxSpinButtonCtrl : public CSpinButtonCtrl {
protected:
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;
    void OnEnable(bool enabled) override;
    void OnTimer(UINT_PTR id) override;

private:
    void OnTick();
    void StopRepeat();

    int m_direction = 0;  // 0 while the button is not held
    int m_period = 0;     // ticks between two notifications
    int m_ticks = 0;
};
