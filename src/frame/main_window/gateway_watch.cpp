#include "frame/main_window/gateway_watch.h"

#include <utility>

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/text.h"

namespace {

bool IsRelinking(LampState state) {
    return state == LampState::Relinking || state == LampState::RelinkingDim;
}

}  // namespace

LampState ReportedState(Gateway gateway) {
    const ParamTable items{gateway, ""};
    SendBus(kCommunication, "_GetConnectionState", items);
    return static_cast<LampState>(items.GetInt(1));
}

std::string_view GatewayWatch::Update(LampState reported) {
    switch (reported) {
        case LampState::Down: return std::exchange(m_state, reported) != reported ? "断连。" : "";
        case LampState::Up: return std::exchange(m_state, reported) != reported ? "连接。" : "";
        case LampState::Relinking: {
            const LampState phase = m_state == LampState::RelinkingDim ? LampState::Relinking : LampState::RelinkingDim;
            return IsRelinking(std::exchange(m_state, phase)) ? "" : "重连。";
        }
        default: return "";
    }
}

LampState OverallState(LampState trade, LampState quotation) {
    if (IsRelinking(trade)) return trade;
    if (IsRelinking(quotation)) return quotation;
    return trade == LampState::Up && quotation == LampState::Up ? LampState::Up : LampState::Down;
}

std::string TrayTip(LampState state, std::string_view program, std::string_view customer) {
    if (state == LampState::Up) return Format("%s：%s -已登陆", program, customer);
    return Format(IsRelinking(state) ? "%s：%s -正在登陆" : "%s：%s -登陆失败", program, customer);
}
