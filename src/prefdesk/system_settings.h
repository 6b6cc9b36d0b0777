// The rules of the system settings.
#pragma once

#include "bus/records/frame_settings.h"

// The boss key is chosen from a list that runs from F12 down to F1.
inline constexpr int kHotKeyCount = 12;

constexpr std::uint16_t HotKeyOfEntry(int entry) {
    return VK_F12 - entry;
}

// A key that the list does not have shows as F11.
constexpr int EntryOfHotKey(int key) {
    return VK_F12 - (key >= VK_F1 && key <= VK_F12 ? key : VK_F11);
}

// The log level is the broker's choice, and stays.
inline void RestoreDefaults(SystemConfigParam& settings) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kGreen = RGB(0, 255, 0);
    settings = {.enableHotKey = false,
                .hotKey = VK_F11,
                .hotKeyMask = MOD_ALT,
                .logLevel = settings.logLevel,
                .clearHintMaxTime = 30000,
                .clearHintMinTime = 200,
                .hintSoundType = HintSound::Beep,
                .winColor = kRed,
                .lossColor = kGreen,
                .sellColor = kGreen,
                .buyColor = kRed,
                .showBubbleInfo = true};
}
