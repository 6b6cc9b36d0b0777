// Where everything lies in the main window:
//
//     menu bar                      menu bar pane
//     order-type bar
//     quotation panel
//     splitter
//     module area
//     hint bar
//     bottom strip      exchange clock      lamps
#pragma once

#include "frame/config/frame_settings.h"
#include "winkit/geometry.h"

inline constexpr int kHintBarHeight = 18;
inline constexpr int kSplitterThickness = 8;

// What the layout depends on besides the settings.
struct LayoutFacts {
    CSize client;
    int menuBarWidth = 0;
    bool hasOrderTypeBar = true;
    bool hasQuotation = true;  // a quotation service runs, whether or not its panel is shown
};

// In client coordinates. The panes reach under the window's border, and keep their own margins.
struct MainLayout {
    CRect menuBarPane;
    CRect orderTypeBar;
    CRect quotationPanel;
    int splitterPosition = 0;
    CRect moduleArea;
    CRect hintBar;
    CRect bottomStrip;
    CRect exchangeClock;
    CRect connectStatus;
};

MainLayout ComputeMainLayout(const LayoutFacts& facts, const FrameSettings& settings);

// The main window's rectangle once the quotation panel is added at its top, or taken away there.
CRect WithQuotationPanel(CRect window, int panelHeight, int screenBottom);
CRect WithoutQuotationPanel(CRect window, int panelHeight);
