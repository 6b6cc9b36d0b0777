#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "outside/wirecloak.h"

// Keeps the encoding library set up for as long as it lives.
class EncoderLibrary {
public:
    EncoderLibrary() { Wc_Initialize(); }
    EncoderLibrary(const EncoderLibrary&) = delete;
    ~EncoderLibrary() { Wc_Release(); }
};

// The framing of one socket, in both directions. The socket's owner locks it.
class EncoderSession {
public:
    enum class Decoded { Message, Incomplete, Broken };

    // Nothing when the library refuses the text.
    std::optional<std::string> Encode(FrameType type, const std::string& text);

    void AddReceived(std::string_view bytes) { m_pending += bytes; }
    // Takes the next whole frame out of what was received.
    Decoded Decode(std::string& message);

private:
    int NextSequence(FrameType type);

    int m_protocol = kWirecloakProtocol;
    int m_sendSequence = 0;
    int m_controlSequence = 0;
    CloakState m_sendState;
    CloakState m_receiveState;
    std::string m_pending;
};
