#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Every window that holds an order input. Each has its own follow-price flag and field locks in the order settings.
enum class OrderWindow { Normal, Popup, Batch, Condition, ProfitLoss, SingleLeg, Combination };

// The type that a special-order window is created with.
enum class SpecialOrderType : std::int32_t {
    None = 0,
    Condition = 1,
    ProfitLoss = 2,
    Batch = 5,
    SingleLeg = 6,
    Combination = 7,
};

// The answer to `_GetPopupWindowType`: which special-order window is open. It is numbered differently from the types.
enum class OpenOrderWindow : std::int32_t {
    None = -1,
    ProfitLoss = 1,
    Condition = 2,
    Batch = 3,
    SingleLeg = 4,
    Combination = 5,
};

// The item of `_SelectOrderItem`, which opens a special-order window.
inline constexpr std::string_view kProfitLossOrderItem = "_YSOrder";
inline constexpr std::string_view kConditionOrderItem = "_TJOrder";
inline constexpr std::string_view kBatchOrderItem = "_PLOrder";
inline constexpr std::string_view kSingleLegOrderItem = "_SingleOrder";
inline constexpr std::string_view kCombinationOrderItem = "_CombineOrder";

struct SpecialOrderWindow {
    OrderWindow window;
    SpecialOrderType type;
    OpenOrderWindow openNumber;
    std::string_view item;
};

// In the order in which the open one is looked for.
inline constexpr SpecialOrderWindow kSpecialOrderWindows[] = {
    {OrderWindow::ProfitLoss, SpecialOrderType::ProfitLoss, OpenOrderWindow::ProfitLoss, kProfitLossOrderItem},
    {OrderWindow::Condition, SpecialOrderType::Condition, OpenOrderWindow::Condition, kConditionOrderItem},
    {OrderWindow::Batch, SpecialOrderType::Batch, OpenOrderWindow::Batch, kBatchOrderItem},
    {OrderWindow::SingleLeg, SpecialOrderType::SingleLeg, OpenOrderWindow::SingleLeg, kSingleLegOrderItem},
    {OrderWindow::Combination, SpecialOrderType::Combination, OpenOrderWindow::Combination, kCombinationOrderItem},
};

constexpr std::optional<OrderWindow> ToOrderWindow(SpecialOrderType type) {
    for (const SpecialOrderWindow& special : kSpecialOrderWindows) {
        if (special.type == type) return special.window;
    }
    return std::nullopt;
}

constexpr std::optional<OrderWindow> ToOrderWindow(OpenOrderWindow open) {
    for (const SpecialOrderWindow& special : kSpecialOrderWindows) {
        if (special.openNumber == open) return special.window;
    }
    return std::nullopt;
}

// How the pop-up order window was left; the global data keeps it between openings.
struct PopupWindowAttr {
    std::int32_t x{};  // screen pixels
    std::int32_t y{};
    std::int32_t keepWindow{};  // a check box that is stored and has no effect
    std::int32_t alwaysOnTop{};
    std::int32_t transparent{};
    std::int32_t transparencyLevel{};  // the slider's position; 0 is opaque
};
static_assert(sizeof(PopupWindowAttr) == 24);
