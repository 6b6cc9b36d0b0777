// The command bus: sending a call, and a call as its receiver sees it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "bus/bus_names.h"
#include "bus/param_table.h"

using BusEntry = int WINAPI(const char* module, const char* command, ParamTable* table, void* result, int resultSize,
                            char* error, int errorSize);

// This binary's door to the bus. A module has them from bus/exports; a host defines its own.
extern "C" BusEntry DoDataTransfer, SADoDataTransfer;

inline constexpr char kCreateDllLink[] = "_CreateDllLink";

// The caller's buffer for a call's answer. A few commands read their input from it, or take the size as an input.
struct ResultBuffer {
    void* address = nullptr;
    int size = 0;
};

template <class Record>
ResultBuffer Into(Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    return {&record, sizeof record};
}

// Sends a command and returns the bus result: 0 for failure, with the receiver's reason, if it gave one, in `error`.
//     SendBus(kGlobalData, "_GetOrderConfigParam", {}, Into(settings));
// Some receivers write answers into the table.
int SendBus(const char* module, const char* command, const ParamTable& items = {}, ResultBuffer result = {},
            std::string* error = nullptr);

// Gives a failure text to a caller's error buffer, which may be null.
void CopyErrorText(std::string_view text, char* error, int errorSize);

// The seven arguments of a call, for the module that receives it.
struct BusCall {
    const char* module = nullptr;
    const char* command = "";
    ParamTable* table = nullptr;
    void* result = nullptr;
    int resultSize = 0;
    char* error = nullptr;
    int errorSize = 0;

    bool Is(std::string_view name) const { return name == command; }
    bool IsFor(std::string_view busName) const { return module && busName == module; }

    // A missing table or item reads as empty, 0 or null.
    int Count() const { return table ? table->GetCount() : 0; }
    std::string_view Text(int index) const { return table ? table->GetText(index) : ""; }
    int Int(int index) const { return table ? table->GetInt(index) : 0; }
    template <class T = void>
    T* Pointer(int index) const {
        return table ? table->GetPointer<T>(index) : nullptr;
    }

    // Whether there is a table of at least `count` items; if not, the error text says so.
    bool HasItems(int count) const;
    // Whether the table, if there is one, can be read within its cells; if not, the error text says so. Asked where a
    // call is answered, not where it is only passed on.
    bool HasReadableTable() const;

    // The result buffer as a record; null when there is none or it is too small.
    template <class Record>
    Record* ResultAs() const {
        return resultSize >= static_cast<int>(sizeof(Record)) ? static_cast<Record*>(result) : nullptr;
    }

    // Sets the error text and returns 0, for `return call.Fail("...")`.
    int Fail(std::string_view text) const;

    // Hands all seven arguments on, unchanged.
    int ForwardTo(BusEntry* entry) const;
};

// Runs a handler where no exception may pass, as in an export: an exception fails the call with its text.
int AnswerGuarded(int (*handler)(const BusCall&), const BusCall& call) noexcept;
