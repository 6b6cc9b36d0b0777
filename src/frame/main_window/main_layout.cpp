#include "frame/main_window/main_layout.h"

#include <algorithm>

namespace {

constexpr int kBorder = 4;
constexpr int kMenuRowHeight = 22;
constexpr int kOrderTypeBarHeight = 28;
constexpr int kGapAboveModules = 14;
constexpr int kLampsWidth = 100;
// Wide enough for "上期所：09：30：02 开盘" and its box under the substitute font; at 138 the state is cut off.
constexpr int kClockWidth = 170;
constexpr int kHintBarRightMargin = 6;
constexpr int kHintBarGap = 2;  // the hint bar starts this much higher than its height needs

}  // namespace

MainLayout ComputeMainLayout(const LayoutFacts& facts, const FrameSettings& settings) {
    const CRect outer(-kBorder, 0, facts.client.cx + kBorder, facts.client.cy + kBorder);
    const int barHeight = facts.hasOrderTypeBar ? kOrderTypeBarHeight : 0;
    const int barsBottom = kMenuRowHeight + barHeight;
    const int bottomRow = outer.bottom - settings.bottomStripHeight;
    const int hintTop = bottomRow - (settings.showHintBar ? kHintBarHeight : 0);
    const int lampsLeft = outer.right - kLampsWidth;
    const int clockLeft = lampsLeft - kClockWidth;

    const int modulesTopAlone = kGapAboveModules + barHeight + (settings.menuBarEnabled ? settings.menuBarHeight : 0);
    const int splitterBottom = std::max(modulesTopAlone + settings.quotationHeight, barsBottom + kSplitterThickness);
    const int modulesTop = facts.hasQuotation && settings.showQuotation ? splitterBottom : modulesTopAlone;

    return {
        .menuBarPane = {facts.menuBarWidth, 0, outer.right, kMenuRowHeight},
        .orderTypeBar = {outer.left, kMenuRowHeight, outer.right, barsBottom},
        .quotationPanel = {outer.left, barsBottom, outer.right, splitterBottom - kSplitterThickness},
        .splitterPosition = splitterBottom - kSplitterThickness / 2,
        .moduleArea = {0, modulesTop, facts.client.cx, std::max(hintTop, modulesTop)},
        .hintBar = {outer.left, hintTop - (settings.showHintBar ? kHintBarGap : 0), outer.right - kHintBarRightMargin,
                    bottomRow},
        .bottomStrip = {0, bottomRow, clockLeft, facts.client.cy},
        .exchangeClock = {clockLeft, bottomRow, lampsLeft, outer.bottom},
        .connectStatus = {lampsLeft, bottomRow, outer.right, outer.bottom},
    };
}

CRect WithQuotationPanel(CRect window, int panelHeight, int screenBottom) {
    window.top -= panelHeight;
    if (window.top < 0) window = window.Moved(0, -window.top);
    window.bottom = std::min<int>(window.bottom, screenBottom);
    return window;
}

CRect WithoutQuotationPanel(CRect window, int panelHeight) {
    window.top = std::min<int>(window.top + panelHeight, window.bottom);
    return window;
}
