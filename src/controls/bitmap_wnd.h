#pragma once

#include "winkit/gdi.h"
#include "winkit/wnd.h"

// A child window that owns and shows a bitmap.
class CxBitmapWnd : public CWnd {
public:
    bool Create(const CRect& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE);
    void SetBitmap(CBitmap bitmap);

protected:
    virtual void DrawBitmap(CDC& dc);
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }

private:
    CBitmap m_bitmap;
};
