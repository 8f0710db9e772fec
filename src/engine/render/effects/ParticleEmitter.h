#pragma once

#include <memory>
#include <vector>

#include "engine/render/effects/QuadRenderer.h"
#include "engine/tween/Curve.h"

namespace Engine {

struct Sprite;

/// Throws out small sprites that face the camera. Lengths are in the node's units, so among widgets in canvas units,
/// and the particles move with the node. A pair of numbers is a range from which each particle draws its own.
///
///     ParticleEmitter: {sprites: [effects/star], colors: [gold, white], burst: 16, speed: [300, 600], drag: 4}
class ParticleEmitter : public QuadRenderer {
public:
    /// Starts a new round of emitting. Particles in flight fly on.
    void Play();
    /// Emits no more; those in flight fly on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }

    /// How new particles are turned, in radians clockwise.
    float StartRotation() const { return _startRotation; }
    void SetStartRotation(float radians) { _startRotation = radians; }

    /// The frame loop calls this, with game time.
    void Advance(float seconds);
    void Draw(const View& view) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Particle {
        Vec3 position, velocity;
        /// The age runs from 0 to 1.
        float age, agePerSecond;
        float size, rotation, spin;
        Color color;
        int sprite;
    };

    void Move(float seconds);
    void Emit(int count);
    Particle NewParticle() const;

    /// Each particle takes one of these at random. Without sprites it is a plain square.
    std::vector<std::shared_ptr<Sprite>> _sprites;
    std::vector<Color> _colors;

    bool _playOnEnable = true;
    /// Goes on while the time scale is 0.
    bool _realTime = false;
    /// A round is `burst` particles at once, then `rate` a second for `duration` seconds.
    int _burst = 0;
    float _rate = 0, _duration = 1;
    bool _loop = false;
    int _maxParticles = 256;

    /// They start within this box, and `radius` further along their way.
    Vec3 _area;
    float _radius = 0;
    /// Degrees in the node's own plane: 90 is up, and `spread` is the width of the fan.
    float _direction = 90, _spread = 360;
    Vec2 _lifetime{1}, _speed{100}, _size{32};
    float _startRotation = 0;
    /// Degrees on top of the start rotation, and degrees a second.
    Vec2 _rotation, _spin;
    Vec3 _gravity;
    /// How fast they slow down; at 1, to about a third in a second.
    float _drag = 0;
    /// Factors over the age. By default the size stays, and the alpha comes quickly and goes slowly.
    Curve _sizeOverLife, _alphaOverLife;

    std::vector<Particle> _particles;
    bool _isEmitting = false, _isBurstDue = false;
    float _roundTime = 0, _owed = 0;
    std::vector<QuadVertex> _quad;

    REFLECTED(ParticleEmitter)
};

}  // namespace Engine
