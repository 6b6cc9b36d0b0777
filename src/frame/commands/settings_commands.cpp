#include "bus/calls/frame_calls.h"
#include "frame/commands/dispatcher.h"
#include "frame/config/colors_file.h"
#include "frame/config/frame_settings.h"
#include "frame/keys/boss_key.h"
#include "frame/log/frame_log.h"

namespace {

// Off while a special-order window takes the normal order area's place.
bool theOrderAreaEnabled = true;

// The callers of these three commands give no size with their record.
SystemConfigParam* CallersRecord(const BusCall& call) {
    return static_cast<SystemConfigParam*>(call.result);
}

int GiveSystemSettings(const BusCall& call) {
    if (!CallersRecord(call)) return 0;
    *CallersRecord(call) = theSettings.system;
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
