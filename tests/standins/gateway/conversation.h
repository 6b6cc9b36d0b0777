#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/separated_text.h"
#include "tests/support/loopback_client.h"
#include "tests/support/practice_gateway.h"

// A Gatewire link spoken by hand. Every request has the number 7.
class Conversation {
public:
    explicit Conversation(const PracticeGateway& gateway) : m_client(gateway.Port()) {}

    void Send(const std::string& fromFunction) { m_client.Send("R|mac|7|" + fromFunction + "\n"); }
    std::string Read() { return m_client.ReadLine().value_or("(closed)"); }

    // The reply from its status field on. Pushes that come before it are put aside.
    std::string Say(const std::string& fromFunction) {
        Send(fromFunction);
        std::string line;
        while ((line = Read()).starts_with("P|")) m_pushes.push_back(line);
        return line.starts_with("A|mac|7|") ? std::string(GetTextAfterNthChar(line, '|', 3)) : line;
    }

    std::string Ask(int function, const std::string& items = "") {
        return Say(std::to_string(function) + "|S0001||10001|trade123|" + items);
    }

    std::string LogIn() { return Say("5001|||10001|trade123|127.0.0.1|1|1||20091204|1.0|||||||1|"); }

    // All pushes since the last call: a reply cannot overtake them.
    std::vector<std::string> Pushes() {
        Ask(5128);
        return std::exchange(m_pushes, {});
    }

private:
    LoopbackClient m_client;
    std::vector<std::string> m_pushes;
};

class LoggedIn : public testing::Test {
protected:
    void SetUp() override { ASSERT_THAT(trader.LogIn(), testing::StartsWith("Y|")); }

    PracticeGateway gateway;
    Conversation trader{gateway};
};
