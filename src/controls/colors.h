#pragma once

#include "winkit/wnd.h"

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kShadowGray = RGB(128, 128, 128);
inline constexpr COLORREF kDialogBackColor = RGB(240, 243, 245);
inline constexpr COLORREF kButtonFaceColor = RGB(212, 208, 200);
inline constexpr COLORREF kDisabledBackColor = RGB(224, 224, 224);
// Where a colour is optional: take, or keep, the usual one.
inline constexpr COLORREF kDefaultColor = 0xFFFFFFFF;

inline constexpr char kFontFace[] = "宋体";

struct ColorPair {
    COLORREF text;
    COLORREF back;
};

struct ControlColorScheme {
    COLORREF dialogBack;
    COLORREF editBack;
    COLORREF editText;
    COLORREF editFocusBack;
    COLORREF editFocusText;
    COLORREF staticText;  // also group boxes
    COLORREF staticHighlightText;
    COLORREF checkBoxText;
    COLORREF checkBoxHighlightText;
    COLORREF radioText;
    COLORREF radioHighlightText;
    COLORREF buttonFace;
    COLORREF buttonText;
    COLORREF buttonGlow;
    COLORREF buttonPressedText;
    COLORREF comboBack;
    COLORREF comboText;
    COLORREF comboSelectedBack;
    COLORREF comboSelectedText;
    COLORREF tabBack;
    COLORREF tabText;
    COLORREF tabSelectedText;
};
static_assert(sizeof(ControlColorScheme) == 88);

// The second base of every window that a CxDialog colours.
class ColoredWindow {
public:
    // Off, CxDialog::ApplyColorScheme leaves this window's colours alone.
    void EnableColorScheme(bool enable) { m_followsScheme = enable; }
    bool FollowsColorScheme() const { return m_followsScheme; }

    virtual void TakeColors(const ControlColorScheme&) {}
    // The window is about to be painted: sets its colours and returns its background brush, or null for the system's.
    virtual HBRUSH PrepareColors(CDC&, HBRUSH /*dialogBrush*/) { return nullptr; }

protected:
    ~ColoredWindow() = default;

private:
    bool m_followsScheme = true;
};
