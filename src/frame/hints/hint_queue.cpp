/*
 * Holds hints back so that each stays on the bar for a while; adding and the timer's Tick meet
 * under one lock.
 */
#include "frame/hints/hint_queue.h"

HintQueue theHintQueue;

void HintQueue::SetOpen(bool open) {
    const std::lock_guard lock(m_lock);
    m_open = open;
    m_waiting.clear();
    m_ticksShown = 0;
}

void HintQueue::Add(const Hint& hint) {
    const std::lock_guard lock(m_lock);
    if (m_open && m_waiting.size() < kCapacity) m_waiting.push_back(hint);
}

std::optional<Hint> HintQueue::Tick(const SystemConfigParam& settings) {
    const std::lock_guard lock(m_lock);
    // A waiting hint shortens the stay of the one shown: a clearHintMinTime of 2000 means 20
    // ticks.
    const int dueMs = m_waiting.empty() ? settings.clearHintMaxTime : settings.clearHintMinTime;
    if (++m_ticksShown < dueMs / kTickMs) return std::nullopt;

    m_ticksShown = 0;
    if (m_waiting.empty()) return Hint{};
    Hint next = std::move(m_waiting.front());
    m_waiting.pop_front();
    return next;
}
