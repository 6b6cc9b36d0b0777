/*
 * Passes the modules' requests to the host program. Answers come back as the bus result or through
 * a bare address, so each buffer must already have the size the host expects.
 */
#include "bus/calls/host_calls.h"

#include <cstdint>

#include "bus/bus_call.h"
#include "bus/text.h"

// The host's commands take their result buffers without a size.

void ShowMessageBox(std::string_view caption, std::string_view text) {
    SendBus(kHostshell, "_ShowMessageBox", {caption, text});
}

int ShowVXMessageBox(std::string_view caption, std::string_view text, UINT type) {
    const bool agreed = SendBus(kHostshell, "_ShowVXMessageBox", {caption, text, type});
    // The type is compared as a whole, so MB_YESNO with an icon flag added is another type and
    // gives IDOK.
    if (type == MB_YESNO) return agreed ? IDYES : IDNO;
    return agreed || (type != MB_OK && type != MB_OKCANCEL) ? IDOK : IDCANCEL;
}

bool NotifyOrderFinish(bool sent) {
    // The result buffer is an input here. The bool is widened first because the host gets only an
    // address, with no size to tell it how much to read.
    std::int32_t value = sent;
    return SendBus(kHostshell, "_NotifyOrderFinish", {}, {&value});
}

bool IsValidCommandLine() {
    std::int32_t valid = 0;
    SendBus(kHostshell, "_IsValidCommandLine", {}, {&valid});
    return valid != 0;
}

std::string GetCommandLineFeatureString() {
    char text[kCellSize] = {};
    SendBus(kHostshell, "_GetCommandLineFeatureString", {}, {text});
    return std::string(FieldText(text));
}

bool GetUpdateData(int value) {
    return SendBus(kHostshell, "_GetUpdateData", {value});
}
