#pragma once

#include <cstdint>
#include <string_view>

// The 64-bit FNV-1a hash, fed a byte at a time: the fingerprints the headless fights keep of a
// fight's state and of the content it was played on.
class Fnv1a {
public:
    void add(unsigned char byte) { value_ = (value_ ^ byte) * kPrime; }
    void add(std::string_view bytes) {
        for (const char c : bytes)
            add(static_cast<unsigned char>(c));
    }
    std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};
