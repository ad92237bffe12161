/*
 * Gives the clip mixers and sockets their update, and registers the component types of animation,
 * models and tweens under their names.
 */
#include "engine/animation/Animations.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/FollowCamera.h"
#include "engine/animation/Socket.h"
#include "engine/model/Model.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweener.h"

namespace Engine {

void Animations::Update() {
    // Mixers go first, so this frame's clips have moved their models and nodes before the first
    // socket follows.
    m_Mixers.ForEach([](ClipMixer& mixer) { mixer.Advance(); });
    m_Sockets.ForEach([](Socket& socket) { socket.Follow(); });
}

void RegisterAnimationTypes() {
    Register<ClipMixer>("ClipMixer");
    Register<Animator>("Animator");
    Register<ClipPlayer>("ClipPlayer");
    Register<FollowCamera>("FollowCamera");
    Register<Socket>("Socket");
    Register<Model>("Model");
    Register<Tweener>("Tweener");
    Register<VectorTweener>("VectorTweener");
    Register<PositionTweener>("PositionTweener");
    Register<RotationTweener>("RotationTweener");
    Register<ScaleTweener>("ScaleTweener");
    Register<AlphaTweener>("AlphaTweener");
}

} // namespace Engine
