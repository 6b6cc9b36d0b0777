// Stands in for the broker's encoding library. It frames messages and detects broken frames. It does NOT encrypt.
//
// A frame: "WC", the kind ('K' key exchange, 'D' data), the payload's length, the payload, and the sum of its bytes.
#include "outside/wirecloak.h"

#include <cstring>
#include <numeric>
#include <string_view>

namespace {

constexpr std::string_view kMagic = "WC";
constexpr char kKeyExchange = 'K';
constexpr char kData = 'D';

#pragma pack(push, 1)
struct FrameHeader {
    char magic[2];
    char kind;
    std::uint32_t length;
};
#pragma pack(pop)

constexpr std::size_t kOverhead = sizeof(FrameHeader) + 1;
constexpr std::size_t kMaxPayload = kWirecloakBufferSize - kOverhead;

char Sum(std::string_view payload) {
    return static_cast<char>(std::accumulate(payload.begin(), payload.end(), 0));
}

}  // namespace

void Wc_Initialize() {}

void Wc_Release() {}

int Wc_Decode(int*, int* sequence, FrameType* type, CloakState*, char* message, const char* input, int* inputLength) {
    const std::string_view bytes(input, *inputLength);
    if (!kMagic.starts_with(bytes.substr(0, kMagic.size()))) return kFrameBroken;
    if (bytes.size() < sizeof(FrameHeader)) return kFrameHeaderIncomplete;

    FrameHeader header;
    std::memcpy(&header, input, sizeof header);
    if ((header.kind != kKeyExchange && header.kind != kData) || header.length > kMaxPayload) return kFrameBroken;
    const std::size_t frameLength = header.length + kOverhead;
    if (bytes.size() < frameLength) return kFrameBodyIncomplete;

    const std::string_view payload = bytes.substr(sizeof header, header.length);
    if (bytes[frameLength - 1] != Sum(payload)) return kFrameBroken;
    *sequence = 0;
    *type = header.kind == kData ? FrameType::Data : FrameType::KeyExchange;
    *inputLength = static_cast<int>(frameLength);
    return static_cast<int>(payload.copy(message, payload.size()));
}

int Wc_Encode(int, int, FrameType type, CloakState*, char* frame, const char* text) {
    const std::string_view payload = text;
    if (payload.size() > kMaxPayload || (type != FrameType::KeyExchange && type != FrameType::Data))
        return kFrameBroken;

    const FrameHeader header{{kMagic[0], kMagic[1]},
                             type == FrameType::Data ? kData : kKeyExchange,
                             static_cast<std::uint32_t>(payload.size())};
    std::memcpy(frame, &header, sizeof header);
    payload.copy(frame + sizeof header, payload.size());
    frame[sizeof header + payload.size()] = Sum(payload);
    return static_cast<int>(payload.size() + kOverhead);
}
