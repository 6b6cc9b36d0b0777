// The day's hint history of an account. A hint is a line with its type and a line "hh:mm:ss-text"; a text with line
// breaks goes on below. Any thread may call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/hints/hint_queue.h"
#include "winkit/handles.h"

// Empty while no account is known. An account keeps its file past midnight, so that a night session stays together.
std::string HintFilePath();

void AppendHint(const std::string& path, const Hint& hint);

// Without their line breaks; nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadHintLines(const std::string& path);

// Reads a day's history a piece at a time, so that a long one holds up nobody. Hints that are added meanwhile are read
// too.
class HintFileReader {
public:
    HintFileReader() = default;
    explicit HintFileReader(const std::string& path);

    // False when the file could not be opened.
    explicit operator bool() const { return static_cast<bool>(m_file); }
    // Adds the next whole lines of about `bytes` bytes, without their line breaks. False once the end is reached.
    bool ReadLines(std::size_t bytes, std::vector<std::string>& lines);

private:
    KernelHandle m_file;
    std::string m_tail;  // a line that the last piece cut
};
