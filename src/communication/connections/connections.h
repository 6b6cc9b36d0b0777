// The logical connections of the process.
#pragma once

#include <string>

#include "communication/connections/connection_slot.h"
#include "requests/request_types.h"

extern ReceiveQueue theReceiveQueue;

// Null, with the reason, for a number that no slot has.
CConnectionSlot* FindSlot(int connection, std::string& error);
CConnectionSlot& TradeSlot();
CConnectionSlot& QuotationSlot();

void DisconnectAllSlots();
