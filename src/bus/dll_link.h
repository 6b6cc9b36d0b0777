#pragma once

#include <windows.h>

#include "bus/bus_call.h"

// One side's link to the other: a module's to its router, and the frame's to its host.
struct DllLink {
    HMODULE module = nullptr;
    BusEntry* doDataTransfer = nullptr;
    BusEntry* saDoDataTransfer = nullptr;
    char busName[MAX_PATH] = {};
};

// Answers `_CreateDllLink`: stores the caller's link and tells it `ownBusName`.
int AcceptDllLink(const BusCall& call, const char* ownBusName, DllLink& link);

// Sends `_CreateDllLink` to a library's entry, offering this binary's two entries under `ownBusName`. On success
// `theirBusName` is the name that the library answered with.
bool OfferDllLink(BusEntry* theirEntry, HMODULE ownModule, const char* ownBusName, std::string& theirBusName,
                  std::string& error);

// A library's entry point, by its exported name; null when it has none.
BusEntry* FindBusEntry(HMODULE library, const char* name);
