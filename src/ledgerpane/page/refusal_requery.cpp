#include "ledgerpane/page/refusal_requery.h"

#include <algorithm>

void RefusalRequery::Ask(const std::vector<PageKind>& pages, const std::string& damage) {
    for (const PageKind kind : pages) {
        Page& page = m_pages[kind];
        // Only a new burst after a query counts as a return; the rows of one burst wait for the same query.
        if (!page.waiting) {
            const bool returned = page.queriedAt && page.damage == damage;
            page.pause = returned ? std::min(page.pause * 2, kLongestPause) : kFirstPause;
        }
        page.waiting = true;
        page.damage = damage;
    }
}

RefusalRequery::Clock::time_point RefusalRequery::DueAt(const Page& page, Clock::time_point now) {
    // Another damage starts again at the first pause, which still keeps one query a second at most.
    return page.queriedAt ? std::max(now, *page.queriedAt + page.pause) : now;
}

std::vector<PageKind> RefusalRequery::TakeDue(Clock::time_point now) {
    std::vector<PageKind> due;
    for (auto& [kind, page] : m_pages) {
        if (!page.waiting || DueAt(page, now) > now) continue;
        page.waiting = false;
        page.queriedAt = now;
        due.push_back(kind);
    }
    return due;
}

std::optional<RefusalRequery::Clock::time_point> RefusalRequery::NextDue(Clock::time_point now) const {
    std::optional<Clock::time_point> next;
    for (const auto& [kind, page] : m_pages) {
        if (page.waiting) next = std::min(next.value_or(Clock::time_point::max()), DueAt(page, now));
    }
    return next;
}
