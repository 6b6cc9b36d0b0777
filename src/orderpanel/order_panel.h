#pragma once

#include <span>

#include "bus/quotation/quotation_listener.h"
#include "bus/quotation/quotes.h"
#include "orderpanel/deep_quot.h"
#include "orderpanel/hint_list.h"
#include "orderpanel/order_input.h"
#include "orderpanel/order_input_interface.h"
#include "orderpanel/quantity_query_cache.h"
#include "orderpanel/rules/after_send.h"
#include "orderpanel/rules/order_checks.h"
#include "orderpanel/rules/quote_prices.h"

// What sets one order panel apart in the behaviour that all share.
struct OrderPanelTraits {
    OrderWindow window;
    // Where the replies to the panel's quantity queries go; the module hands them to ForwardQuantityReply.
    const char* module;
    std::uint16_t quantityReplyKind;
    std::string_view closableLabel = "可平/今";
    std::string_view afterAvailable;  // what follows the available quantity on its line
    // Also when the focus leaves the terminal, as the trader goes to another program: fills made meanwhile would
    // otherwise come back from the cache. The special-order panels keep them then.
    bool forgetsQuantitiesWithoutFocus = false;
};

// Where the keys lead from one control of a panel: to a control's id, or as one of the constants says.
struct KeyRoute {
    static constexpr int kPassOn = 0;
    static constexpr int kSwallow = -1;
    static constexpr int kFirstField = -2;  // of the order input
    static constexpr int kLastField = -3;

    int from;
    int up = kPassOn;
    int down = kPassOn;
    int left = kPassOn;
    int right = kPassOn;
    int tab = kPassOn;
    int enter = kPassOn;
};

// The base of all seven order panels. It holds the order input, the depth quotation and the hint list, of which a panel
// creates those that it shows, and keeps them in step with each other and with the quotation library.
class CvxOrderPanel : public CvxOrderInputInterface, public QuotationListener {
public:
    explicit CvxOrderPanel(const OrderPanelTraits& traits);
    ~CvxOrderPanel() override;

    CvxOrderInput& Input() { return m_input; }
    // The panel's window is being shown: the input takes the current contract, if it is of the panel's kind.
    virtual void ResetPanel();
    // Lays the input out in the field order of the settings as they are now.
    void RefreshFieldLayout();
    // Reads the reply to a quantity query and shows it. A failure is logged.
    void ForwardQuantityReply(RequestRecord& reply);

    OrderWindow GetOrderWindow() const override { return m_traits.window; }
    std::vector<ContractListRow> GetContractList() override;
    std::vector<TradingCodeRow> GetTradingCodeList(std::string_view exchange) override;
    std::vector<VarietyRow> GetVarietyList() override;
    std::optional<ShortcutRecord> GetOrderInputShortcut(std::string_view contract) override;
    QuotePrices GetQuotePrices(std::string_view exchange, std::string_view contract) override;

    void SetOrderInput(const OrderInputRecord& order) override { m_input.SetOrderInput(order); }
    void ShowHint(std::string_view text, bool clearAll = false) override { m_hints.ShowHint(text, clearAll); }
    void ShowVarietyHints() override { m_hints.ShowVarieties(GetVarietyList()); }
    // Gives the contract to the depth quotation and makes it the current one.
    int OnContractChanged(std::string_view exchange, std::string_view contract) override;
    // Shows the quantities for the order, from the cache or once the server has told them.
    void OnOrderInputChanged(const OrderInputRecord* order) override;
    void OnDirectionChanged(std::string_view) override {}
    // Moves a price that follows the market. The quote of another contract is ignored.
    void OnQuotationUpdate(const QuoteRecord& quote) override;
    // Forgets the quantities once the focus has left the input and the panel's push buttons, for another window of the
    // terminal or, where the traits say so, for none.
    void OnFieldFocusLost() override;

    // A quote of the current contract goes to the depth quotation and to OnQuotationUpdate.
    int OnContractChanged(QuoteSource source, const QuoteRecord& quote) override;
    // The input takes the contract; a combination clears it.
    int OnContractQuotation(bool isCombination, std::string_view exchange, std::string_view contract,
                            ContractReport report) override;

    // Esc is left to the window that holds the panel.
    bool PreTranslateMessage(MSG& message) override;

protected:
    // Push buttons need BS_NOTIFY, so that their loss of the focus arrives here.
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnDestroy() override;

    // For OnInitDialog. Both are created visible.
    void CreateInput();
    void CreateDepthQuotation();
    void PlaceInputIn(const WindowRef& groupBox);
    void EmphasizeButton(WindowRef button);

    // Asking twice registers once. All end with the window.
    void ListenToQuotes(bool listen = true);
    void ListenToContractPicks(bool listen = true);
    void ListenToGroupQuotes(bool listen = true);

    // Puts a contract into the input unless it is there already; true when it was not.
    bool TakeContract(std::string_view exchange, std::string_view contract);
    // Makes the contract current again that was so at the last ResetPanel, if there was one.
    void RestoreCurrentContract();

    // Runs the checks in turn on what the input shows. The first that fails is shown in the host's box.
    std::optional<OrderInputRecord> ReadCheckedOrder(std::initializer_list<OrderCheck> checks);
    // Checked and ready to send: at price "0", and with a close-today settled.
    std::optional<OrderInputRecord> ReadMarketOrder();
    // Checked and ready to send: an empty price or quantity has become "0".
    std::optional<OrderInputRecord> ReadPreOrder();
    // An order went out: changes the input as the settings say. True when that cleared every field.
    bool PrepareNextOrder(const AfterSendRule& rule = {});

    void FocusControl(int id);
    // For PreTranslateMessage; true when the message was a key with a route from the focused control.
    bool FollowKeyRoutes(const MSG& message, std::span<const KeyRoute> routes);

    virtual void ShowQuantities(const SideQuantities& quantities);

    CvxOrderInput m_input{*this};
    CvxDeepQuot m_depth{*this};
    OrderHintList m_hints;

private:
    using ListChange = bool (*)(QuotationListener*);

    void Listen(bool& listening, bool listen, ListChange add, ListChange remove);
    void StopListening();
    void RequestQuantities(const OrderInputRecord& order);
    void OnQuantityReply(const BuySellTradeLots& lots);
    bool IsOwnPushButton(HWND window) const;

    OrderPanelTraits m_traits;
    CQuantityQueryCache m_quantities;
    CurrentContract m_earlierContract;
    CFont m_boldFont;
    bool m_hearsQuotes = false;
    bool m_hearsContractPicks = false;
    bool m_hearsGroupQuotes = false;
};
