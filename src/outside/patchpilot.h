// Patchpilot.dll, the broker's upgrade library. It is loaded by name: see bus/patchpilot_library.h.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The start of the deciphered ComponentList.dat.
struct ComponentList {
    std::int32_t reserved{};
    char applicationId[112]{};
    std::int32_t major{};
    std::int32_t minor{};
    char versionText[12]{};
    std::int32_t build{};
};
static_assert(offsetof(ComponentList, major) == 116 && offsetof(ComponentList, build) == 136);

// What xCheckVersion makes of the server's version information; a negative value is a failure.
enum class VersionVerdict : std::int32_t {
    Failed = -1,
    Newest = 0,
    UpgradeNow = 1,
    UpgradeOptional = 2,
    UpgradeLater = 3,
    NoAutomaticUpgrade = 4,  // out of date, but usable
    UpgradeRequired = 5,
};

struct UpgradeArguments {
    const char* hostProgram;  // started again after the upgrade
    const char* applicationId;
    const char* session;
    const char* userCode;
    const char* account;
    const char* password;
    const char* description;  // of the new version, from the version server
};

extern "C" {

// Null when the list cannot be read.
ComponentList* WINAPI xUnEncryptComList(const char* path);
void WINAPI xFreeComList(ComponentList* list);

// Compares the installation with the four texts that the version server published.
VersionVerdict WINAPI xCheckVersion(const char* newestVersion, const char* detail1, const char* detail2,
                                    const char* detail3, char* text, int textSize);

// `keptFiles` lists the endings of the files that an upgrade leaves alone.
bool WINAPI xStartUpgrade(const UpgradeArguments* arguments, const char* keptFiles, char* error, int errorSize);
}
