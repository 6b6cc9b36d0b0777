#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Any value above Beep plays the wave file of the hint's type.
enum class HintSound : std::int32_t { Silent = 0, Beep = 1, WaveFile = 2 };

// The system settings. The frame keeps them; the settings dialog reads and writes them whole.
struct SystemConfigParam {
    std::int32_t enableHotKey{};  // the boss key
    std::uint16_t hotKey{};       // a virtual-key code
    std::uint16_t hotKeyMask{};   // MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN
    std::int32_t logLevel{};
    std::int32_t clearHintMaxTime{};  // milliseconds until the hint bar is emptied
    std::int32_t clearHintMinTime{};  // milliseconds for which a hint stays at least
    HintSound hintSoundType{};
    COLORREF winColor{};  // profits and rising prices
    COLORREF lossColor{};
    COLORREF sellColor{};
    COLORREF buyColor{};
    std::int32_t showBubbleInfo{};
};
static_assert(sizeof(SystemConfigParam) == 44);
static_assert(offsetof(SystemConfigParam, logLevel) == 8 && offsetof(SystemConfigParam, sellColor) == 32);

// The colour scheme that the frame reads from its colours file and offers to every window module.
struct WindowColorRecord {
    COLORREF dialogBack{};
    COLORREF editBack{};
    COLORREF editFocusBack{};
    COLORREF editText{};
    COLORREF editFocusText{};
    COLORREF staticText{};
    COLORREF staticFocusText{};
    COLORREF buttonBack{};
    COLORREF buttonFocusBack{};
    COLORREF checkBoxBack{};
    COLORREF checkBoxFocusBack{};
    COLORREF radioBoxBack{};
    COLORREF radioBoxFocusBack{};
    COLORREF hintBarText{};
    COLORREF hintBarBack{};
    COLORREF scrollBarText{};
    COLORREF scrollBarBack{};
    COLORREF treeMenuText{};
    COLORREF treeMenuBack{};
};
static_assert(sizeof(WindowColorRecord) == 76 && offsetof(WindowColorRecord, hintBarText) == 52);
