#pragma once

#include "engine/render/ModelRef.h"

namespace sh {

/// One number, or `[least, most]` to draw from.
using Spread = Vec2;

struct Particle {
    ModelRef Model;
    Vec3 Position;
    Quat Rotation;
    float Size = 1;
    Color Tint;
    bool FacesCamera = false;
};

/// One kind of particle in an effect. The fields are explained in docs/models.md.
class Emitter {
public:
    void Describe(Fields& fields);

    /// When the last particle is gone, given when the stream was stopped.
    double EndTime(double stopTime) const;
    /// Adds the particles that are in the air at a time since the start.
    void Collect(double time, double stopTime, uint32_t seed, std::vector<Particle>& particles) const;

private:
    void Fly(float age, uint32_t seed, std::vector<Particle>& particles) const;

    ModelRef _model;
    int _burst = 0;
    float _rate = 0;
    float _duration = 0;
    float _delay = 0;
    Spread _life{1};
    Vec3 _at{0};
    Spread _radius{0};
    Vec3 _direction = UP;
    Spread _angle{0};
    Spread _speed{0};
    float _gravity = 0;
    float _drag = 0;
    float _orbit = 0;
    Spread _spin{0};
    Spread _size{1};
    std::vector<float> _sizes{1};
    std::vector<float> _alphas{1};
    std::vector<Color> _colors{Color{}};
    bool _facesCamera = false;
};

} // namespace sh
