/*
 * Writes a query's reply to a file as a packed binary header followed by text lines. Both public
 * functions share Dump and differ in the path, which is relative to the working directory.
 */
#include "bus/contracts/contract_table_file.h"

#include <algorithm>
#include <cstdint>

#include "bus/calls/global_data_calls.h"
#include "bus/files.h"

namespace {

// Says for which day and servers the lines hold. The reply's lines follow, each ended by a line feed.
#pragma pack(push, 1)
struct FileHeader {
    char tradingDate[8];
    char serverGroupName[sizeof ServerGroup::name];
    char serverGroupKind[sizeof ServerGroup::kind];
    std::int32_t lineCount;
};
#pragma pack(pop)
// The group fields end at byte 26. Without the packing, lineCount would move to 28 and the header
// would grow to 32 bytes, so a reader of the file would find everything after it displaced.
static_assert(sizeof(FileHeader) == 30 && offsetof(FileHeader, lineCount) == 26);

bool Dump(const std::string& path, const ResultSet& reply) {
    const LoginInfo login = GetLoginInfo();
    const ServerGroup group = GetServerGroup();
    FileHeader header{.lineCount = reply.used};
    std::copy_n(login.tradingDate, sizeof header.tradingDate, header.tradingDate);
    std::ranges::copy(group.name, header.serverGroupName);
    std::ranges::copy(group.kind, header.serverGroupKind);

    // The contents are put together in memory and handed over in one call. A reply without lines
    // still gives a file, with the header alone.
    std::string contents(BytesOf(header));
    for (int line = 0; line < reply.used; ++line) contents.append(reply.Text(line)).push_back('\n');
    return ReplaceFileContents(path, contents);
}

}  // namespace

bool DumpContractTable(const ResultSet& reply) {
    return Dump(".\\Config\\Common\\ContractTable.dat", reply);
}

bool DumpCombinationContracts(const ResultSet& reply) {
    return Dump(".\\Config\\Common\\CombineContractTable.dat", reply);
}
