#pragma once

#include <list>

#include "controls/labels.h"

// The objects behind a dialog's fixed captions and group boxes, which need one only to stand on its background.
class LabelSet {
public:
    // Call it after the dialog has bound the controls that it works with.
    void BindUnbound(const WindowRef& dialog);

private:
    std::list<CxStatic> m_captions;
    std::list<CxStaticGroup> m_groups;
};
