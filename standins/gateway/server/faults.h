#pragma once

#include <chrono>
#include <climits>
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
    int times = 1;  // negative: for ever; for the first record of a list, the number of lists
    std::string text{}, code{};
    // Requests numbered so or above, and the records of their lists, pass it by.
    int sparedFrom = INT_MAX;
};

// The faults that a test has ordered, and the messages that they keep back.
class Faults {
public:
    // From the arguments of the control command: target, action, times, text, code.
    void Add(const Fields& arguments);
    void Clear() { m_queued.clear(); }
    // The faults queued now let requests numbered `number` or above go by, and the records of their lists.
    void Spare(int number);

    // The fault for the next message of a function code or of "push"; Pass when none is queued, or when the first one
    // spares the request of that number.
    Fault Next(const std::string& target, int requestNumber = 0);
    // Faults queued for "push:KIND" come before those for any push.
    Fault NextForPush(const std::string& line);
    // For a request of that function code and number. A fetch of the first record of a list finds first the faults
    // queued for "0:FUNCTION", where FUNCTION is that of its list (`firstOfList`, empty for any later fetch), then
    // those for any record: a list is damaged whole, never in the rest of its records.
    Fault NextForRequest(const std::string& function, int requestNumber, const std::string& firstOfList);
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
