#include "bus/module.h"

#include "standins/globaldata/commands.h"

void InitBusModule() {
    RegisterBusModule(kGlobalData);
}

int LocalDoDataTransfer(const BusCall& call) {
    for (const auto commands : {TableCommands(), LoginCommands(), SettingsCommands()}) {
        for (const Command& command : commands) {
            if (!call.Is(command.name)) continue;
            return command.itemCount == 0 || call.HasItems(command.itemCount) ? command.answer(call) : 0;
        }
    }
    return 0;
}
