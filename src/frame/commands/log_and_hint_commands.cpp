#include "bus/text.h"
#include "frame/commands/dispatcher.h"
#include "frame/hints/hint_file.h"
#include "frame/hints/hint_queue.h"
#include "frame/log/frame_log.h"

namespace {

char theScrollInfo[kCellSize];

int WriteLogEntry(const BusCall& call) {
    theLog.Write(static_cast<LogType>(call.Int(0)), call.Text(1));
    return 1;
}

int TakeHint(const BusCall& call) {
    const std::string path = HintFilePath();
    if (path.empty()) return 0;
    if (!call.HasItems(2)) return call.table ? call.Fail("参数表必须包含二个参数！") : 0;

    const Hint hint{static_cast<HintType>(call.Int(0)), std::string(call.Text(1))};
    theHintQueue.Add(hint);
    AppendHint(path, hint);
    return 1;
}

int GiveHintHistory(const BusCall& call) {
    auto* const table = static_cast<ParamTable*>(call.result);
    const auto lines = ReadHintLines(HintFilePath());
    if (!table || !lines) return 0;
    if (!table->Reserve(static_cast<int>(lines->size()))) return 0;
    for (const std::string& line : *lines) table->AddString(Format("%s\n", CutText(line, kMaxCellText - 1)));
    return 1;
}

int SetScrollInfo(const BusCall& call) {
    CopyText(theScrollInfo, call.Text(0));
    return 1;
}

constexpr FrameCommand kCommands[] = {
    {"_WriteErrorLog", WriteLogEntry, 2},
    {"_SetHintText", TakeHint},
    {"_GetHintText", GiveHintHistory},
    {"_SetScrollInfo", SetScrollInfo, 1},
    {"_GetScrollInfo", [](const BusCall& call) { return GiveResult(call, theScrollInfo); }},
};

}  // namespace

CommandTable LogAndHintCommands() {
    return kCommands;
}
