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

void HintFilter::Take(std::string_view line, std::vector<std::string>& rows) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    const bool isTypeLine = line.size() == 1 && line[0] >= '0' && line[0] <= '9';
    if (isTypeLine) {
        m_showing = m_types.empty() || std::ranges::count(m_types, static_cast<HintType>(line[0] - '0')) > 0;
    } else if (m_showing) {
        rows.emplace_back(line);
    }
}

std::vector<std::string> HintsOfCategory(std::span<const std::string> history, const HintCategory& category) {
    std::vector<std::string> rows;
    HintFilter filter(category);
    for (const std::string& line : history) filter.Take(line, rows);
    return rows;
}
