#pragma once
// The open-trigger orders on disk, one file for each account and trading day: 17 bytes of account, the number of
// records and the last number given (32 bits each), then the OpenTriggerRecords.

#include "bus/records/login_info.h"
#include "ledgerpane/open_trigger/open_trigger_list.h"

std::string OpenTriggerFilePath(const LoginInfo& login);

// The whole records of the login's account and day; none when there is no such file. Deletes the files of earlier days.
OpenTriggerList LoadOpenTriggerFile(const LoginInfo& login);
// On failure the earlier file stays whole.
bool SaveOpenTriggerFile(const LoginInfo& login, const OpenTriggerList& list);
