// Registry values. Both functions create the key when it is missing.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

struct RegistryValue {
    DWORD type = REG_NONE;
    std::string bytes;
};

bool WriteRegistryValue(HKEY root, const char* subKey, const char* name, const RegistryValue& value);
std::optional<RegistryValue> ReadRegistryValue(HKEY root, const char* subKey, const char* name);
