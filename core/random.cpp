#include "core/random.h"

#include <stdexcept>

namespace zelvoria {

int Random::d(int n) {
    return static_cast<int>(rnd() * n + 1);
}

double SeededRandom::rnd() {
    // 53 random bits give every double in [0, 1) on a uniform grid.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

double ScriptedRandom::rnd() {
    if (script_.empty()) {
        throw std::logic_error("ScriptedRandom: no scripted draw left");
    }
    const double v = script_.front();
    script_.pop_front();
    return v;
}

ScriptedRandom& ScriptedRandom::push(double value) {
    if (!(value >= 0.0 && value < 1.0)) {
        throw std::invalid_argument("ScriptedRandom: a draw lies in [0, 1)");
    }
    script_.push_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::pushDie(int k, int n) {
    if (k < 1 || k > n) {
        throw std::invalid_argument("ScriptedRandom: die result out of range");
    }
    return push((k - 0.5) / n);
}

} // namespace zelvoria
