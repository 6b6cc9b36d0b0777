/*
 * Repeats a notification while the button is held, at shrinking intervals. A press sets the
 * direction and starts a timer, OnTick counts its ticks and notifies the owner, and a release, a
 * lost capture or disabling stops it.
 */
#include "controls/spin_button.h"

#include <algorithm>

namespace {

constexpr UINT_PTR kRepeatTimer = 100;  // the system control has timers of its own with low ids
constexpr UINT kTickMs = 30;
constexpr int kFirstPeriod = 16;

}  // namespace

void CxSpinButtonCtrl::OnLButtonDown(UINT keys, CPoint point) {
    CSpinButtonCtrl::OnLButtonDown(keys, point);
    SetCapture();
    m_direction = point.y > GetWindowRect().Height() / 2 ? -1 : 1;
    m_period = kFirstPeriod;
    // One short of the period, so the first timer tick notifies at once. The next gaps are 8, 4, 2
    // and then 1 ticks, or about 240, 120, 60 and 30 ms.
    m_ticks = kFirstPeriod - 1;
    SetTimer(kRepeatTimer, kTickMs);
}

void CxSpinButtonCtrl::OnLButtonUp(UINT keys, CPoint point) {
    // An unchanged period means that nothing has been sent yet.
    if (m_period == kFirstPeriod) OnTick();  // a click shorter than a tick still counts
    StopRepeat();
    CSpinButtonCtrl::OnLButtonUp(keys, point);
    ReleaseCapture();
}

void CxSpinButtonCtrl::OnCaptureChanged(HWND next) {
    if (next != m_hWnd) StopRepeat();
    CSpinButtonCtrl::OnCaptureChanged(next);
}

void CxSpinButtonCtrl::OnEnable(bool enabled) {
    if (!enabled) StopRepeat();
    CSpinButtonCtrl::OnEnable(enabled);
    Invalidate();
}

void CxSpinButtonCtrl::OnTimer(UINT_PTR id) {
    id == kRepeatTimer ? OnTick() : CSpinButtonCtrl::OnTimer(id);
}

void CxSpinButtonCtrl::OnTick() {
    if (m_direction == 0 || ++m_ticks < m_period) return;
    m_period = std::max(m_period / 2, 1);
    m_ticks = 0;
    NMHDR header{m_hWnd, 0, static_cast<UINT>(m_direction)};
    OwnerWindow().SendMessage(WM_NOTIFY, 0, &header);
}

void CxSpinButtonCtrl::StopRepeat() {
    // Clearing the direction makes OnTick ignore a timer message that was already queued when the
    // timer is killed.
    m_direction = 0;
    KillTimer(kRepeatTimer);
}
