#include "bus/registry.h"

#include <memory>

namespace {

using Key = std::unique_ptr<HKEY__, decltype(&RegCloseKey)>;

Key OpenKey(HKEY root, const char* subKey) {
    HKEY key = nullptr;
    RegCreateKeyExA(root, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return {key, RegCloseKey};
}

}  // namespace

bool WriteRegistryValue(HKEY root, const char* subKey, const char* name, const RegistryValue& value) {
    const Key key = OpenKey(root, subKey);
    const auto* bytes = reinterpret_cast<const BYTE*>(value.bytes.data());
    return key && RegSetValueExA(key.get(), name, 0, value.type, bytes, value.bytes.size()) == ERROR_SUCCESS;
}

std::optional<RegistryValue> ReadRegistryValue(HKEY root, const char* subKey, const char* name) {
    const Key key = OpenKey(root, subKey);
    DWORD size = 0;
    if (!key || RegQueryValueExA(key.get(), name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) return {};
    RegistryValue value{.bytes = std::string(size, '\0')};
    auto* bytes = reinterpret_cast<BYTE*>(value.bytes.data());
    if (RegQueryValueExA(key.get(), name, nullptr, &value.type, bytes, &size) != ERROR_SUCCESS) return {};
    value.bytes.resize(size);
    return value;
}
