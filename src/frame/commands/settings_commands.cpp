#include <utility>

#include "bus/calls/frame_calls.h"
#include "frame/commands/dispatcher.h"
#include "frame/config/colors_file.h"
#include "frame/config/frame_settings.h"
#include "frame/keys/boss_key.h"
#include "frame/log/frame_log.h"

namespace {

// Off while a special-order window takes the normal order area's place.
bool theOrderAreaEnabled = true;

// Callers of these three commands may give their record without a size, and are then taken at their word; a size
// that is given must hold the whole record, which is read or written in one piece.
SystemConfigParam* CallersRecord(const BusCall& call) {
    const bool tooSmall = call.resultSize != 0 && std::cmp_less(call.resultSize, sizeof(SystemConfigParam));
    if (!call.result || tooSmall) {
        call.Fail(call.result ? "输出缓存不够大！" : "输出缓存为空！");
        return nullptr;
    }
    return static_cast<SystemConfigParam*>(call.result);
}

int GiveSystemSettings(const BusCall& call) {
    SystemConfigParam* const record = CallersRecord(call);
    if (!record) return 0;
    *record = theSettings.system;
    return 1;
}

// The caller learns which boss key is in effect.
int TakeSystemSettings(const BusCall& call) {
    SystemConfigParam* const wanted = CallersRecord(call);
    if (!wanted) return 0;
    ChangeBossKey(GetMainWndHandle(), theSettings.system, *wanted);
    theSettings.system = *wanted;
    theLog.SetLevel(wanted->logLevel);
    return 1;
}

int TakeKeyAndHintSettings(const BusCall& call) {
    const SystemConfigParam* const wanted = CallersRecord(call);
    if (!wanted) return 0;
    SystemConfigParam& system = theSettings.system;
    system.hotKey = wanted->hotKey;
    system.hotKeyMask = wanted->hotKeyMask;
    system.logLevel = wanted->logLevel;
    system.clearHintMaxTime = wanted->clearHintMaxTime;
    system.clearHintMinTime = wanted->clearHintMinTime;
    system.hintSoundType = wanted->hintSoundType;
    theLog.SetLevel(system.logLevel);
    return 1;
}

int SetShowDeepQuotation(const BusCall& call) {
    theSettings.showDeepQuotation = call.Int(0);
    return 1;
}

int SetInbuiltOrder(const BusCall& call) {
    theSettings.inbuiltOrder = call.Int(0);
    return 1;
}

template <bool kEnabled>
int EnableOrderArea(const BusCall& call) {
    theOrderAreaEnabled = kEnabled;
    SendBus(kPlainticket, call.command);
    return 1;
}

constexpr FrameCommand kCommands[] = {
    {"_GetWindowColor", [](const BusCall& call) { return GiveResult(call, theWindowColors); }},
    {"_GetSystemConfigParam", GiveSystemSettings},
    {"_SetSystemConfigParam", TakeSystemSettings},
    {"_SetOrderConfigParam", TakeKeyAndHintSettings},
    {"_GetShowDeepQuotationState", [](const BusCall&) { return theSettings.showDeepQuotation; }},
    {"_SetShowDeepQuotationState", SetShowDeepQuotation, 1},
    {"_GetInbuiltOrderState", [](const BusCall&) -> int { return theSettings.inbuiltOrder && theOrderAreaEnabled; }},
    {"_SetInbuildOrderState", SetInbuiltOrder, 1},
    {"_EnabledPlainticketArea", EnableOrderArea<true>},
    {"DisabledPlainticketArea", EnableOrderArea<false>},
};

}  // namespace

CommandTable SettingsCommands() {
    return kCommands;
}
