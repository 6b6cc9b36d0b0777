#include "frame/hints/hint_history.h"

#include <algorithm>
#include <utility>

#include "bus/text.h"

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
    if (m_types.empty()) {
        if (!isTypeLine) rows.emplace_back(line);
        return;
    }
    if (std::exchange(m_takesNextLine, false)) {
        rows.emplace_back(line);  // the hint's time line
        m_showing = true;
        return;
    }
    if (isTypeLine && std::ranges::count(m_types, static_cast<HintType>(line[0] - '0')) > 0) {
        m_takesNextLine = true;
        return;
    }
    // Another hint's type line, a time line before 10:00 or a line that does not begin with a number ends the
    // continuation lines of the hint at hand.
    const int leading = ToInt(line);
    if (leading >= 0 && leading <= 9) {
        m_showing = false;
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
