#pragma once

#include "tests/terminal/driver/terminal.h"

enum class Page { Orders, CancellableOrders, Deals, Positions, Funds };

// A page's list, also while it is hidden, beside the gateway's books: each as sorted lines of the figures that count.
class PageComparison {
public:
    PageComparison(Terminal& terminal, Page page);

    Texts Shown() const;
    Texts Booked() const;

private:
    PracticeGateway& m_gateway;
    Page m_page;
    GridControl m_grid;
};
