/// Moves the main texture of the node's material in steps: scrolling it, or playing it as a sprite sheet.
#pragma once

#include "core/Common.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Quoril {

/// Whose material moves: the renderer's own, or one that the component is given and the renderer then shows.
enum class UV_MAT_MODE { WITHOUT, WITH };

/// What both kinds share: the delays, the running time and the rate of steps.
class UVAnimation : public Engine::Component {
public:
    static void Describe(Engine::Type<UVAnimation>& type);

    void StartOnTime() { Show(true); }
    void StopOnTime() { Show(false); }

    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }
    void OnUpdate(float delta) override;

protected:
    virtual void Rewind(Engine::Material& moved) = 0;
    virtual void Step(Engine::Material& moved) = 0;
    virtual double Clock() const = 0;
    virtual bool IsOver(float delta);

    int fps = 30;
    UV_MAT_MODE matMode = UV_MAT_MODE::WITHOUT;

private:
    void Show(bool shown);

    float startDelay = 0;
    float stopDelay = 0;
    /// For ever unless above 0.
    float playTime = -1;
    Asset<Engine::Material> material;
    float curTime = 0;
    double lastTime = 0;
    bool stop = false;
    Ref<Engine::Renderer> m_Renderer;
    Engine::RoutineHandle m_Stopping;
};

class UVMoveAnimation : public UVAnimation {
public:
    enum class UV_MODE_PLAY_MODE { NONE, ONLY_X, ONLY_Y };

    static void Describe(Engine::Type<UVMoveAnimation>& type);

private:
    void Rewind(Engine::Material& moved) override;
    void Step(Engine::Material& moved) override;
    double Clock() const override;

    float playSpeed = 1;
    UV_MODE_PLAY_MODE playMode = UV_MODE_PLAY_MODE::ONLY_X;
    float uStart = 0;
    float vStart = 0;
};

/// It runs on real time.
class UVTileAnimation : public UVAnimation {
public:
    enum class UV_TILE_PLAY_MODE { ONCE, LOOP };

    static void Describe(Engine::Type<UVTileAnimation>& type);

    void OnLoaded() override;

private:
    void Rewind(Engine::Material& moved) override;
    void Step(Engine::Material& moved) override;
    double Clock() const override;
    bool IsOver(float delta) override;
    void ShowTile(Engine::Material& moved, int tile);

    int xTile = 8;
    int yTile = 8;
    int tileCount = 64;
    UV_TILE_PLAY_MODE playMode = UV_TILE_PLAY_MODE::LOOP;
    int curTile = 0;
};

} // namespace Quoril
