#include "frame/main_window/gateway_watch.h"

#include <utility>

#include "bus/text.h"

namespace {

bool IsRelinking(LinkState state) {
    return state == LinkState::Relinking || state == LinkState::RelinkingDim;
}

}  // namespace

std::string_view GatewayWatch::Update(LinkState reported) {
    switch (reported) {
        case LinkState::Down: return std::exchange(m_state, reported) != reported ? "断连。" : "";
        case LinkState::Up: return std::exchange(m_state, reported) != reported ? "连接。" : "";
        case LinkState::Relinking: {
            const LinkState phase = m_state == LinkState::RelinkingDim ? LinkState::Relinking : LinkState::RelinkingDim;
            return IsRelinking(std::exchange(m_state, phase)) ? "" : "重连。";
        }
        default: return "";
    }
}

LinkState OverallState(LinkState trade, LinkState quotation) {
    if (IsRelinking(trade)) return trade;
    if (IsRelinking(quotation)) return quotation;
    return trade == LinkState::Up && quotation == LinkState::Up ? LinkState::Up : LinkState::Down;
}

std::string TrayTip(LinkState state, std::string_view program, std::string_view customer) {
    if (state == LinkState::Up) return Format("%s：%s -已登陆", program, customer);
    return Format(IsRelinking(state) ? "%s：%s -正在登陆" : "%s：%s -登陆失败", program, customer);
}
