// Every library of the installation folder that answers the bus, called with tables that claim more than their block
// holds. None may read beyond the block, and none may change what it keeps, or what the caller gave.
#include <gmock/gmock.h>

#include "bus/dll_link.h"
#include "tests/support/fake_bus.h"
#include "tests/support/guarded_memory.h"

using testing::UnorderedElementsAre;

namespace {

struct BusLibrary {
    std::string file;
    BusEntry* entry;
    std::string busName;
};

// Each is linked to this program, as its router and under the host's name. They stay loaded until the program ends.
std::vector<BusLibrary> LinkBusLibraries() {
    std::vector<BusLibrary> libraries;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA("*.dll", &found);
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
        const HMODULE library = LoadLibraryA(found.cFileName);
        BusEntry* const entry = library ? FindBusEntry(library, "DoDataTransfer") : nullptr;
        if (!entry) continue;
        std::string busName, error;
        EXPECT_TRUE(OfferDllLink(entry, GetModuleHandleA(nullptr), kHostshell, busName, error))
            << found.cFileName << ": " << error;
        libraries.push_back({found.cFileName, entry, busName});
    }
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
    return libraries;
}

TEST(BusBoundary, EveryLibraryRefusesATableThatClaimsMoreThanItsBlock) {
    FakeBus bus;
    bus.On(kHostshell, "_Echo", 7);
    const std::vector<BusLibrary> libraries = LinkBusLibraries();
    std::vector<std::string> files;
    for (const BusLibrary& library : libraries) files.push_back(library.file);
    // The twelve of the terminal and the five modules that a broker supplies: one that is not found is not checked.
    EXPECT_THAT(
        files, UnorderedElementsAre("Frame.dll", "Communication.dll", "Ledgerpane.dll", "Prefdesk.dll", "Stopguard.dll",
                                    "Plainticket.dll", "Flashticket.dll", "Bankbridge.dll", "Filltally.dll",
                                    "Entrytally.dll", "Settlesheet.dll", "Credrenew.dll", "GlobalData.dll", "Login.dll",
                                    "LockConsole.dll", "OrderInput.dll", "OptionalContract.dll"));

    // The link command, which every library answers whatever the name, and a command of the library's own.
    struct Call {
        bool toItself;
        const char* command;
        int itemsRead;
    };
    constexpr Call kCalls[] = {{false, kCreateDllLink, 4}, {true, "_MoveWindow", 4}};
    int tried = 0;
    for (const BusLibrary& library : libraries) {
        int refused = 0, calls = 0;
        for (const Call& call : kCalls) {
            for (BrokenTable& broken : BrokenTables(call.itemsRead)) {
                SCOPED_TRACE(library.file + " " + call.command + " with " + broken.What());
                const std::string cells = broken.Bytes();
                char result[MAX_PATH] = "untouched";
                char error[64] = {};
                const int answer = library.entry(call.toItself ? library.busName.c_str() : nullptr, call.command,
                                                 broken.Table(), result, sizeof result, error, sizeof error);
                EXPECT_EQ(answer, 0);
                EXPECT_STREQ(error, "参数表已损坏！");
                EXPECT_STREQ(result, "untouched");
                EXPECT_EQ(broken.Bytes(), cells);
                refused += answer == 0 && std::string_view(error) == "参数表已损坏！";
                ++calls;
                ++tried;
            }
        }
        EXPECT_GT(calls, 0) << library.file;
        EXPECT_EQ(refused, calls) << library.file;
        // It kept its link: a call for another module still comes here.
        ParamTable items{"sound"};
        EXPECT_EQ(library.entry(kHostshell, "_Echo", &items, nullptr, 0, nullptr, 0), 7) << library.file;
    }
    std::printf("%d broken calls to %zu libraries\n", tried, libraries.size());
}

}  // namespace
