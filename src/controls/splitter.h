#pragma once

#include "winkit/controls.h"

// Sent with WM_NOTIFY when the trader has dragged the bar or clicked its button. The bar's control id is in
// header.code; header.idFrom is 0. The bar moves only when the parent answers with Place.
struct SplitterNotification {
    NMHDR header;
    int oldPosition;
    int newPosition;
};

// A bar that divides its parent. Positions are in the parent's client coordinates; a negative one counts back from the
// right or bottom edge, and so follows that edge.
class CxSplitterCtrl : public CStatic {
public:
    // A vertical bar moves left and right.
    enum class Orientation { Vertical, Horizontal };
    // The button switches between the collapse position and the maximum. A reversed one is only drawn.
    enum class Button { None, Collapse, Reversed };

    // The minimum is also the collapse position.
    bool Create(Orientation orientation, int minimum, int maximum, int position, int thickness, Button button,
                bool draggable, DWORD style, CWnd* parent, UINT id);
    // For dragging only.
    void SetMinimum(int minimum) { m_minimum = minimum; }
    // Asks for a position, as a drag does; ignored while the trader is dragging.
    void SetPosition(int position) {
        if (!m_dragging) m_tracking = position;
    }

    // Takes up the position last asked for and spans the bar between two coordinates; negative: the parent's edge.
    void Place(int from = -1, int to = -1);
    int GetPosition() const { return Resolve(m_position); }
    int GetCollapsePosition() const { return Resolve(m_collapsePosition); }

protected:
    void OnPaint() override;
    void OnEnable(bool) override {}  // the system control would paint over the bar
    void OnSize(UINT type, int width, int height) override;
    bool OnSetCursor(HWND under, UINT hitTest) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;

private:
    bool IsHorizontal() const { return m_orientation == Orientation::Horizontal; }
    int ParentExtent() const;
    int Resolve(int position) const { return position < 0 ? ParentExtent() + position : position; }
    CRect BarRect(int position, const CRect& span) const;
    CRect ButtonRect() const;
    void DrawButton(CDC& dc) const;
    void InvertDragFrame();
    void NotifyParent();

    Orientation m_orientation = Orientation::Vertical;
    Button m_button = Button::None;
    int m_collapsePosition = 0;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_position = 0;
    int m_tracking = 0;  // where the trader wants the bar
    int m_thickness = 4;
    bool m_draggable = false;
    bool m_dragging = false;
};
