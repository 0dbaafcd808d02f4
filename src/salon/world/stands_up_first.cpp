#include "salon/world/stands_up_first.h"

namespace Game::Orchidia {
namespace {

/// Nearer to its feet than this, the figure stands.
constexpr float kOnItsFeet = 0.02f;

} // namespace

void StandsUpFirst::OnStart() {
    _speed = agent->speed;
    _angularSpeed = agent->angularSpeed;
}

void StandsUpFirst::OnUpdate() {
    const bool standing = Length(figureBase->LocalPosition()) <= kOnItsFeet;
    agent->speed = standing ? _speed : 0;
    agent->angularSpeed = standing ? _angularSpeed : 0;
}

} // namespace Game::Orchidia
