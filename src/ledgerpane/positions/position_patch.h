#pragma once
// Keeping the position table current after a fill, without asking for the whole account.

#include <string>
#include <string_view>

// A fill that the position table does not show yet.
struct PendingPositionChange {
    std::string contract;
    std::string tradingCode;
    std::string buySell;
    std::string openClose;

    bool operator==(const PendingPositionChange&) const = default;
};

enum class PatchResult {
    Done,
    Failed,         // the table is as it was
    NeedsFullQuery  // likewise, but the server can be asked
};

// Asks the server for the one position that the fill changed, and writes it and its subtotal into the table. Blocks.
PatchResult PatchPosition(const PendingPositionChange& change, std::string_view listMode);
