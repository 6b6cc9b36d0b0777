#include <gtest/gtest.h>

#include "bench/loopback_echo.h"
#include "bench/measure.h"
#include "bus/request_command.h"
#include "tests/support/logged_in.h"

// From building the record to freeing it, through Communication.dll, Gatewire.dll and the practice gateway.
TEST(Communication, RequestRoundTrip) {
    constexpr int kRounds = 3001;
    LoggedIn terminal;
    LoopbackEcho echo;

    std::string line;
    const auto request = [&] {
        RequestCommand command;
        command.Create(0, 1);
        command.AddCommand(
            {FunctionCode::QuerySystemDate, "S0001", "0001", PracticeGateway::kAccount, PracticeGateway::kPassword},
            ReplyShape::SingleRecord);
        const OwnedRequest record = command.Detach();
        ASSERT_TRUE(SendBus(kCommunication, "_DoFunction", {record.get()}));
        line = record->commands->Line();
    };
    ReportRatio("request_round_trip", TimeRatio(kRounds, request, [&] { echo.RoundTrip(line); }), 2.0);
}
