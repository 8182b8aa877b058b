#pragma once
// The one source of random numbers.

#include <cstdint>
#include <random>

namespace qel {

class Random {
public:
    virtual ~Random() = default;
    // A single-precision value in [0, 1).
    virtual float Rnd() = 0;
    // Re-seeds from the clock. Never restarts the sequence within a run.
    virtual void Randomize() = 0;

    // floor(1 + Rnd() * n): a whole number from 1 to n (n >= 1).
    int draw(int n);
};

class SystemRandom : public Random {
public:
    SystemRandom();
    float Rnd() override;
    void Randomize() override;

private:
    std::mt19937 m_engine;
};

} // namespace qel
