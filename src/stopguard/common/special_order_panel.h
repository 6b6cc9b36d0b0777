#pragma once

#include "controls/button.h"
#include "controls/labels.h"
#include "orderpanel/order_panel.h"

class COrderWindowDlg;

inline constexpr int kMaximumPrice = 10'000'000;

// For a function that reads an order: tells the trader why there is none.
inline std::nullopt_t RefuseOrder(std::string_view text) {
    ShowOrderFault(text);
    return std::nullopt;
}

struct SpecialPanelControls {
    UINT dialog;
    int inputGroup;
    int send;
    int reset;
    int hintLines = 10;
};

// What the five special-order panels share: the order input, the send and reset buttons, and their window.
class SpecialOrderPanel : public CvxOrderPanel {
public:
    SpecialOrderPanel(COrderWindowDlg& window, const OrderPanelTraits& traits, const SpecialPanelControls& ids);

    bool CreateInWindow();
    // The trader has opened the window for a new order.
    virtual void Prepare() {}
    // The window closes: the panel is reset, and the contract that was current before it opened becomes so again.
    void OnWindowHide() override;
    // Frees the send button. Only an order that went out changes the input.
    virtual void OnOrderReply(bool sent);
    // The outcome of an order that this window handed to the linked-order service, whose question comes only later.
    // `mayBeOut`: the order, or a piece of it, went out or may have, so the window does as after a sent order.
    virtual void OnLinkedOrderOutcome(bool mayBeOut);

    void FocusSendButton() { FocusControl(m_ids.send); }
    void FocusOrderInputLast() { m_input.SetFocusLast(); }
    WindowRef DepthQuotation() const { return m_depth; }

protected:
    static constexpr int kGap = 4;

    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

    virtual void OnSend() = 0;
    virtual void OnReset() { m_input.ResetInput(); }
    // Applies the after-send settings to a window that is still open.
    virtual void OfferNextOrder() { PrepareNextOrder(); }
    // Until an outcome: the window stays as it is, so that an order that is declined or refused can be mended.
    void AwaitOutcome() { m_awaitsOutcome = true; }
    // An awaited order has gone out: the window closes unless it is kept open.
    virtual void FinishSend();
    // Finishes an awaited order that may be out, then frees the send button; `offerNext` applies the after-send
    // settings to the input of a window that is still open.
    void ConcludeSend(bool mayBeOut, bool offerNext);
    // Runs the action of a button that sends. Its questions handle messages, and a click that was queued meanwhile,
    // or before the button was disabled or hidden, must not send the order again.
    void SendOnce(const WindowRef& button, const std::function<void()>& action);

    // Puts an order that is to be changed into the input. False, with a message, when the input cannot show it.
    bool ShowOrderToChange(const OrderInputRecord& order);

    // The keys of a send and a reset button that stand side by side. Up is left to the panel.
    bool FollowButtonKeys(const MSG& message);
    bool IsUpFromButtons(const MSG& message) const;
    // Creates the depth quotation at the left edge.
    void AddDepthQuotation();
    void PlaceHintsBelowDepth();
    // As the settings say for this window.
    void RestoreFollowPriceMode();

    COrderWindowDlg& m_window;
    CxStaticGroup m_inputGroup;
    CxButton m_sendButton;
    CxButton m_resetButton;

private:
    SpecialPanelControls m_ids;
    bool m_sending = false;
    bool m_awaitsOutcome = false;  // of a new order, which closes the window once it has gone out
};
