#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/request_command.h"
#include "bus/server_lists.h"
#include "bus/wire_line.h"
#include "tests/support/logged_in.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Fault = PracticeGateway::Fault;

inline constexpr char kLoopback[] = "127.0.0.1";
// A reserved port on which nothing listens.
inline constexpr int kDeadPort = 1;

inline StoredAddress Loopback(int port) {
    return StoredAddress::From({kLoopback, port});
}

// "ok", or the text with which the command failed.
inline std::string Outcome(const char* command, const ParamTable& items = {}) {
    std::string error;
    return SendBus(kCommunication, command, items, {}, &error) ? "ok" : error;
}

inline void AddCommand(RequestCommand& request, FunctionCode function, std::string_view item = "",
                       ReplyShape shape = ReplyShape::SingleRecord) {
    request.AddCommand({function, "S0001", "0001", PracticeGateway::kAccount, PracticeGateway::kPassword, item}, shape);
}

inline OwnedRequest MakeRequest(FunctionCode function, ReplyShape shape = ReplyShape::SingleRecord,
                                int connection = 0) {
    RequestCommand request;
    request.Create(connection, 1);
    AddCommand(request, function, "", shape);
    return request.Detach();
}

// The function codes of what a gateway received, portal requests included, with a blank after each.
inline std::string Conversation(PracticeGateway& gateway) {
    std::string codes;
    for (const std::string& line : gateway.Received()) {
        const std::string second = GetLineField(line, 2);
        codes += (second.size() == 4 ? second : GetLineField(line, kFunctionCodeField)) + ' ';
    }
    return codes;
}

inline std::string LogText(const FakeBus& bus) {
    std::string text;
    for (const Items& entry : bus.Calls(kFrameWindow, "_WriteErrorLog")) text += entry[1] + '\n';
    return text;
}
