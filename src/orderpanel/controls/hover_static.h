#pragma once

#include <string_view>

#include "controls/labels.h"
#include "winkit/gdi.h"

// A text that invites a click by changing its font under the pointer.
class CxHoverStatic : public CxStatic {
public:
    void SetFonts(const LOGFONTA& hover, const LOGFONTA& normal);
    // Ends the hover: the pointer is no longer over what it was moved to.
    void SetText(std::string_view text);

protected:
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;

private:
    void ShowHover();

    CFont m_hoverFont;
    CFont m_normalFont;
};
