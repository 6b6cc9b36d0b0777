#include "bus/ini_file.h"

#include <cstdlib>

#include "bus/text.h"

std::optional<std::string> IniFile::Find(const std::string& key) const {
    constexpr char kMissing[] = "\x01";
    char value[4096];
    GetPrivateProfileStringA(m_section.c_str(), key.c_str(), kMissing, value, sizeof value, m_path.c_str());
    if (FieldText(value) == kMissing) return std::nullopt;
    return value;
}

std::string IniFile::Text(const std::string& key, std::string_view fallback) const {
    return Find(key).value_or(std::string(fallback));
}

int IniFile::Int(const std::string& key, int fallback) const {
    return static_cast<int>(GetPrivateProfileIntA(m_section.c_str(), key.c_str(), fallback, m_path.c_str()));
}

COLORREF IniFile::Color(const std::string& key, COLORREF fallback) const {
    const std::string text = Text(key);
    return text.empty() ? fallback : std::strtoul(text.c_str(), nullptr, 16);
}

bool IniFile::SetText(const std::string& key, std::string_view text) const {
    return WritePrivateProfileStringA(m_section.c_str(), key.c_str(), std::string(text).c_str(), m_path.c_str());
}

bool IniFile::SetInt(const std::string& key, int number) const {
    return SetText(key, std::to_string(number));
}

bool IniFile::SetColor(const std::string& key, COLORREF color) const {
    return SetText(key, Format("0x%06X", color));
}
