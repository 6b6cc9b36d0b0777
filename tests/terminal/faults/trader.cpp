/*
 * Plays the steps of a script on the terminal's windows and keeps the diary of what was asked for.
 * A move picks its contract, order or position with step.pick, takes its prices from NewPrice or,
 * for a quick close, from the quote, and adds its lots under an OrderMark. Boxes are read and
 * answered by ReadBoxes, which also runs during the terminal's waits. LogIn has to come before the
 * first move, since it looks up the controls that the moves use, and KillAndLogIn repeats it for
 * the new window.
 */
#include "tests/terminal/faults/trader.h"

#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/codes/trade_codes.h"
#include "ledgerpane/orders/order_grid.h"
#include "ledgerpane/positions/position_grid.h"
#include "outside/gatewire.h"
#include "requests/request_types.h"
#include "resources/host_ids.h"
#include "resources/ledgerpane_ids.h"
#include "resources/skinvault_ids.h"
#include "resources/tickets_ids.h"
#include "winkit/common_controls.h"

namespace {

constexpr unsigned kMostLots = 4;

std::string SideCode(bool sells) {
    return std::string(sells ? BuySell::kSell : BuySell::kBuy);
}

// Only for contracts in kTradedContracts, as the search result is read without a test.
int LastPriceOf(std::string_view contract) {
    return std::ranges::find(kTradedContracts, contract, &TradedContract::code)->lastPrice;
}

// The first number that follows `label`.
std::string NumberAfter(const std::string& text, std::string_view label) {
    return std::to_string(ToInt(text.substr(text.find(label) + label.size())));
}

int LotsOf(const std::vector<Row>& rows, auto lotsCell, auto matches) {
    int lots = 0;
    for (const Row& row : rows) lots += matches(row) ? ToInt(row[lotsCell]) : 0;
    return lots;
}

}  // namespace

// The fields are sought from the button's parent, so that one constructor serves the main ticket
// and the pop-up alike.
Trader::Ticket::Ticket(const Control& window, int buttonId) : button(window.Find(buttonId)) {
    const Control panel = button.Parent();
    contract = panel.Find(IDC_ORDER_CONTRACT);
    buySell = panel.Find(IDC_ORDER_BUY_SELL);
    price = panel.Find(IDC_ORDER_PRICE);
    lots = panel.Find(IDC_ORDER_QUANTITY);
}

Trader::Trader(Terminal& terminal, bool showsResultBoxes) : m_terminal(terminal), m_showsResultBoxes(showsResultBoxes) {
    const IniFile settings = terminal.Ini("OrderSettings.ini", "Sending");
    settings.SetInt("ConfirmOrders", 0);
    settings.SetInt("ShowResultBox", showsResultBoxes);
    // A box can open in the middle of a wait and block what is waited for, so it is answered from
    // inside the wait. The destructor takes the callback off again because it holds this object.
    terminal.WhileWaiting([this] { ReadBoxes(); });
}

void Trader::ReadBoxes() {
    for (const auto& [window, text] : m_terminal.UnansweredBoxes()) {
        // One that has been answered meanwhile, above one answered earlier, has gone or is hidden.
        if (text.find("退出网上交易系统") != text.npos || !window.IsVisible() || !window.IsEnabled()) continue;
        // The cancel is counted before the answer lets it go out. The number after the label
        // becomes the key, the same text that the order has in the books.
        if (text.starts_with("单笔撤单确认")) ++m_diary.askedCancels[NumberAfter(text, "待撤委托单号: ")];
        m_diary.told += text + '\n';
        m_terminal.Answer(window, IDOK);
    }
}

// On a busy machine even a login may meet the short time-out.
void Trader::LogIn() {
    m_terminal.Launch();
    m_terminal.LogIn();
    // The condition also acts: a login window that is back means that the last attempt failed, so
    // it logs in again and goes on waiting.
    m_terminal.WaitUntil("the main window", [this] {
        if (m_terminal.Main().IsVisible()) return true;
        if (m_terminal.HasWindow("用户登录")) m_terminal.LogIn();
        return false;
    });
    const Control main = m_terminal.Main();
    m_ticket = Ticket(main, IDC_PLAIN_ORDER);
    m_tabs = main.Find(IDC_ACCOUNT_TABS);
    m_orders = m_tabs.Child(IDC_ORDERS_GRID);
    m_changePrice = m_orders.Parent().Child(IDC_ORDERS_CHANGE_PRICE);
    m_positions = m_tabs.Child(IDC_POSITIONS_GRID);
    m_close = m_positions.Parent().Parent().Child(IDC_POSITIONS_CLOSE);
    m_reverse = m_close.Parent().Child(IDC_POSITIONS_REVERSE);
    // A new main window need not open on the page that was last chosen, so the next ShowPage must
    // not skip its work.
    m_page.clear();
}

