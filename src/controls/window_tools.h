#pragma once

#include "winkit/wnd.h"

// The top of a transparency slider: 0 percent is opaque.
inline constexpr int kMostTransparent = 100;
// By default a fifth of the window still shows at kMostTransparent. For top-level windows.
bool SetWindowAlpha(WindowRef window, int transparencyPercent, int faintestAlpha = 51);

// The combo box whose list is open, when a key for `window` goes to one: the box itself or the edit inside it.
WindowRef DroppedComboBox(HWND window);

// The outermost window reached through parents and owners.
WindowRef GetTopParent(WindowRef window);
// The window just above `window` (above the owner, when none is given), provided that it belongs to that owner.
WindowRef GetPrevOwnedWindow(WindowRef owner, WindowRef window = {});

// For OnMouseMove: tells whether the pointer is over the control. The control holds the mouse for that long, so that it
// also learns when the pointer leaves; while the left button is down the capture is left as it is.
bool TrackHover(WindowRef control, UINT keys, CPoint point);

// For OnLButtonDown: true, and the mouse is let go, when the click came only because the control still held the mouse
// after it was hidden or covered.
inline bool IsStrayClick(WindowRef control, CPoint point) {
    return control.HasCapture() && !TrackHover(control, 0, point);
}

// Where a queued mouse message happened, on the screen.
inline CPoint ScreenPointOf(const MSG& message) {
    return WindowRef(message.hwnd).ClientToScreen(CPoint::FromParam(message.lParam));
}
