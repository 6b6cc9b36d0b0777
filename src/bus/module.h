// What makes a library a bus module. bus/exports gives it the two exports; the module itself defines the first two
// functions below:
//
//     void InitBusModule() { RegisterBusModule(kPrefdesk); }
//     int LocalDoDataTransfer(const BusCall& call) { return call.Is("_SetFocus") ? SetFocus() : 0; }
#pragma once

#include <windows.h>

#include "bus/bus_call.h"

// Called once, while the library loads and the loader's lock is held: register, and no more.
void InitBusModule();

// Answers the calls addressed to the module's own bus name. A command that it does not know gives 0 and no text.
int LocalDoDataTransfer(const BusCall& call);

// Where calls for other bus names go. A module forwards them to the router that linked it; the frame, being the
// router, registers its own routes.
struct BusRoutes {
    int (*link)(const BusCall&);
    int (*call)(const BusCall&);
    int (*asyncCall)(const BusCall&);
};

void RegisterBusModule(const char* busName);
void RegisterBusRouter(const char* busName, const BusRoutes& routes);

// The library that this code is compiled into.
HMODULE GetOwnModule();
