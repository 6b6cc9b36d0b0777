/*
 * Gives the Windows size, point and rectangle structures constructors, comparison and arithmetic.
 * They add no data and convert implicitly from the plain structures, so values pass freely between
 * this code and the system's calls. Operations return new values and leave their operands alone.
 */
#pragma once

#include <windows.h>

struct CSize : SIZE {
    constexpr CSize(int width = 0, int height = 0) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    friend constexpr bool operator==(CSize a, CSize b) { return a.cx == b.cx && a.cy == b.cy; }
};

struct CPoint : POINT {
    constexpr CPoint(int atX = 0, int atY = 0) : POINT{atX, atY} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    // The coordinates of a mouse message; negative left of and above the window.
    static constexpr CPoint FromParam(LPARAM packed) {
        // The cast to short restores the sign: a low word of 0xFFFB becomes -5 instead of 65531.
        return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
    }
    // Keeps 16 bits of each coordinate, so only values from -32768 to 32767 survive the way back
    // through FromParam.
    constexpr LPARAM ToParam() const { return MAKELPARAM(x, y); }

    friend constexpr bool operator==(CPoint a, CPoint b) { return a.x == b.x && a.y == b.y; }
    friend constexpr CPoint operator+(CPoint point, CSize by) { return {point.x + by.cx, point.y + by.cy}; }
    friend constexpr CSize operator-(CPoint to, CPoint from) { return {to.x - from.x, to.y - from.y}; }
};

// The right and bottom edges lie outside the rectangle.
struct CRect : RECT {
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(CPoint at, CSize size) : RECT{at.x, at.y, at.x + size.cx, at.y + size.cy} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Crossed edges count as empty too: a width of 10 deflated by 6 on both sides runs from 6 to
    // 4.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // With edges 0 and 10, 9 is inside and 10 is not, so adjoining rectangles never share a point.
    constexpr bool Contains(CPoint point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    [[nodiscard]] constexpr CRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Every edge moved inwards; negative amounts enlarge.
    [[nodiscard]] constexpr CRect Deflated(int dx, int dy) const { return Deflated(dx, dy, dx, dy); }
    [[nodiscard]] constexpr CRect Deflated(int l, int t, int r, int b) const {
        return {left + l, top + t, right - r, bottom - b};
    }
    [[nodiscard]] CRect Intersection(const CRect& other) const {
        CRect common;
        ::IntersectRect(&common, this, &other);
        // All zeros when the two do not overlap.
        return common;
    }

    friend constexpr bool operator==(const CRect& a, const CRect& b) {
        return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
    }
};
