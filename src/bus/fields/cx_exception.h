#pragma once

#include <exception>
#include <string_view>

#include "bus/text.h"

// The terminal's own exception. It needs no heap, so it can report that memory ran out. It must be caught before an
// export, a callback or a window procedure returns.
class CxException : public std::exception {
public:
    explicit CxException(std::string_view message, int code = 0) : m_code(code) { CopyText(m_message, message); }

    int Code() const { return m_code; }
    const char* what() const noexcept override { return m_message; }

private:
    int m_code;
    char m_message[1024];
};
