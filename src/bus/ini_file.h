#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// One section of an ini file. The path must have a folder in it, or Windows looks in its own.
class IniFile {
public:
    IniFile(std::string path, std::string section) : m_path(std::move(path)), m_section(std::move(section)) {}

    bool Has(const std::string& key) const { return Find(key).has_value(); }

    // The fallback is for a missing key; for numbers and colours also for an empty one.
    std::string Text(const std::string& key, std::string_view fallback = {}) const;
    int Int(const std::string& key, int fallback = 0) const;
    // Colours are hexadecimal, with blue in the high byte and an optional "0x".
    COLORREF Color(const std::string& key, COLORREF fallback = 0) const;

    bool SetText(const std::string& key, std::string_view text) const;
    bool SetInt(const std::string& key, int number) const;
    bool SetColor(const std::string& key, COLORREF color) const;

private:
    std::optional<std::string> Find(const std::string& key) const;

    std::string m_path;
    std::string m_section;
};
