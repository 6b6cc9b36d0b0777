#include "communication/connections/connections.h"

#include <array>

ReceiveQueue theReceiveQueue;

namespace {

constexpr int kSlotCount = 16;

struct Slot : CConnectionSlot {
    Slot() : CConnectionSlot(theReceiveQueue) {}
};

std::array<Slot, kSlotCount> theConnectionSlots;

}  // namespace

CConnectionSlot* FindSlot(int connection, std::string& error) {
    if (connection >= 0 && connection < kSlotCount) return &theConnectionSlots[connection];
    error = "使用的连接号越界！";
    return nullptr;
}

CConnectionSlot& TradeSlot() {
    return theConnectionSlots[kTradeConnection];
}

CConnectionSlot& QuotationSlot() {
    return theConnectionSlots[kQuoteConnection];
}

void DisconnectAllSlots() {
    for (CConnectionSlot& slot : theConnectionSlots) {
        if (slot.IsOpen()) slot.Disconnect();
    }
}
