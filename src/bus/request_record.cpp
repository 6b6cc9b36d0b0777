#include "bus/request_record.h"

bool FreeRequestRecord(RequestRecord* record) {
    if (!record) return false;
    FreeBlockChain(record->commands);
    FreeBlockChain(record->results);
    return FreeGlobalMemory(record);
}
