// A request that gave way to a more urgent one is known by its failure text: the record's `aborted` is the connection's
// own, and is cleared before the record comes back. A query may simply be repeated then.
#pragma once

#include <string_view>

inline constexpr std::string_view kDisplacedText = "优先级较低的通讯操作被取消：";

inline bool IsDisplacement(std::string_view failureText) {
    return failureText.starts_with(kDisplacedText);
}
