// When the lists are asked for again after the pages refused a row. A host may store the same damaged row again after
// every list: asking at once for each refusal would query the lists without pause. So the refusals of one burst ask
// once, no list is asked for again sooner than a second after its last query, and the pause doubles while the same
// damage returns. A rule without a window: the account window keeps the clock.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ledgerpane/page/page_kind.h"

class RefusalRequery {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFirstPause = std::chrono::seconds(1);
    static constexpr Clock::duration kLongestPause = std::chrono::seconds(32);

    // A refused row asks for these pages; `damage` names what was refused, so that its return is known.
    void Ask(const std::vector<PageKind>& pages, const std::string& damage);
    // The pages whose query is due, each of them now counted as queried.
    std::vector<PageKind> TakeDue(Clock::time_point now);
    // When the next page falls due; none while no page waits.
    std::optional<Clock::time_point> NextDue(Clock::time_point now) const;

private:
    struct Page {
        bool waiting = false;
        std::optional<Clock::time_point> queriedAt;  // after a refusal
        Clock::duration pause = kFirstPause;
        std::string damage;  // the last one that asked
    };
    static Clock::time_point DueAt(const Page& page, Clock::time_point now);

    std::map<PageKind, Page> m_pages;
};
