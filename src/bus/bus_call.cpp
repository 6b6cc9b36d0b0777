/*
 * Carries calls over the bus in both directions. SendBus passes a command to DoDataTransfer and
 * turns the receiver's reason buffer into a string. On the receiving side AnswerGuarded runs a
 * handler on a BusCall, whose checks report through Fail, so one expression both writes the error
 * text and yields the failing result 0.
 */
#include "bus/bus_call.h"

#include <exception>

#include "bus/text.h"

int SendBus(const char* module, const char* command, const ParamTable& items, ResultBuffer result, std::string* error) {
    // The entry takes a mutable table; the items lie in the table's block, which is never const.
    auto* table = const_cast<ParamTable*>(&items);
    if (!error) return DoDataTransfer(module, command, table, result.address, result.size, nullptr, 0);

    // Zeroed, so a receiver that fails without giving a reason leaves an empty text. `error` is
    // written only on failure; after a success it keeps what it held.
    char reason[kCellSize] = {};
    const int answer = DoDataTransfer(module, command, table, result.address, result.size, reason, sizeof reason);
    if (!answer) *error = FieldText(reason);
    return answer;
}

void CopyErrorText(std::string_view text, char* error, int errorSize) {
    CopyFixedText(text, error, errorSize);
}

bool BusCall::HasItems(int count) const {
    static constexpr const char* kNumerals[] = {"一", "两", "三", "四", "五", "六", "七", "八", "九", "十"};
    if (!table) return Fail("参数表不能为空！");
    // A count of 0 or less ends here, so the index count - 1 below is never negative. Asking for 2
    // items of a 1-item table reads 两个; from 11 on the number is written in digits.
    if (Count() >= count) return true;
    return Fail(Format("参数表必须包含%s个参数！",
                       count <= std::ssize(kNumerals) ? kNumerals[count - 1] : FormatArgument(count)));
}

bool BusCall::HasReadableTable() const {
    return !table || table->IsReadable() || Fail("参数表已损坏！");
}

int BusCall::Fail(std::string_view text) const {
    CopyErrorText(text, error, errorSize);
    return 0;
}

int BusCall::ForwardTo(BusEntry* entry) const {
    return entry(module, command, table, result, resultSize, error, errorSize);
}

int AnswerGuarded(int (*handler)(const BusCall&), const BusCall& call) noexcept {
    // Is() compares the command as a string, which a null pointer cannot be.
    if (!call.command) return 0;
    try {
        return handler(call);
    } catch (const std::exception& exception) {
        return call.Fail(exception.what());
    } catch (...) {
        return 0;
    }
}
