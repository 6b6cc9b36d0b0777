#pragma once

#include "winkit/gdi.h"

// Draws on a device context that someone else owns; the classes below own theirs.
class CDC {
public:
    explicit CDC(HDC dc) : m_dc(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC Handle() const { return m_dc; }

    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_dc, color); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_dc, color); }
    int SetBkMode(int mode) { return ::SetBkMode(m_dc, mode); }
    COLORREF GetPixel(CPoint point) const { return ::GetPixel(m_dc, point.x, point.y); }

    CSize GetTextExtent(std::string_view text) const;
    int DrawText(std::string_view text, CRect rect, UINT format);
    // In that colour and without a background box; both settings stay in force.
    int DrawText(std::string_view text, const CRect& rect, UINT format, COLORREF color);

    void FillSolidRect(const CRect& rect, COLORREF color);
    // A one-pixel frame just inside the rectangle.
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
    void DrawFocusRect(const CRect& rect) { ::DrawFocusRect(m_dc, &rect); }
    void DrawFrameControl(CRect rect, UINT type, UINT state) { ::DrawFrameControl(m_dc, &rect, type, state); }
    // Inverts a dotted frame: drawing it a second time removes it.
    void DrawDragRect(const CRect& rect, int thickness);
    // With the selected pen, or a solid one of that colour. The end point is left out.
    void DrawLine(CPoint from, CPoint to);
    void DrawLine(CPoint from, CPoint to, COLORREF color);
    void FillPolygon(std::span<const CPoint> corners, COLORREF color);

    void BitBlt(const CRect& to, const CDC& source, CPoint from = {}, DWORD operation = SRCCOPY);
    void DrawBitmap(HBITMAP bitmap, const CRect& to, CPoint from = {}, DWORD operation = SRCCOPY);
    void StretchBitmap(HBITMAP bitmap, const CRect& to, const CRect& from, DWORD operation = SRCCOPY);

protected:
    HDC m_dc;
};

// Selects a font, pen, brush or bitmap until the scope ends. Declare it after the object that it selects.
class SelectedObject {
public:
    SelectedObject(const CDC& dc, HGDIOBJ object)
        : m_dc(dc.Handle()), m_previous(object ? ::SelectObject(m_dc, object) : nullptr) {}
    template <typename HandleType>
    SelectedObject(const CDC& dc, const GdiObject<HandleType>& object) : SelectedObject(dc, object.Handle()) {}
    template <typename HandleType>
    SelectedObject(const CDC&, GdiObject<HandleType>&&) = delete;  // it would be deleted while selected
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (m_previous) ::SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Restores colours, modes, clipping and selections when the scope ends.
class SavedDCState {
public:
    explicit SavedDCState(const CDC& dc) : m_dc(dc.Handle()), m_state(::SaveDC(m_dc)) {}
    SavedDCState(const SavedDCState&) = delete;
    SavedDCState& operator=(const SavedDCState&) = delete;
    ~SavedDCState() { ::RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

class WindowRef;

// For OnPaint.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(const WindowRef& window);
    ~CPaintDC();

    CRect PaintRect() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// A window's client area, or the whole screen.
class CClientDC : public CDC {
public:
    CClientDC();
    explicit CClientDC(const WindowRef& window);
    ~CClientDC();

private:
    HWND m_window = nullptr;
};

// A window's client area including its children, for drag frames.
class COverlayDC : public CDC {
public:
    explicit COverlayDC(const WindowRef& window);
    ~COverlayDC();

private:
    HWND m_window;
};

// Draws on, or reads from, a bitmap.
class CMemoryDC : public CDC {
public:
    explicit CMemoryDC(HBITMAP bitmap);
    ~CMemoryDC();
};

// Collects the drawing of an area, in the target's coordinates, and shows it in one transfer when the scope ends.
class CBufferedDC : public CDC {
public:
    CBufferedDC(CDC& target, const CRect& area);
    ~CBufferedDC();

private:
    CDC& m_target;
    CRect m_area;
    CBitmap m_buffer;
};
