#pragma once

#include <deque>
#include <initializer_list>

#include "winkit/wnd.h"

// The objects of labels or group boxes that are bound only to take their dialog's colours.
template <class Control>
class BoundControls {
public:
    void Bind(CWnd& dialog, std::initializer_list<int> ids) {
        for (const int id : ids) dialog.BindControl(id, m_controls.emplace_back());
    }

private:
    std::deque<Control> m_controls;
};
