// Practice.exe: runs the terminal against a practice gateway of its own, which ends with it.
#include <iostream>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/separated_text.h"
#include "bus/server_lists.h"
#include "bus/text.h"
#include "standins/practice/child_process.h"

namespace {

constexpr char kServerName[] = "practice";

// Lists that name a broker's servers are not ours to replace.
bool HasOtherServers() {
    // A list that is absent counts as having no other servers, and so does one whose records are
    // all named "practice", which is what an earlier run leaves behind.
    const auto isOther = [](const auto& list) {
        return list &&
               std::ranges::any_of(list->records, [](auto& record) { return FieldText(record.name) != kServerName; });
    };
    return isOther(ReadLocalSwitchList()) || isOther(ReadPortalList());
}

bool WriteServerLists(int port) {
    // Takes the list by value and returns it, so the same steps fill both list types from an empty
    // one.
    const auto listGateway = [port](auto list) {
        auto& record = list.records.emplace_back();
        CopyText(record.name, kServerName);
        record.address = StoredAddress::From({"127.0.0.1", port});
        return list;
    };
    ::DeleteFileA(kSwitchListPath);
    return WriteLocalSwitchList(listGateway(LocalSwitchList{})) && WritePortalList(listGateway(PortalList{}));
}

int Fail(std::string_view reason) {
    std::cerr << "Practice: " << reason << std::endl;
    return EXIT_FAILURE;
}

}  // namespace

int main() {
    const std::string folder = GetHostFolder();
    if (!::SetCurrentDirectoryA(folder.c_str())) return Fail("cannot enter the installation folder");
    // Checked before anything is started or written, so a refusal leaves the existing lists as
    // they were.
    if (HasOtherServers()) return Fail("Config\\Common lists other servers; practise in a copy without its *List.dat");

    ChildProcess gateway;
    // The result needs no check of its own: a failed start leaves nothing to read, so the greeting
    // is empty and fails the test below.
    gateway.Start(folder + "\\Gateway.exe", "--port 0", ChildProcess::Output::Keep);
    const std::string greeting = gateway.ReadLine();
    if (!greeting.starts_with("listening ")) return Fail("Gateway.exe did not start. " + greeting);
    // The port is known only from the greeting, for example 50123 from "listening 50123", so the
    // lists are written between the two starts.
    if (!WriteServerLists(ToInt(GetTextAfterNthChar(greeting, ' ', 1)))) return Fail("cannot write the server lists");

    const IniFile account(folder + "\\Config\\Gateway.ini", "Account");
    std::cout << "The practice account holds play money, and starts afresh each time.\n";
    for (const char* key : {"Account", "Password", "FundPassword", "OrderPassword", "BankPassword"}) {
        std::cout << Format("  %-14s %s\n", key, account.Text(key));
    }
    // The wait for the terminal may last long, and the account details must be on screen before it
    // begins.
    std::cout.flush();

    // Declared after the gateway and therefore destroyed before it.
    ChildProcess terminal;
    if (!terminal.Start(folder + "\\Hostshell.exe")) return Fail("Hostshell.exe did not start");
    return static_cast<int>(terminal.WaitForExit().value_or(EXIT_FAILURE));
}
