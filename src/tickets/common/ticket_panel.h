#pragma once

#include "bus/calls/linked_orders.h"
#include "controls/button.h"
#include "controls/labels.h"
#include "orderpanel/order_panel.h"

inline constexpr std::uint16_t kQuantityReply = 0x9001;

// What sets the two order tickets apart.
struct TicketTraits {
    OrderWindow window;
    const char* module;
    struct {
        int group, order, reset, preOrder, market;
    } ids;
    struct {
        const char *order, *market, *preOrder;
    } logTexts;
    int hintLineHeight;
    bool marketOrderBlocksOrderButton;
    int orderButtonGap;   // pixels between the input's group and the order button below it
    int hintLineWidth;    // in pixels; 0 fits the line to the hint list
};

// An order input with the buttons that send it as a limit order, a market order or a pre-order, and its hints.
class TicketPanel : public CvxOrderPanel {
public:
    explicit TicketPanel(const TicketTraits& traits);

    // Frees the buttons. Only an order that went out changes the input.
    void OnOrderReply(bool sent);
    void FocusOrderButton() { FocusControl(m_ticket.ids.order); }

    void OnInputComplete() override { FocusOrderButton(); }
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

    virtual void ResetOrder() { m_input.ResetInput(); }
    virtual void ShowPreOrderFailure(std::string_view text) = 0;
    // The id of a fifth button, which stands beside Reset; 0 for none.
    virtual int ExtraButton() const { return 0; }

    // Checked and ready to send.
    std::optional<OrderInputRecord> ReadLimitOrder();
    void EnableButtons(bool enable);
    int GroupWidth() const { return m_group.GetWindowRect().Width(); }
    // The input, the buttons below it, and the hints in the rest.
    void LayOutTicket(int left, int bottom);

private:
    void SendOrder();
    void SendMarketOrder();
    void SendPreOrder();
    void SendLinked(const LinkedOrder& order, const char* logText, bool& awaitsReply);
    void UpdateButtons();

    TicketTraits m_ticket;
    CxStaticGroup m_group;
    CxButton m_orderButton;
    CxButton m_resetButton;
    CxButton m_preOrderButton;
    CxButton m_marketButton;
    bool m_buttonsEnabled = true;
    bool m_awaitsOrderReply = false;
    bool m_awaitsMarketReply = false;
};
