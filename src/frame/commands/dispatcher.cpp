#include "frame/commands/dispatcher.h"

#include <cstring>
#include <utility>

namespace {

// The most frequent come first.
constexpr CommandTable (*kSubjects[])() = {
    MemoryCommands,       //
    LogAndHintCommands,   //
    LinkedOrderCommands,  //
    SettingsCommands,     //
    KeyCommands,          //
    MainWindowCommands,   //
    ShellCommands,        //
    LifeCycleCommands,    //
};

}  // namespace

int FrameDispatch(const BusCall& call) {
    const std::string_view name = call.command;
    for (const auto subject : kSubjects) {
        for (const FrameCommand& command : subject()) {
            if (command.name != name) continue;
            return command.leastItems == 0 || call.HasItems(command.leastItems) ? command.answer(call) : 0;
        }
    }
    return 0;
}

int GiveResult(const BusCall& call, const void* bytes, std::size_t size) {
    if (!call.result) return call.Fail("输出缓存为空！");
    if (std::cmp_less(call.resultSize, size)) return call.Fail("输出缓存不够大！");
    std::memcpy(call.result, bytes, size);
    return 1;
}
