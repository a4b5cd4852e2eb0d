#pragma once
// The random generator of the program, injected so that tests can fix the draw.
// next() answers a number in [0, 1), like the random function the dealing
// and the moving pictures were written for.

#include <QtGlobal>
#include <random>

namespace vako {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void seed(quint64 s) = 0;
    // A whole number in [0, n).
    int below(int n) { return n <= 0 ? 0 : qMin(n - 1, int(next() * n)); }
};

class MersenneRandom : public RandomSource {
public:
    explicit MersenneRandom(quint64 s = 5489u) : m_gen(s) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_gen); }
    void seed(quint64 s) override { m_gen.seed(s); }
private:
    std::mt19937_64 m_gen;
};

} // namespace vako
