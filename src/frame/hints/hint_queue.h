#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "bus/records/frame_settings.h"
#include "bus/records/messages.h"

struct Hint {
    HintType type = HintType::Progress;
    std::string text;
};

// The hints that wait for the hint bar. Any thread may add; the main window takes them on its timer.
class HintQueue {
public:
    static constexpr int kTickMs = 100;
    static constexpr std::size_t kCapacity = 19;

    // It is open while there is a hint bar, and starts empty.
    void SetOpen(bool open);
    // A closed or full queue drops the hint, which is still in the history.
    void Add(const Hint& hint);
    // What the bar is to show from this tick on, if that changes. An empty hint clears the bar.
    std::optional<Hint> Tick(const SystemConfigParam& settings);

private:
    std::mutex m_lock;
    bool m_open = false;
    std::deque<Hint> m_waiting;
    int m_ticksShown = 0;
};

extern HintQueue theHintQueue;
