#pragma once
// The open-trigger orders on disk, one file for each account and trading day: 17 bytes of account, the number of
// records and the last number given (32 bits each), then the OpenTriggerRecords.

#include <optional>
#include <string>

#include "bus/records/login_info.h"
#include "ledgerpane/open_trigger/open_trigger_list.h"

std::string OpenTriggerFilePath(const LoginInfo& login);

// What a load found wrong with the day's file.
struct OpenTriggerDamage {
    std::string path;
    std::string reason;
    std::string keptAs;  // the copy that keeps the file as it was found; empty when none could be made
    std::size_t readCount = 0;

    // For the trader: which file, what is wrong, where it is kept and what was read of it.
    std::string Text() const;
};

struct LoadedOpenTriggers {
    OpenTriggerList list;
    std::optional<OpenTriggerDamage> damage;
};

// The sound records of the login's account and day; none when there is no such file. Deletes the files of earlier
// days. A damaged file is first copied aside, under a name that no later copy and no save takes.
LoadedOpenTriggers LoadOpenTriggerFile(const LoginInfo& login);
// On failure the earlier file stays whole.
bool SaveOpenTriggerFile(const LoginInfo& login, const OpenTriggerList& list);
