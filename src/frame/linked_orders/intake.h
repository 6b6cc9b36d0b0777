// The five commands by which a window hands in an order. Each applies the trader's settings on the caller's thread and
// queues a task. It gives 1 when that is queued; after 0 the sender gets no result call.
#pragma once

#include "bus/bus_call.h"

int AddCloseTask(const BusCall& call);
int AddOpenTriggerTask(const BusCall& call);
int AddWinLossTask(const BusCall& call);
int AddReverseTask(const BusCall& call);
int AddChangePriceTask(const BusCall& call);
