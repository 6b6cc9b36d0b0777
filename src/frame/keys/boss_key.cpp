/*
 * Registers the boss key as a system-wide hot key and decides which presses count. Registering,
 * unregistering and accepting share one atom as the key's id.
 */
#include "frame/keys/boss_key.h"

#include "bus/calls/frame_calls.h"
#include "bus/text.h"

namespace {

constexpr ULONGLONG kLeastIntervalMs = 200;

bool theAllowed = true;
ULONGLONG theLastPress = GetTickCount64();

ATOM BossKeyId() {
    static const ATOM id = GlobalAddAtomA("DialogFrame");
    return id;
}

}  // namespace

bool RegisterBossKey(HWND window, const SystemConfigParam& settings) {
    if (RegisterHotKey(window, BossKeyId(), settings.hotKeyMask, settings.hotKey)) return true;
    SetHintText(HintType::Warning, Format("热键注册冲突：Key = %x, Mask = %x", settings.hotKey, settings.hotKeyMask));
    return false;
}

void UnregisterBossKey(HWND window) {
    UnregisterHotKey(window, BossKeyId());
}

// The old key has to go first, as both use the same id. If the wanted one is refused, the current
// key is registered again and `wanted` is set back to it, so the caller must read `wanted`
// afterwards.
void ChangeBossKey(HWND window, const SystemConfigParam& current, SystemConfigParam& wanted) {
    if (!window) return;  // the main window registers the key when it opens
    UnregisterBossKey(window);
    if (!wanted.enableHotKey || RegisterBossKey(window, wanted)) return;

    if (current.enableHotKey) RegisterBossKey(window, current);
    wanted.enableHotKey = current.enableHotKey;
    wanted.hotKey = current.hotKey;
    wanted.hotKeyMask = current.hotKeyMask;
}

void AllowBossKey(bool allow) {
    theAllowed = allow;
}

// Only an accepted press restarts the 200 ms: after one at 1000, a press at 1150 is refused and
// one at 1200 counts.
bool AcceptBossKey(WPARAM hotKeyId) {
    const ULONGLONG now = GetTickCount64();
    if (hotKeyId != BossKeyId() || !theAllowed || now - theLastPress < kLeastIntervalMs) return false;
    theLastPress = now;
    return true;
}
