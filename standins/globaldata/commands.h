// The stand-in for the broker's global data. It keeps everything in memory, for as long as it is loaded.
#pragma once

#include <span>
#include <string_view>

#include "bus/bus_call.h"

struct Command {
    std::string_view name;
    int itemCount;  // at least
    int (*answer)(const BusCall&);
};

std::span<const Command> TableCommands();
std::span<const Command> LoginCommands();
std::span<const Command> SettingsCommands();

inline constexpr char kNoBuffer[] = "输出缓存为空！";