void Trader::KillAndLogIn() {
    m_terminal.Kill();
    // Its last request may still be on the way.
    m_terminal.gateway.CutLinks();
    // Faults still prepared for the killed terminal would otherwise meet the new login.
    m_terminal.gateway.ClearFaults();
    // Taken after the links are cut and before the new login, so the count covers just what was
    // lost up to the kill.
    m_diary.lostBeforeKill = GatewayRecord::Of(m_terminal.gateway).lostNumbers.size();
    LogIn();
}

bool Trader::KeepLinked() {
    const Texts items = m_terminal.Bus(kCommunication, "_GetConnectionState", {kTradeConnection, ""}).items;
    // No answer counts as relinking: the lamp is left alone and the link is not reported as up.
    const LinkState state = items.empty() ? LinkState::Relinking : LinkState{ToInt(items[1])};
    // The click only starts a new attempt. The result is still false, and the caller has to ask
    // again later.
    if (state == LinkState::Down) m_terminal.PostBus(kHostshell, "_ClikConnectButton", {kTradeConnection, 0});
    return state == LinkState::Up;
}

void Trader::ShowPage(std::string_view tab) {
    // Stores the new page and compares the old one in a single step; a page that is already shown
    // costs nothing.
    if (std::exchange(m_page, tab) == tab) return;
    const Texts tabs = m_tabs.Entries();
    m_terminal.WaitUntil(Format("the page %s", tab), [&] {
        m_tabs.Choose(tab);
        // With no tab selected the message returns -1, which becomes a huge index here and fails
        // the range test below.
        const auto index = static_cast<std::size_t>(m_tabs.Send(TCM_GETCURSEL));
        return index < tabs.size() && tabs[index].find(tab) != std::string::npos;
    });
}

Diary Trader::Leave() {
    // Boxes and hints are collected first, as they can no longer be read once the terminal has
    // left.
    ReadBoxes();
    m_diary.told += m_terminal.Hints();
    m_terminal.Exit();
    return m_diary;
}

// Beyond the bid and the ask, which are the quick closes' prices.
int Trader::NewPrice(std::string_view contract, bool sells, bool crosses) {
    // The counter never goes back, so no two calls share a distance and a price tells one order
    // from another. The first distance is 2, because the quick closes use 1.
    const int distance = 1 + ++m_pricesUsed;
    // With rb2705 at 3500 and a distance of 2, a crossing buy or a resting sale gets 3502, a
    // crossing sale or a resting buy 3498.
    return LastPriceOf(contract) + (sells == crosses ? -distance : distance);
}

// A box that opens meanwhile takes the focus and spoils the typing, so the trader looks before going on.
void Trader::Type(std::initializer_list<std::pair<Control, std::string>> fields) {
    const auto isRight = [](const auto& field) { return field.first.Text() == field.second; };
    m_terminal.WaitUntil("the fields to take their texts", [&] {
        // Only wrong fields are typed again. All are then read once more, so a field spoiled while
        // a later one was typed is caught in the next round.
        for (const auto& field : fields) {
            if (!isRight(field)) field.first.Enter(field.second);
        }
        return std::ranges::all_of(fields, isRight);
    });
}

void Trader::Send(const Ticket& ticket, const Step& step) {
    const char* contract = kTradedContracts[step.pick % std::size(kTradedContracts)].code;
    const OrderMark mark{contract, SideCode(step.sells), true, NewPrice(contract, step.sells, step.crosses)};
    // Gives 1 to 4 lots: a step.lots of 5039 leaves 3 and makes 4.
    const int lots = 1 + step.lots % kMostLots;
    // The result of the order before fills the fields in anew.
    m_terminal.WaitUntil("the order button", [&] { return ticket.button.IsEnabled(); });
    ticket.buySell.Choose(step.sells ? "卖出" : "买入");
    Type(
        {{ticket.contract, contract}, {ticket.price, std::to_string(mark.price)}, {ticket.lots, std::to_string(lots)}});
    // Noted before the click, since from then on the order may reach the gateway whatever the
    // terminal gets to hear of it.
    m_diary.askedLots[mark] += lots;
    ticket.button.Click();
}

