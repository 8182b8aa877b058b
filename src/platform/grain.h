#pragma once
// A fixed sequence for the grain of drawn artwork, so that a picture looks the
// same each time it is drawn; it must not draw on the program's random service.

#include <cstdint>

namespace qel {

class Grain {
public:
    explicit Grain(uint32_t seed) : m_state(seed) {}
    // The next value in [0, 1).
    double next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 24);
    }

private:
    uint32_t m_state;
};

} // namespace qel
