/*
 * Sets up the terminal's module list before a test launches it, and offers checks on the log and
 * on the order table against the gateway's books.
 */
#pragma once

#include "tests/terminal/driver/terminal.h"

// The host with its own modules only, and a spy for the account window.
class HostTest : public TerminalTest {
protected:
    HostTest() {
        terminal.Ini("Modules.ini", "Model").SetInt("ModelCount", 0);
        for (const char* name :
             {"GlobalData", "Communication", "Login", "LockConsole", "OrderInput", "LedgerSpy", "TerminalProbe"}) {
            terminal.AddModule(Format("%s.dll", name));
        }
        terminal.AddModule("OptionalContract.dll", 1);
    }

    int CountInLog(std::string_view text) const {
        const std::string log = terminal.Log();
        int count = 0;
        // Moves on by one character, so overlapping finds count: "aa" occurs twice in "aaa".
        for (std::size_t at = 0; (at = log.find(text, at)) != log.npos; ++at) ++count;
        return count;
    }

    static std::vector<Texts> CellsOf(const std::vector<Row>& rows) {
        std::vector<Texts> cells;
        for (const Row& row : rows) cells.push_back(row.cells);
        return cells;
    }

    // Compares cell by cell and in sequence, so the same orders in another order do not pass.
    bool OrdersEqualTheBooks() { return CellsOf(terminal.Table(kOrderTable)) == CellsOf(gateway.Orders()); }
};
