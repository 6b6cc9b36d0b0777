#include "frame/keys/one_key_match.h"

#include <windows.h>

#include <algorithm>

namespace {

std::optional<char> CharacterOf(unsigned virtualKey) {
    if (virtualKey >= '0' && virtualKey <= '9') return static_cast<char>(virtualKey);
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_DIVIDE) return "0123456789*+,-./"[virtualKey - VK_NUMPAD0];
    return std::nullopt;
}

}  // namespace

std::optional<OneKeyPress> MatchOneKeyOrderKey(unsigned virtualKey, std::optional<ReverseModifier> held,
                                               const OrderConfigParam& settings) {
    const std::optional<char> character = CharacterOf(virtualKey);
    const auto isPressed = [&](std::int32_t key) { return character == static_cast<char>(key); };
    if (!isPressed(settings.cancelAllKey) &&
        std::ranges::none_of(settings.oneKeyOrders, isPressed, &OneKeyOrderSetting::key)) {
        return std::nullopt;
    }
    return OneKeyPress{*character, held == settings.reverseModifier};
}
