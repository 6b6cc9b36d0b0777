#pragma once

#include <chrono>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "standins/gateway/server/link.h"

namespace gateway {

using Clock = std::chrono::steady_clock;

struct Fault {
    enum class Action { Pass, Refuse, Answer, Delay, Hold, Drop, Double, Garble, Cut, Rewrite, Shorten };

    // A damaged message is counted with the lost ones: the damages that tests choose leave it unreadable.
    bool LosesMessage() const {
        return action == Action::Drop || action == Action::Garble || action == Action::Cut ||
               action == Action::Rewrite || action == Action::Shorten;
    }

    // Rewrite: field `text` (from 1) becomes `code`, byte for byte. Shorten: the message ends after `text` fields.
    std::string Damaged(const std::string& message) const;

    Action action = Action::Pass;
    int times = 1;  // negative: for ever
    std::string text{}, code{};
};

// The faults that a test has ordered, and the messages that they keep back.
class Faults {
public:
    // From the arguments of the control command: target, action, times, text, code.
    void Add(const Fields& arguments);
    void Clear() { m_queued.clear(); }

    // The fault for the next message of a function code or of "push"; Pass when none is queued.
    Fault Next(const std::string& target);
    // Faults queued for "push:KIND" come before those for any push.
    Fault NextForPush(const std::string& line);
    // For the next message of that function code; a fetch of the next record finds first the faults queued for
    // "0:FUNCTION", where FUNCTION is that of its list, then those for any record.
    Fault NextForRequest(const std::string& function, const std::string& listFunction);
    void Send(const std::shared_ptr<Link>& link, const std::string& message, const Fault& fault);

    // Sends the messages that are due at that time; Clock::time_point::max() includes the held ones.
    void Release(Clock::time_point now);
    Clock::time_point NextDue() const;

private:
    struct Withheld {
        Clock::time_point due;
        std::weak_ptr<Link> link;
        std::string bytes;
    };

    std::map<std::string, std::deque<Fault>> m_queued;
    std::list<Withheld> m_withheld;
};

}  // namespace gateway
