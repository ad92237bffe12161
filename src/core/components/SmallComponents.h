/// Little behaviours that any template can carry.
#pragma once

#include "core/Common.h"

namespace Engine {
class RenderTexture;
} // namespace Engine

namespace Quoril {

class DestroyForTime : public Engine::Component {
public:
    static void Describe(Engine::Type<DestroyForTime>& type);

    void OnStart() override { GetNode().DestroyLater(time); }

private:
    float time = 0;
};

/// Keeps the distance to another node that it had at its start, without turning with it.
class KeepStartPositionOffset : public Engine::Component {
public:
    static void Describe(Engine::Type<KeepStartPositionOffset>& type);

    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    /// The parent unless content names another.
    Ref<Node> targetObject;
    Vec3 positionOffset;
};

/// Remembers the rotation that its node started with.
class FollowCameraForword : public Engine::Component {
public:
    void OnStart() override { initRotation = GetNode().Rotation(); }

    Quat initRotation;
};

/// A true-to-shape shadow: the child "Camera" films the model into a texture that the child "map" shows.
class CharShadowScript : public Engine::Component {
public:
    static void Describe(Engine::Type<CharShadowScript>& type);

    void OnStart() override;

private:
    /// The parent unless content names another.
    Ref<Node> display;
    Asset<Engine::RenderTexture> mTex;
};

} // namespace Quoril
