#include "bus/dll_link.h"

#include "bus/text.h"

int AcceptDllLink(const BusCall& call, const char* ownBusName, DllLink& link) {
    enum Item { Module, Entry, AsyncEntry, BusName, ItemCount };
    if (!call.HasItems(ItemCount)) return 0;
    link.module = call.Pointer<HINSTANCE__>(Module);
    link.doDataTransfer = call.Pointer<BusEntry>(Entry);
    link.saDoDataTransfer = call.Pointer<BusEntry>(AsyncEntry);
    CopyText(link.busName, call.Text(BusName));
    CopyFixedText(ownBusName, static_cast<char*>(call.result), call.resultSize);
    return 1;
}

bool OfferDllLink(BusEntry* theirEntry, HMODULE ownModule, const char* ownBusName, std::string& theirBusName,
                  std::string& error) {
    ParamTable items{ownModule, &DoDataTransfer, &SADoDataTransfer, ownBusName};
    char name[MAX_PATH] = {};
    char reason[kCellSize] = {};
    if (!theirEntry(nullptr, kCreateDllLink, &items, name, sizeof name, reason, sizeof reason)) {
        error = FieldText(reason);
        return false;
    }
    theirBusName = FieldText(name);
    return true;
}

BusEntry* FindBusEntry(HMODULE library, const char* name) {
    return reinterpret_cast<BusEntry*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
