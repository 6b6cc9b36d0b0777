#pragma once

#include <array>
#include <deque>

#include "controls/picture_button.h"
#include "frame/main_window/gateway_watch.h"
#include "frame/panes/frame_pane.h"

// A lamp for each connection, from right to left. A click on one asks the host to connect again.
class CConnectStatusDlg : public CFramePane {
public:
    // Nothing happens for a lamp that the frame file does not ask for.
    void SetLampImage(int index, LampState state);

protected:
    bool OnInitDialog() override;
    void RecalcLayout() override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    bool OnSetCursor(HWND under, UINT hitTest) override;

private:
    // The index of the visible lamp there, or -1.
    int LampAt(CPoint point) const;

    std::array<CBitmap, 4> m_images;  // by LampState
    std::deque<CvxButton> m_lamps;
};
