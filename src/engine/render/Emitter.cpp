/*
 * Computes an effect's particles directly from the time, with no simulation state between frames.
 * Collect finds which burst and stream particles can be alive and gives each its own seed; Fly
 * rolls their properties from that seed and places them by formula. The order of rolls in Fly must
 * not depend on age, or a particle would change its properties in flight.
 */
#include "engine/render/Emitter.h"

#include "engine/base/Lists.h"

namespace sh {

namespace {

/// The same seed always rolls the same numbers, so a particle need not be remembered between frames.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed) {}

    uint32_t Bits() {
        uint32_t bits = _state += 0x9e3779b9u;
        bits = (bits ^ (bits >> 16)) * 0x21f0aaadu;
        bits = (bits ^ (bits >> 15)) * 0x735a2d97u;
        return bits ^ (bits >> 15);
    }

    // 24 bits fit a float exactly, so the share stays below 1.
    float Roll(Spread spread) { return Lerp(spread.x, spread.y, (Bits() >> 8) / float(1 << 24)); }
    float Angle() { return Roll({0, 360}); }

private:
    uint32_t _state;
};

// Treats the list as evenly spaced keys: with three values, a share of 0.75 lands at 1.5, midway
// between the last two. The list must not be empty.
float Along(const std::vector<float>& values, float share) {
    const float place = share * (Count(values) - 1);
    const int before = static_cast<int>(place);
    return Lerp(values[before], values[std::min(before + 1, Count(values) - 1)], place - before);
}

} // namespace

void Emitter::Describe(Fields& fields) {
    SH_FIELDS(fields, _model, _burst, _rate, _duration, _delay, _life, _at, _radius, _direction, _angle, _speed);
    SH_FIELDS(fields, _gravity, _drag, _orbit, _spin, _size, _sizes, _alphas, _colors, _facesCamera);
    fields.Check(static_cast<bool>(_model), "a \"model\"");
    fields.Check(_burst > 0 || _rate > 0, "a \"burst\" or a \"rate\"");
    fields.Check(_life.x > 0 && _life.y >= _life.x, "a life above 0, the shortest first");
    fields.Check(!_sizes.empty() && !_alphas.empty() && !_colors.empty(), "lists that are not empty");
}

// A burst alone ends one longest life after the delay. A stream without a duration runs until it
// is stopped.
double Emitter::EndTime(double stopTime) const {
    const double streamEnd = _duration > 0 ? std::min<double>(stopTime, _delay + _duration) : stopTime;
    return (_rate > 0 ? streamEnd : _delay) + _life.y;
}

void Emitter::Collect(double time, double stopTime, uint32_t seed, std::vector<Particle>& particles) const {
    const double elapsed = time - _delay;
    if (elapsed < 0 || stopTime < _delay)
        return;
    // Particles take consecutive seeds, so without this hash, effects seeded 1 and 2 would share
    // nearly all their particles.
    const uint32_t firstSeed = Dice(seed).Bits();
    for (int i = 0; i < _burst && elapsed < _life.y; ++i)
        Fly(elapsed, firstSeed + i, particles);
    if (_rate == 0)
        return;
    // The stream's length, counted from the delay: births end there, but particles already born
    // fly on.
    const double lastBirth = std::min(elapsed, EndTime(stopTime) - _life.y - _delay);
    // Particle i is born at i / _rate. With a rate of 10, a longest life of 1 and 3.05 seconds
    // elapsed, only 21 to 30 are tried.
    for (double i = std::ceil(std::max(0.0, elapsed - _life.y) * _rate); i / _rate <= lastBirth; ++i)
        Fly(elapsed - i / _rate, firstSeed + _burst + static_cast<uint32_t>(i), particles);
}

void Emitter::Fly(float age, uint32_t seed, std::vector<Particle>& particles) const {
    Dice dice(seed);
    const float share = age / dice.Roll(_life);
    if (share >= 1)
        return;

    // The random roll about the direction picks the side towards which the particle both starts
    // and leans.
    const Quat bearing = LookRotation(_direction) * Euler(0, 0, dice.Angle());
    const float lean = glm::radians(dice.Roll(_angle));
    const Vec3 start = bearing * RIGHT * dice.Roll(_radius);
    const Vec3 velocity = bearing * Vec3(std::sin(lean), 0, std::cos(lean)) * dice.Roll(_speed);
    // The integral of a speed that decays by drag; it approaches 1 / _drag. The fall below is
    // slowed by the same drag.
    const float coasted = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    const float fallen = _gravity * (_drag > 0 ? (age - coasted) / _drag : age * age / 2);
    const Vec3 position = _at + Euler(0, _orbit * age, 0) * (start + velocity * coasted) - UP * fallen;

    const float spin = dice.Roll(_spin);
    const float turn = spin == 0 ? 0 : dice.Angle() + spin * age;
    const Quat rotation = _facesCamera || spin == 0 ? Euler(0, 0, turn) : Euler(turn, dice.Angle(), turn * 0.6f);

    const Color color = _colors[dice.Bits() % _colors.size()];
    particles.push_back({_model, position, rotation, dice.Roll(_size) * Along(_sizes, share),
                         color.WithAlpha(color.A * Along(_alphas, share)), _facesCamera});
}

} // namespace sh
