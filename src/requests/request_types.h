// What all builders and readers of the request library have in common.
//
// A builder that takes a ReplyTarget is asynchronous. It returns the request number, or 0 with the reason in `error`.
// The finished record arrives at the target later, on the host's thread, and goes to the builder's Receive... reader.
// No reader frees the record. Every other builder blocks until the reply is in, and may be called on any thread.
//
// A result that tests false (0, null, no value, a RowChain without its one row) is a failure, and `error` says why. A
// list is a std::optional<RowChain>, because an empty list is a success. After a failure the global tables are as they
// were. Nothing is shown to the trader unless the declaration says so.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "bus/outcome.h"
#include "bus/records/order_texts.h"
#include "bus/request_command.h"
#include "bus/request_record.h"
#include "bus/row_chain.h"

// Each builder defaults to the route that the terminal uses for it.
struct RequestRoute {
    int priority;
    int connection = kTradeConnection;
};
// An urgent request displaces a routine one, which then fails even if it has already reached the server.
inline constexpr RequestRoute kRoutineRequest{1};
inline constexpr RequestRoute kUrgentRequest{2};

// The command at which the modules take their replies.
inline constexpr char kReceiveComData[] = "_ReceiveComData";

// Items by which the broker's server narrows a list. The terminal only passes them on; an empty one matches all.
template <std::size_t Count>
using Filters = std::array<ItemText, Count>;

// YYYYMMDD, both days included.
struct DateRange {
    ItemText first;
    ItemText last;
};