void Trader::Order(const Step& step) {
    Send(m_ticket, step);
}

void Trader::PopupOrder(const Step& step) {
    // Not through the menu, which a box would close.
    m_terminal.WaitUntil("the boxes to go", [this] { return m_terminal.Boxes().empty(); });
    m_terminal.PostBus(kFrameWindow, "_SelectMenuItem", {kFlashticket});
    Control popup;
    // The condition keeps the window it finds, so popup is set as soon as the wait succeeds.
    m_terminal.WaitUntil("the pop-up", [&] { return static_cast<bool>(popup = WindowWith(IDC_FLASH_ALWAYS_ON_TOP)); });
    Send(Ticket(popup, IDC_FLASH_ORDER), step);
    m_terminal.WaitUntil("the pop-up to close", [&] {
        // A box above the pop-up disables it. The wait answers that box, and the close is posted
        // again in each round until the pop-up has gone.
        if (popup.IsEnabled()) popup.Post(WM_SYSCOMMAND, SC_CLOSE);
        return !popup.IsVisible();
    });
    // The main ticket has followed the pop-up's contract, and gets its earlier one back only at the host's next poll. A
    // trader sees that before he types; the driver, being quicker, could send an order for a contract changed under it.
    m_terminal.Poll();
}

// Its row, or -1.
int Trader::PickOpenOrder(const Step& step) {
    ShowPage("查委托");
    std::vector<int> open;
    for (int row = 0; const Row& order : GridControl(m_orders).Rows()) {
        // Open means neither cancelled nor fully dealt: 1 of 3 lots without a cancel time is open,
        // 3 of 3 is not.
        if (order[OrderKey::CancelTime].empty() && order[OrderKey::DealtQuantity] != order[OrderKey::Quantity]) {
            open.push_back(row);
        }
        ++row;
    }
    // The list holds grid rows, not places among the open orders: with rows 0, 2 and 5 open, a
    // pick of 7 leaves 1 and gives row 2.
    return open.empty() ? -1 : open[step.pick % open.size()];
}

// It counts as asked for when its question is answered.
void Trader::Cancel(const Step& step) {
    const int row = PickOpenOrder(step);
    if (row < 0) return;
    if (const auto point = GridControl(m_orders).FindPoint(row, OrderKey::Number)) m_orders.DoubleClick(*point);
    // Answers the question that the double click has opened, which is also what enters the cancel
    // in the diary.
    ReadBoxes();
}

// None when the terminal has refused the button.
Control Trader::OpenDialog(const Control& button, int controlId) {
    button.Click();
    return WindowWith(controlId);
}

Control Trader::WindowWith(int controlId) {
    for (const Control& window : m_terminal.Windows()) {
        // GetDlgItem sees direct children only, so a window is known by a control of its own and
        // needs no title.
        if (::GetDlgItem(window.Handle(), controlId)) return window;
    }
    return {};
}

void Trader::Confirm(const Control& dialog, int buttonId) {
    dialog.Find(buttonId).Click();
    // A box may have swallowed the click.
    m_terminal.WaitUntil("the dialog to close", [&] {
        // The dialog is closed, not confirmed a second time, so nothing is sent twice. The diary
        // may then hold an order that never went out.
        if (dialog.IsVisible() && dialog.IsEnabled()) dialog.Post(WM_SYSCOMMAND, SC_CLOSE);
        return !dialog.IsVisible();
    });
}

void Trader::ChangePrice(const Step& step) {
    const int row = PickOpenOrder(step);
    if (row < 0) return;
    if (const auto point = GridControl(m_orders).FindPoint(row, OrderKey::Number)) m_orders.Click(*point);
    const Control dialog = OpenDialog(m_changePrice, IDC_CHANGE_PRICE);
    if (!dialog) return;

    // The number comes from the dialog and not from the picked row, because the list may have
    // moved between the pick and the click.
    const std::string number = NumberAfter(dialog.Find(IDC_CHANGE_DESCRIPTION).Text(), "委托号：");
    const std::vector<Row> orders = m_terminal.gateway.Orders();
    const auto old = std::ranges::find(orders, number, [](const Row& order) { return order[OrderCell::Number]; });
    ASSERT_NE(old, orders.end()) << "the page shows an order that the books do not have: " << number;
    const std::string contract = (*old)[OrderCell::Contract], side = (*old)[OrderCell::BuySell];
    // The replacement keeps contract, side and open or close, and differs from the old order by
    // its price.
    const OrderMark replacement{contract, side, (*old)[OrderCell::OpenClose] == OpenClose::kOpen,
                                NewPrice(contract, side == BuySell::kSell, step.crosses)};
    Type({{dialog.Find(IDC_CHANGE_PRICE), std::to_string(replacement.price)}});
    // A change of price is a cancel and a new order, so it is entered as both, and once more as a
    // pair.
    ++m_diary.askedCancels[number];
    m_diary.askedLots[replacement] += ToInt(dialog.Find(IDC_CHANGE_QUANTITY).Text());
    m_diary.priceChanges.push_back({number, replacement});
    Confirm(dialog, IDC_CHANGE_CONFIRM);
}

