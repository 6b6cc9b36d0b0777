#pragma once
// A statement's tables are made of blanks. Here every byte takes the width of a digit, so that their columns line up in
// a proportional font too. In the fixed-pitch face of 宋体 a Chinese character is as wide as two digits, and no glyph
// is squeezed into less room than it takes.

#include <vector>

#include "winkit/dc.h"

inline constexpr char kFixedPitchFontFace[] = "新宋体";

inline CSize FixedPitchExtent(const CDC& dc, std::string_view text) {
    const CSize digit = dc.GetTextExtent("0");
    return {digit.cx * static_cast<int>(text.size()), digit.cy};
}

inline void DrawFixedPitch(CDC& dc, CPoint at, std::string_view text) {
    const std::vector<int> advances(text.size(), dc.GetTextExtent("0").cx);
    ::ExtTextOutA(dc.Handle(), at.x, at.y, 0, nullptr, text.data(), static_cast<UINT>(text.size()), advances.data());
}
