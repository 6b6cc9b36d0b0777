/*
 * Asks the communication module over the bus for the address of the one table set and builds small
 * accessors on it. The address is fetched anew on each call and not kept here, so a null answer
 * holds for that call only. The text triple is kept as three tables of characters, which are
 * compared and replaced together.
 */
#include "bus/tables/global_table_set.h"

#include "bus/bus_call.h"

GlobalTableSet* GetGlobalTableSet() {
    GlobalTableSet* tables = nullptr;
    return SendBus(kCommunication, "_GetGlobalTableSet", {}, Into(tables)) ? tables : nullptr;
}

ContractGroupSet* GetTableSetGroups() {
    GlobalTableSet* tables = GetGlobalTableSet();
    return tables ? &tables->contractGroups : nullptr;
}

QueryOnceFlags* GetQueryOnceFlags() {
    GlobalTableSet* tables = GetGlobalTableSet();
    return tables ? &tables->queryOnceFlags : nullptr;
}

bool TextTripleEquals(std::string_view first, std::string_view second, std::string_view third) {
    const GlobalTableSet* tables = GetGlobalTableSet();
    // Lengths count too, so "ab" does not equal a stored "abc". Without a table set even three
    // empty texts give false.
    return tables && std::ranges::equal(tables->textTriple, std::array{first, second, third},
                                        [](const RecordTable<char>& stored, std::string_view text) {
                                            return std::ranges::equal(stored.Records(), text);
                                        });
}

void SetTextTriple(std::string_view first, std::string_view second, std::string_view third) {
    GlobalTableSet* tables = GetGlobalTableSet();
    if (!tables) return;
    const std::array texts{first, second, third};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        tables->textTriple[index].Clear();
        for (const char byte : texts[index]) tables->textTriple[index].Add(byte);
    }
}

void ClearTextTriple() {
    SetTextTriple("", "", "");
}
