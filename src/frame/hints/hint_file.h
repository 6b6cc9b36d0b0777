// The day's hint history of an account. A hint is a line with its type and a line "hh:mm:ss-text"; a text with line
// breaks goes on below. Any thread may call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/hints/hint_queue.h"

// Empty while no account is known. An account keeps its file past midnight, so that a night session stays together.
std::string HintFilePath();

void AppendHint(const std::string& path, const Hint& hint);

// Without their line breaks; nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadHintLines(const std::string& path);
