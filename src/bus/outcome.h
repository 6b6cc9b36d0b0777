// How a request that can move money ended: an order, a cancel, a change of price, a resting order (profit/loss, stop,
// condition, open-trigger), a combination order, a sent pre-order or a transfer.
//
// It is deliberately not a bool, so that no caller can read an unknown outcome as a refusal: an order whose reply was
// lost may be working at the exchange, and sending it again would double it.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

enum class Outcome : std::uint8_t {
    Sent,     // the gateway took it
    Refused,  // the gateway said no, or nothing left the terminal; the error text says why
    Unknown,  // no readable answer once the line may have left: lost, cut short, damaged, or the link went down
};

// What such a request hands back: its outcome, and with Sent the reply's value (its row, its number).
template <class Value>
struct SendResult {
    Outcome outcome = Outcome::Refused;
    Value value{};

    bool IsSent() const { return outcome == Outcome::Sent; }
    bool IsRefused() const { return outcome == Outcome::Refused; }
    bool IsUnknown() const { return outcome == Outcome::Unknown; }
};

template <class Value>
SendResult<Value> SentWith(Value value) {
    return {Outcome::Sent, std::move(value)};
}

// The worse of two outcomes of one task: unknown before refused before sent.
constexpr Outcome Worse(Outcome a, Outcome b) {
    const auto rank = [](Outcome outcome) { return outcome == Outcome::Unknown ? 2 : outcome == Outcome::Refused; };
    return rank(a) >= rank(b) ? a : b;
}
