// The trader's contract groups from a damaged tbOptionalContractRW.dat.
#include "bus/files.h"
#include "bus/text.h"
#include "tests/support/file_bytes.h"
#include "tests/terminal/driver/installation.h"
#include "tests/terminal/driver/terminal.h"

namespace {

using ContractGroupsDamage = TerminalTest;

std::string Group(const std::string& name, const std::vector<std::string>& contracts) {
    std::string bytes = ZeroPadded(name, 30) + '\0' + '\0' + Int32Bytes(10) +
                        Int32Bytes(static_cast<int>(contracts.size())) + Int32Bytes(0);
    for (const std::string& contract : contracts) bytes += ZeroPadded("S", 2) + ZeroPadded(contract, 30);
    return bytes;
}

std::string Set(int count) {
    return Int32Bytes(0) + Int32Bytes(256) + Int32Bytes(count);
}

// One byte short: the last group's header is cut, and the groups before it are the trader's words.
TEST_F(ContractGroupsDamage, KeepsTheFileAsideAndLoadsTheGroupsThatCanBeRead) {
    const std::string path = terminal.Path("Data\\tbOptionalContractRW.dat");
    const std::string whole = Int32Bytes(0) + Set(2) + Group("自选", {"rb2705"}) +
                              Group("螺纹组", {"rb2705", "cu2703"}) + Set(1) + Group("自选", {});
    const std::string damaged = whole.substr(0, whole.size() - 1);
    MakePath(terminal.Path("Data"));
    WriteBytes(path, damaged);

    terminal.Start();
    EXPECT_TRUE(terminal.WaitForHint(Format("自选合约文件%s已损坏", path)));
    EXPECT_NE(terminal.Log().find("能读出的2个合约组已载入"), std::string::npos);
    terminal.Exit();

    EXPECT_EQ(ReadFileContents(path + ".damaged1"), damaged);
    const std::string saved = ReadFileContents(path).value_or("");
    EXPECT_NE(saved.find(Group("螺纹组", {"rb2705", "cu2703"})), std::string::npos);
}

// Random bytes in the file's place: none is taken as a group, the trader hears of the file, and it is kept aside.
TEST_F(ContractGroupsDamage, RandomBytesAreNeverTakenAsGroups) {
    const std::string path = terminal.Path("Data\\tbOptionalContractRW.dat");
    MakePath(terminal.Path("Data"));
    for (const unsigned seed : {1u, 3u, 9u}) {
        SCOPED_TRACE(seed);
        const std::string random = RandomBytes(seed, 1000);
        WriteBytes(path, random);
        DeleteFileA((path + ".damaged1").c_str());
        for (const std::string& file : ListFiles(terminal.Path("Log")))
            DeleteFileA(terminal.Path("Log\\" + file).c_str());
        terminal.Start();
        EXPECT_TRUE(terminal.WaitForHint(Format("自选合约文件%s已损坏", path)));
        EXPECT_TRUE(terminal.WaitForLog("能读出的0个合约组已载入"));
        terminal.Exit();
        EXPECT_EQ(ReadFileContents(path + ".damaged1"), random);
        const std::string saved = ReadFileContents(path).value_or("");
        EXPECT_EQ(saved.find(random.substr(0, 64)), std::string::npos);
    }
}

}  // namespace
