/*
 * Simulates a node's particles and draws them as quads turned to the camera. A round begins in
 * `Play`; from then on `Advance` works out how many particles are due, adds them and moves all of
 * them, and `Draw` only reads the result. New particles are moved in the same step that makes
 * them, so what has aged out is gone before the next drawing. Emission and flight are separate:
 * stopping ends the first, and only clearing or age ends the second.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Advancing.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Emitters = Advancing<ParticleEmitter, Phase::Dynamics>;

constexpr float ShortestLife = 0.01f;

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

// The list must not be empty; both callers test that first.
template <class T>
int AnyIndexOf(const std::vector<T>& list) {
    return Random::Range(0, static_cast<int>(list.size()));
}

// Rises over the first 8% of the life and falls over the last 40%: 0.5 at age 0.04, 1 from 0.08 to
// 0.6, 0.5 again at 0.8.
float DefaultAlpha(float age) {
    return std::min({age / 0.08f, (1 - age) / 0.4f, 1.f});
}

}  // namespace

DESCRIBE(ParticleEmitter, QuadRenderer) {
    MEMBERS(_sprites, _colors, _playOnEnable, _realTime, _burst, _rate, _duration, _loop, _maxParticles, _area, _radius,
            _direction, _spread, _lifetime, _speed, _size, _startRotation, _rotation, _spin, _gravity, _drag,
            _sizeOverLife, _alphaOverLife, Play, Stop, Clear);
}

void ParticleEmitter::OnEnabled() {
    QuadRenderer::OnEnabled();
    Emitters::Add(*this);
    if (_playOnEnable) Play();
}

void ParticleEmitter::OnDisabled() {
    Stop();
    Clear();
    Emitters::Remove(*this);
    QuadRenderer::OnDisabled();
}

void ParticleEmitter::Play() {
    _isEmitting = IsRunning();
    _roundTime = _owed = 0;
    _isBurstDue = true;
}

void ParticleEmitter::Advance(float seconds) {
    // Replaced before the test for zero, so that a real-time emitter runs on while game time
    // stands still.
    if (_realTime) seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (_isEmitting) {
        // Fractions carry over between steps: at 10 a second and 0.016 s a step, 0.16 is owed each
        // time, and the seventh step emits one and keeps 0.12. Without looping, the last step
        // counts only up to the round's end.
        _owed += _rate * (_loop ? seconds : std::min(seconds, _duration - _roundTime));
        const float whole = std::floor(_owed);
        _owed -= whole;
        Emit(static_cast<int>(whole) + (_isBurstDue ? _burst : 0));
        _roundTime += seconds;
        // When looping, the next round's burst comes with the following step.
        _isBurstDue = _roundTime >= _duration;
        if (_isBurstDue) {
            _roundTime = 0;
            _isEmitting = _loop;
        }
    }
    Move(seconds);
}

void ParticleEmitter::Emit(int count) {
    _particles.reserve(std::max(_maxParticles, 0));
    // What finds no room is dropped, not owed: with 250 of 256 in flight, a burst of 16 adds 6.
    for (count = std::min(count, _maxParticles - static_cast<int>(_particles.size())); count > 0; --count) {
        _particles.push_back(NewParticle());
    }
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() const {
    const Vec2 eitherWay(-0.5f, 0.5f);
    const float angle = glm::radians(_direction + _spread * Within(eitherWay));
    const Vec3 way(std::cos(angle), std::sin(angle), 0);
    return {.position = _area * Vec3{Within(eitherWay), Within(eitherWay), Within(eitherWay)} + way * _radius,
            .velocity = way * Within(_speed),
            .age = 0,
            .agePerSecond = 1 / std::max(Within(_lifetime), ShortestLife),
            .size = Within(_size),
            .rotation = _startRotation + glm::radians(Within(_rotation)),
            .spin = glm::radians(Within(_spin)),
            .color = _colors.empty() ? Color::White() : _colors[AnyIndexOf(_colors)],
            .sprite = _sprites.empty() ? -1 : AnyIndexOf(_sprites)};
}

void ParticleEmitter::Move(float seconds) {
    // Exponential, so two half steps slow a particle by the same factor as one whole step.
    const float kept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += particle.agePerSecond * seconds;
        particle.velocity = (particle.velocity + _gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleEmitter::Draw(const View& view) {
    if (_particles.empty()) return;
    static const Sprite square{.size = {1, 1}};
    const Mat4 facing = FacingMatrix(view);
    Paint paint = PaintWith(nullptr);
    for (const Particle& particle : _particles) {
        const Sprite& sprite = particle.sprite >= 0 && _sprites[particle.sprite] ? *_sprites[particle.sprite] : square;
        // Not a plain square in place of a picture still on its way.
        if (sprite.texture && !sprite.texture->ShowsNow(false)) continue;
        const float size = particle.size * (_sizeOverLife.IsEmpty() ? 1 : _sizeOverLife.Evaluate(particle.age));
        // The longer side gets the particle's size: a 200 by 100 sprite at size 32 is drawn 32 by
        // 16.
        const Vec2 extent = sprite.size * (size / std::max(sprite.size.x, sprite.size.y));
        Color color = particle.color;
        color.a *= _alphaOverLife.IsEmpty() ? DefaultAlpha(particle.age) : _alphaOverLife.Evaluate(particle.age);
        _quad.clear();
        AppendQuad(_quad, {-extent.x / 2, -extent.y / 2, extent.x, extent.y}, sprite.uvLowerLeft, sprite.uvUpperRight,
                   Pixel::From(color));

        const float cosine = std::cos(particle.rotation), sine = std::sin(particle.rotation);
        // Turns the axes clockwise as seen: after a quarter turn the sprite's right side points
        // down.
        const Mat4 toWorld(facing[0] * cosine - facing[1] * sine, facing[0] * sine + facing[1] * cosine, facing[2],
                           Vec4(GetNode().ToWorld(particle.position), 1));
        paint.texture = sprite.texture.get();
        view.batcher.Draw(_quad, toWorld, paint);
    }
}

}  // namespace Engine
