#pragma once

#include "bus/calls/linked_orders.h"
#include "bus/request_record.h"

class SpecialOrderWindows;

// What comes back for the panels' requests. Both return the bus result.
int RouteReply(SpecialOrderWindows& windows, RequestRecord& reply);
int RouteLinkedOrderResult(SpecialOrderWindows& windows, const LinkedOrderResult& result, bool ofProfitLossOrder);
