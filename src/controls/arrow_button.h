#pragma once

#include "winkit/controls.h"

// A triangular button. It makes itself square, and its window is cut to the triangle.
class CArrowButton : public CButton {
public:
    enum class Direction { Up, Down, Left, Right };

    explicit CArrowButton(Direction direction = Direction::Down) : m_direction(direction) {}

protected:
    void PreSubclassWindow() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void CutToTriangle();
    void DrawOutline(CDC& dc, int side, bool pushed) const;
    void DrawCaption(CDC& dc, int side, UINT state) const;

    Direction m_direction;
};
