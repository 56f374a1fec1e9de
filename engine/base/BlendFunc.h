#pragma once

namespace engine {

// How a picture mixes with what is already drawn: result = src·source + dst·destination.
// Factors use the values graphics APIs share (0 zero, 1 one, 0x0302 source alpha,
// 0x0303 one minus source alpha).
struct BlendFunc {
    unsigned int src = 0x0302;
    unsigned int dst = 0x0303;
    constexpr bool operator==(const BlendFunc&) const = default;

    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
inline constexpr BlendFunc BlendFunc::ADDITIVE{0x0302, 1};
inline constexpr BlendFunc BlendFunc::DISABLE{1, 0};

} // namespace engine
