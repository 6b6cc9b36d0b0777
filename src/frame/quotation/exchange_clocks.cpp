/*
 * Works out how far each main exchange's clock is from this computer's, and formats times from
 * that. LoadExchangeTimes asks the server for its date and time, the seats' offsets and the
 * session states, and builds one entry for each main seat. Afterwards no request is needed:
 * FormatExchangeTime adds the stored offset to the caller's local time, and SetState keeps the
 * session state current.
 */
#include "frame/quotation/exchange_clocks.h"

#include <optional>

#include "bus/calls/global_data_calls.h"
#include "bus/cells/exchange_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"
#include "requests/reference_queries.h"

namespace {

constexpr std::size_t kLongestName = 15;

// Reads fixed positions: "20240315" and "13:05:09" give day 15, month 2 (counted from 0), year 124
// (counted from 1900) and 13:05:09. The size of a literal includes its closing zero, hence the
// minus 1.
std::optional<std::time_t> MomentOf(const SystemDate& server) {
    const std::string_view date = server.tradingDate, time = server.time;
    if (date.size() < std::size("YYYYMMDD") - 1 || time.size() < std::size("HH:MM:SS") - 1) return std::nullopt;
    std::tm parts{.tm_sec = ToInt(time.substr(6, 2)),
                  .tm_min = ToInt(time.substr(3, 2)),
                  .tm_hour = ToInt(time.substr(0, 2)),
                  .tm_mday = ToInt(date.substr(6, 2)),
                  .tm_mon = ToInt(date.substr(4, 2)) - 1,
                  .tm_year = ToInt(date.substr(0, 4)) - 1900,
                  .tm_isdst = -1};
    const std::time_t moment = std::mktime(&parts);
    // mktime reports failure as -1.
    return moment < 0 ? std::nullopt : std::optional(moment);
}

}  // namespace

bool ExchangeClocks::LoadExchangeTimes() {
    // Emptied first, so a load that fails leaves no clocks instead of old ones.
    m_entries.clear();
    std::string error;
    const std::optional<SystemDate> server = QuerySystemDate(error);
    if (!server) return false;
    const std::time_t now = std::time(nullptr);  // before the next two requests, however long they take
    SetSystemDate(server->tradingDate, server->calendarDate);

    // Where the server says that it will not tell the offsets, the exchanges go by its own clock; where nothing
    // readable came back, no clock is shown rather than one that may be off by an exchange's offset.
    const OwnedRequest offsetReply = QuerySeatTimeOffset("", error);
    if (!offsetReply) return false;
    const std::optional<RowChain> offsets =
        IsRefusal(*offsetReply) ? RowChain() : ReadReplyRows(*offsetReply, ListLayout(kSeatCellCount), error);
    if (!offsets) return false;
    const std::optional<RowChain> states = QueryTradeSettleParams(kSessionStatesQuery, error);
    const std::optional<std::time_t> serverNow = MomentOf(*server);
    if (!states || !serverNow) return false;

    for (const ExchangeRecord& exchange : GetExchanges()) {
        if (!exchange.isMainSeat) continue;
        ExchangeClockEntry entry{.name = std::string(CutText(FieldText(exchange.name), kLongestName)),
                                 .seat = std::string(FieldText(exchange.seat))};
        for (const RowBlock& row : *offsets) {
            // The loop does not stop at a match, so with several rows for one seat the last one
            // counts.
            if (row[SeatCell::Seat] == entry.seat) entry.offset = ToInt(row[SeatCell::TimeOffset]);
        }
        for (const RowBlock& row : *states) {
            if (row[TradeParamCell::Seat] == entry.seat) entry.state = row[TradeParamCell::Value];
        }
        // Adds the server's lead over this computer. If the server says 1000 when the local clock
        // says 990, and the seat's offset is 30, the entry holds 40; at local time 995 the clock
        // shows 1035.
        entry.offset += *serverNow - now;
        m_entries.push_back(entry);
    }
    return true;
}

std::string ExchangeClocks::FormatExchangeTime(int position, std::time_t now) const {
    // An index out of range gives the empty text, which also covers an empty list.
    if (position < 0 || position >= Count()) return "";
    const ExchangeClockEntry& entry = m_entries[position];
    const std::time_t moment = now + entry.offset;
    const std::tm* const time = std::localtime(&moment);
    if (!time) return "";
    return Format("%s：%02d：%02d：%02d %s", entry.name, time->tm_hour, time->tm_min, time->tm_sec,
                  SessionStateText(entry.state));
}

void ExchangeClocks::SetState(std::string_view seat, std::string_view state) {
    for (ExchangeClockEntry& entry : m_entries) {
        // An empty seat matches every entry, so one call can change the state of all exchanges.
        if (seat.empty() || entry.seat == seat) entry.state = state;
    }
}
