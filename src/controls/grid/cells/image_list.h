#pragma once

#include "winkit/dc.h"

// The strip of pictures that image cells show, with its mask.
class CxGridImageList {
public:
    CxGridImageList() = default;
    // A height of 0 is the bitmap's, a width of 0 the height, and a count of 0 as many as fit side by side.
    CxGridImageList(CBitmap image, CBitmap mask, CSize size, int count, bool vertical);

    int GetImageWidth() const { return m_size.cx; }
    int GetImageHeight() const { return m_size.cy; }
    void Draw(CDC& dc, int index, CPoint at) const;

private:
    CBitmap m_image;
    CBitmap m_mask;
    CSize m_size;
    int m_count = 0;
    bool m_vertical = false;
};
