// The automatic upgrade check. The terminal does not run it by itself.
#pragma once

#include <array>
#include <string>

// How the installation describes itself to the version server.
struct InstalledVersion {
    std::string product;
    std::string version;
    std::array<std::string, 2> details;
};

// Asks the version server, notes the outcome in AutoUpGrade.ini and, where an upgrade is due, asks the trader and
// starts it. Returns whether the terminal should go on running.
bool RunUpgradeCheck(const InstalledVersion& installed);
