#include "frame/hints/hint_history.h"

#include <algorithm>

std::span<const HintCategory> HintCategories() {
    using enum HintType;
    static const HintCategory kCategories[] = {
        {"全部", {}},
        {"交易类信息", {OrderResult, Deal, CancelResult}},
        {"交易所状态", {ExchangeState, ExchangeNotice}},
        {"连接信息", {Connection}},
        {"错误信息", {Error}},
        {"银/证期转帐", {Transfer}},
        {"其他信息", {Progress}},
    };
    return kCategories;
}

std::vector<std::string> HintsOfCategory(std::span<const std::string> history, const HintCategory& category) {
    std::vector<std::string> rows;
    bool showing = category.types.empty();
    for (std::string_view line : history) {
        if (line.ends_with('\n')) line.remove_suffix(1);
        const bool isTypeLine = line.size() == 1 && line[0] >= '0' && line[0] <= '9';
        if (isTypeLine) {
            showing =
                category.types.empty() || std::ranges::count(category.types, static_cast<HintType>(line[0] - '0')) > 0;
        } else if (showing) {
            rows.emplace_back(line);
        }
    }
    return rows;
}
