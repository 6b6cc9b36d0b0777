// The system-wide key that hides the main window and brings it back.
#pragma once

#include <windows.h>

#include "bus/records/frame_settings.h"

// False, with a hint to the trader, when another program holds the key.
bool RegisterBossKey(HWND window, const SystemConfigParam& settings);
void UnregisterBossKey(HWND window);

// When the wanted key cannot be had, the current one stays and is written into `wanted`.
void ChangeBossKey(HWND window, const SystemConfigParam& current, SystemConfigParam& wanted);

// The settings dialog forbids it while the trader presses keys to choose a new one.
void AllowBossKey(bool allow);

// Whether a WM_HOTKEY with this id is a press to act on. Presses in quick succession count as one.
bool AcceptBossKey(WPARAM hotKeyId);
