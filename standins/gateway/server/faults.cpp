#include "standins/gateway/server/faults.h"

#include <algorithm>

#include "bus/function_code.h"

namespace gateway {

void Faults::Add(const Fields& arguments) {
    using enum Fault::Action;
    static const std::map<std::string, Fault::Action> kActions{
        {"pass", Pass}, {"refuse", Refuse},   {"answer", Answer},  {"delay", Delay},
        {"hold", Hold}, {"drop", Drop},       {"double", Double},  {"garble", Garble},
        {"cut", Cut},   {"rewrite", Rewrite}, {"shorten", Shorten}};
    const auto [target, name, times, text, code] = Take<5>(arguments);
    const auto action = kActions.find(name);
    const bool damages = action != kActions.end() && (action->second == Rewrite || action->second == Shorten);
    if (action == kActions.end() || ToInt(times) == 0 || (action->second == Delay && ToInt(text) < 0) ||
        (damages && ToInt(text) < 1)) {
        throw Refusal{"bad fault"};
    }
    m_queued[target].push_back({action->second, ToInt(times), text, code});
}

void Faults::Spare(int number) {
    for (auto& [target, queue] : m_queued) {
        for (Fault& fault : queue) fault.sparedFrom = std::min(fault.sparedFrom, number);
    }
}

Fault Faults::Next(const std::string& target, int requestNumber) {
    const auto found = m_queued.find(target);
    if (found == m_queued.end() || found->second.empty()) return {};
    std::deque<Fault>& queue = found->second;
    if (requestNumber >= queue.front().sparedFrom) return {};
    const Fault fault = queue.front();
    if (queue.front().times > 0 && --queue.front().times == 0) queue.pop_front();
    return fault;
}

Fault Faults::NextForPush(const std::string& line) {
    const auto [prefix, kind] = Take<2>(Split(line));
    const auto found = m_queued.find("push:" + kind);
    return found != m_queued.end() && !found->second.empty() ? Next(found->first) : Next("push");
}

Fault Faults::NextForRequest(const std::string& function, int requestNumber, const std::string& firstOfList) {
    if (function != std::to_string(static_cast<int>(FunctionCode::NextRecord))) return Next(function, requestNumber);
    const auto found = firstOfList.empty() ? m_queued.end() : m_queued.find(function + ":" + firstOfList);
    return Next(found != m_queued.end() && !found->second.empty() ? found->first : function, requestNumber);
}

// On the raw line, so that a value may hold any byte, a separator or a line break included.
std::string Fault::Damaged(const std::string& message) const {
    const std::size_t field = static_cast<std::size_t>(ToInt(text));
    std::vector<std::size_t> ends;  // of each field, at its separator
    for (std::size_t end = message.find('|'); end != message.npos; end = message.find('|', end + 1))
        ends.push_back(end);
    if (action == Action::Shorten) return field < ends.size() ? message.substr(0, ends[field - 1] + 1) : message;
    std::string damaged = message;
    while (ends.size() < field) {
        damaged += '|';
        ends.push_back(damaged.size() - 1);
    }
    const std::size_t begin = field == 1 ? 0 : ends[field - 2] + 1;
    return damaged.replace(begin, ends[field - 1] - begin, code);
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
        case Rewrite:
        case Shorten: link->Send(link->Frame(fault.Damaged(message))); break;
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
