#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "bus/request_record.h"

// Where the reply to an asynchronous request is delivered. A synchronous request has the empty target.
struct ReplyTarget {
    std::string_view module;
    std::string_view command;
    std::uint16_t kind = 0;
    std::span<const std::byte> context = {};  // comes back in RequestRecord::context, cut to its size
};

enum class ReplyShape { SingleRecord, MultiRecord };

// Builds a request record, and owns it until it is detached.
class RequestCommand {
public:
    // False when there is no frame memory.
    bool Create(int connection, int priority, const ReplyTarget& target = {},
                ContinuationCallback continuation = nullptr);

    // Adds a command whose first item is the function code. Returns its request number, or 0, with the record as it
    // was, when the line cannot be built.
    int AddCommand(const ParamTable& items, ReplyShape shape);

    OwnedRequest Detach() { return std::move(m_record); }
    bool Free() { return FreeRequestRecord(m_record.release()); }

private:
    OwnedRequest m_record;
};

// Builds "R|<MAC address>|<request number>|<item>|..." and returns the request number. Returns 0 when there is no
// number to be had, an item holds a "|", or the line would not fit its block: the server would read another request.
int BuildRequestLine(const ParamTable& items, std::string& line);
// How many more bytes, separators included, a line of these items holds whatever its request number.
std::size_t RoomAfterItems(const ParamTable& items);

// Both are asked of the communication module: 0 and empty when it does not answer.
int NextRequestNo();
std::string GetLocalMacAddress();
