#include "standins/gateway/server/faults.h"

namespace gateway {

void Faults::Add(const Fields& arguments) {
    using enum Fault::Action;
    static const std::map<std::string, Fault::Action> kActions{
        {"pass", Pass}, {"refuse", Refuse}, {"answer", Answer}, {"delay", Delay}, {"hold", Hold},
        {"drop", Drop}, {"double", Double}, {"garble", Garble}, {"cut", Cut}};
    const auto [target, name, times, text, code] = Take<5>(arguments);
    const auto action = kActions.find(name);
    if (action == kActions.end() || ToInt(times) == 0 || (action->second == Delay && ToInt(text) < 0)) {
        throw Refusal{"bad fault"};
    }
    m_queued[target].push_back({action->second, ToInt(times), text, code});
}

Fault Faults::Next(const std::string& target) {
    const auto found = m_queued.find(target);
    if (found == m_queued.end() || found->second.empty()) return {};
    std::deque<Fault>& queue = found->second;
    const Fault fault = queue.front();
    if (queue.front().times > 0 && --queue.front().times == 0) queue.pop_front();
    return fault;
}

void Faults::Send(const std::shared_ptr<Link>& link, const std::string& message, const Fault& fault) {
    const std::string bytes = link->Frame(message);
    switch (fault.action) {
        using enum Fault::Action;
        case Delay:
            m_withheld.push_back({Clock::now() + std::chrono::milliseconds(ToInt(fault.text)), link, bytes});
            break;
        case Hold: m_withheld.push_back({Clock::time_point::max(), link, bytes}); break;
        case Drop: break;
        case Double: link->Send(bytes + bytes); break;
        case Garble: link->Send(link->Garble(message)); break;
        case Cut: link->Close(); break;
        default: link->Send(bytes);
    }
}

void Faults::Release(Clock::time_point now) {
    for (const Withheld& message : m_withheld) {
        const std::shared_ptr<Link> link = message.link.lock();
        if (link && message.due <= now) link->Send(message.bytes);
    }
    m_withheld.remove_if([now](const Withheld& message) { return message.due <= now; });
}

Clock::time_point Faults::NextDue() const {
    Clock::time_point first = Clock::time_point::max();
    for (const Withheld& message : m_withheld) first = std::min(first, message.due);
    return first;
}

}  // namespace gateway
