#include "communication/sockets/encoder_session.h"

#include <algorithm>

std::optional<std::string> EncoderSession::Encode(FrameType type, const std::string& text) {
    std::string frame(kWirecloakBufferSize, '\0');
    const int length = Wc_Encode(m_protocol, NextSequence(type), type, &m_sendState, frame.data(), text.c_str());
    if (length < 0 || length > kWirecloakBufferSize) return std::nullopt;
    frame.resize(length);
    return frame;
}

EncoderSession::Decoded EncoderSession::Decode(std::string& message) {
    if (m_pending.empty()) return Decoded::Incomplete;
    message.assign(kWirecloakBufferSize, '\0');
    const int offered = std::min(static_cast<int>(m_pending.size()), kWirecloakBufferSize);
    int sequence = 0, frameLength = offered;
    FrameType type{};
    const int length =
        Wc_Decode(&m_protocol, &sequence, &type, &m_receiveState, message.data(), m_pending.data(), &frameLength);

    const bool incomplete = length == kFrameHeaderIncomplete || length == kFrameBodyIncomplete;
    if (incomplete && offered < kWirecloakBufferSize) return Decoded::Incomplete;
    if (length < 0 || frameLength <= 0) {
        m_pending.clear();
        return Decoded::Broken;
    }
    message.resize(std::min(length, kWirecloakBufferSize));
    m_pending.erase(0, frameLength);
    return Decoded::Message;
}

int EncoderSession::NextSequence(FrameType type) {
    switch (type) {
        case FrameType::KeyExchange: return m_sendSequence = 0;
        case FrameType::Data: return ++m_sendSequence;
        case FrameType::Control: return ++m_controlSequence;
        case FrameType::RepeatedControl: return m_controlSequence;
        default: return m_sendSequence;
    }
}