// The rows move under the pointer, so what counts is the row that has the cursor afterwards.
std::optional<Trader::ShownPosition> Trader::SelectPosition(const Step& step) {
    constexpr int kSubtotalRows = 2;
    ShowPage("查持仓");
    const GridControl grid(m_positions);
    // The subtotals at the end are no positions: 5 rows leave 3 to pick from, and 2 rows leave
    // none, which also keeps the modulo from dividing by zero.
    const int count = grid.RowCount() - kSubtotalRows;
    const auto point = count > 0 ? grid.FindPoint(step.pick % count, PositionKey::Contract) : std::nullopt;
    if (!point) return std::nullopt;
    grid.Click(*point);
    const Row row = grid.RowAtCursor();
    // The cursor has come to rest on a row without a position.
    if (row[PositionKey::Direction].empty()) return std::nullopt;
    const bool isLong = row[PositionKey::Direction] == "买入";
    return ShownPosition{row[PositionKey::Contract], isLong,
                         ToInt(row[isLong ? PositionKey::BuyLots : PositionKey::SellLots])};
}

// It closes what the page shows at the click: what it showed just before, or what the books have held since.
void Trader::QuickClose(const Step& step) {
    const std::optional<ShownPosition> position = SelectPosition(step);
    if (!position) return;
    const auto& [contract, isLong, shownLots] = *position;
    const auto openedLots = [&] {
        return LotsOf(m_terminal.gateway.Deals(), DealCell::Quantity, [&](const Row& deal) {
            return deal[DealCell::Contract] == position->contract && deal[DealCell::OpenClose] == OpenClose::kOpen;
        });
    };
    // Counted before the positions are read. A fill between the two readings is then counted twice
    // rather than missed, and the limit on the lots errs upwards.
    const int openedBefore = openedLots();
    const int heldLots =
        LotsOf(m_terminal.gateway.Positions(), isLong ? PositionCell::BuyQuantity : PositionCell::SellQuantity,
               [&](const Row& held) { return held[PositionCell::Contract] == position->contract; });
    m_close.Click();
    // A long position is sold at one below the last price, a short one bought at one above.
    // Repeated quick closes of a position therefore share a mark, and their lots add up.
    const OrderMark mark{contract, SideCode(isLong), false, LastPriceOf(contract) + (isLong ? -1 : 1)};
    // If the page showed 2 lots, the books held 2 and 1 more was opened around the click, the
    // close may be for up to 3.
    m_diary.askedLots[mark] += std::max(shownLots, heldLots + openedLots() - openedBefore);
}

void Trader::Reverse(const Step& step) {
    const std::optional<ShownPosition> position = SelectPosition(step);
    // Without a position the button is not clicked at all.
    const Control dialog = position ? OpenDialog(m_reverse, IDC_REVERSE_SEND) : Control();
    if (!dialog) return;

    // Closing a long position and opening a short one are both sales, so the two orders have the
    // same side.
    const bool sells = position->isLong;
    const OrderMark closing{position->contract, SideCode(sells), false,
                            NewPrice(position->contract, sells, step.crosses)};
    // The position decides the side, which leaves step.sells free to decide whether the opening
    // order crosses, independently of the closing one.
    const OrderMark opening{position->contract, SideCode(sells), true, NewPrice(position->contract, sells, step.sells)};
    Type({{dialog.Find(IDC_REVERSE_CLOSE_PRICE), std::to_string(closing.price)},
          {dialog.Find(IDC_REVERSE_OPEN_PRICE), std::to_string(opening.price)}});
    m_diary.askedLots[closing] += ToInt(dialog.Find(IDC_REVERSE_CLOSE_LOTS).Text());
    m_diary.askedLots[opening] += ToInt(dialog.Find(IDC_REVERSE_OPEN_LOTS).Text());
    m_diary.reversals.push_back({closing, opening});
    Confirm(dialog, IDC_REVERSE_SEND);
}
