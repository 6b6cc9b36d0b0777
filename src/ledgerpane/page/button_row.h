#pragma once

#include <span>

#include "winkit/window_ref.h"

// In place of a control id: some room between two groups.
inline constexpr int kRowGap = 0;

// Places the parent's controls from the area's top left corner, and starts a new line where its width runs out.
// Buttons, check boxes, radio buttons and labels are fitted to their texts; anything else keeps its size. Hidden
// controls take no room. Returns the bottom of the last line.
int LayOutButtonRow(const WindowRef& parent, std::span<const int> controlIds, const CRect& area);
