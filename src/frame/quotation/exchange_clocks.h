#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The time and the market state at each exchange, kept as an offset from this computer's clock.
class ExchangeClocks {
public:
    // Asks the server, and waits for its three answers. Also gives the global data the day's dates. After a failure
    // there are no clocks.
    bool LoadExchangeTimes();

    int Count() const { return static_cast<int>(m_entries.size()); }
    // Empty for a position without a clock.
    std::string FormatExchangeTime(int position, std::time_t now) const;
    // The empty seat stands for all.
    void SetState(std::string_view seat, std::string_view state);

private:
    struct ExchangeClockEntry {
        std::string name;
        std::string seat;
        std::time_t offset = 0;  // seconds ahead
        std::string state;       // a SessionState
    };

    std::vector<ExchangeClockEntry> m_entries;
};
