#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "winkit/handles.h"

// A file that only grows, and that others may read and extend meanwhile. It is created when it is missing.
class AppendFile {
public:
    AppendFile() = default;
    explicit AppendFile(const std::string& path)
        : m_file(CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

    explicit operator bool() const { return static_cast<bool>(m_file); }

    bool Append(std::string_view bytes) {
        DWORD written = 0;
        return m_file &&
               WriteFile(m_file.Handle(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size();
    }

private:
    KernelHandle m_file;
};
