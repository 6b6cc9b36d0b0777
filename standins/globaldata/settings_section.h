#pragma once

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bus/ini_file.h"

// One section of the settings file, read strictly: "ConfirmOrders=yes" must not switch the confirmation off, as
// reading it as the number 0 would.
class SettingsSection {
public:
    SettingsSection(const std::string& path, const std::string& name) : m_file(path, name), m_name(name) {}

    std::string Text(const std::string& key) const { return m_file.Text(key); }
    // The trimmed values between the commas.
    std::vector<std::string> List(const std::string& key) const;

    template <class T>
    T Number(const std::string& key, T fallback, T least, T most) const {
        const std::string text = Text(key);
        if (text.empty()) return fallback;
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && value >= least && value <= most) return value;
        Refuse(key);
        return fallback;
    }
    int Flag(const std::string& key, bool fallback) const { return Number<int>(key, fallback, 0, 1); }

    // The first choice is the default.
    template <class T>
    T Choice(const std::string& key, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string text = Text(key);
        for (const auto& [word, value] : choices) {
            if (word == text) return value;
        }
        if (!text.empty()) Refuse(key);
        return choices.begin()->second;
    }

    // Logs that the key's value is not used, and counts it.
    void Refuse(const std::string& key) const;
    // The refusals so far, by every section.
    static int RefusalCount();

private:
    IniFile m_file;
    std::string m_name;
};
