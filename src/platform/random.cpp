#include "random.h"

#include <chrono>
#include <cmath>

namespace qel {

int Random::draw(int n) {
    return static_cast<int>(std::floor(1.0 + static_cast<double>(Rnd()) * n));
}

SystemRandom::SystemRandom() : m_engine(std::random_device{}()) {}

float SystemRandom::Rnd() {
    // 24 random bits give every float in [0, 1) on the grid 2^-24, never 1.0.
    return static_cast<float>(m_engine() >> 8) / 16777216.0f;
}

void SystemRandom::Randomize() {
    // Mixing the current state in keeps two reseeds in the same clock tick
    // from repeating the draws that followed the first one.
    auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint32_t a = m_engine();
    std::uint32_t b = m_engine();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32), a, b};
    m_engine.seed(seq);
}

} // namespace qel
