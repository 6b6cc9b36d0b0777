// The commands that the frame answers under its own bus name: one small table for each subject.
#pragma once

#include <span>
#include <string_view>

#include "bus/bus_call.h"

struct FrameCommand {
    std::string_view name;
    int (*answer)(const BusCall&);
    int leastItems = 0;  // a shorter table fails the call before it is answered
};
using CommandTable = std::span<const FrameCommand>;

// A new subject declares its table here and joins the list in dispatcher.cpp.
CommandTable MemoryCommands();
CommandTable LogAndHintCommands();
CommandTable SettingsCommands();
CommandTable KeyCommands();
CommandTable MainWindowCommands();
CommandTable ShellCommands();
CommandTable LinkedOrderCommands();
CommandTable LifeCycleCommands();

// An unknown command gives 0 and no text.
int FrameDispatch(const BusCall& call);

// Copies an answer into the caller's result buffer, or fails the call when that is missing or too small.
int GiveResult(const BusCall& call, const void* bytes, std::size_t size);
template <class Record>
int GiveResult(const BusCall& call, const Record& record) {
    return GiveResult(call, &record, sizeof record);
}
