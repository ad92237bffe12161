/*
 * Runs a stepped texture animation on a renderer's material, with the timing in UVAnimation and
 * the movement in its two subclasses. Enabling rewinds the material, hides the renderer and
 * schedules the start. OnUpdate then calls Step at the given rate and, once IsOver reports the
 * end, schedules the stop, which hides the renderer again. The subclasses supply the clock, the
 * first state and the step.
 */
#include "core/components/UVAnimation.h"

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Type.h"

namespace Quoril {

void UVAnimation::Describe(Engine::Type<UVAnimation>& type) {
    type.Field("fps", &UVAnimation::fps);
    type.Field("startDelay", &UVAnimation::startDelay);
    type.Field("stopDelay", &UVAnimation::stopDelay);
    type.Field("playTime", &UVAnimation::playTime);
    type.Field("material", &UVAnimation::material);
    type.Method("StartOnTime", &UVAnimation::StartOnTime);
    type.Method("StopOnTime", &UVAnimation::StopOnTime);
}

void UVAnimation::OnEnable() {
    m_Renderer = GetNode().Get<Engine::Renderer>();
    const bool given = matMode == UV_MAT_MODE::WITH;
    if (!m_Renderer || !m_Renderer->SharedMaterial() || (given && !material))
        return SetEnabled(false);
    // Must come before Rewind, which has to work on the material that the renderer will show.
    if (given)
        m_Renderer->SetMaterial(material);
    Rewind(*m_Renderer->OwnMaterial());
    lastTime = Clock();
    curTime = 0;
    Show(false);
    CallAfter(startDelay, [this] { StartOnTime(); });
}

void UVAnimation::OnUpdate(float delta) {
    // IsOver comes first because it also counts the time. It can stay true for many frames while
    // the stop is pending, and the handle keeps a second stop from being scheduled.
    if (IsOver(delta) && !stop && !m_Stopping.IsRunning())
        m_Stopping = CallAfter(stopDelay, [this] { StopOnTime(); });
    // At most one step per update, so a long frame is not made up for. An fps of 0 never passes
    // this test, which keeps the division in UVMoveAnimation::Step from meeting a zero.
    if (!stop && m_Renderer && (Clock() - lastTime) * fps > 1) {
        Step(*m_Renderer->OwnMaterial());
        lastTime = Clock();
    }
}

bool UVAnimation::IsOver(float delta) {
    if (playTime <= 0 || (curTime += delta) <= playTime)
        return false;
    curTime = 0;
    return true;
}

void UVAnimation::Show(bool shown) {
    stop = !shown;
    if (m_Renderer)
        m_Renderer->SetEnabled(shown);
}

void UVMoveAnimation::Describe(Engine::Type<UVMoveAnimation>& type) {
    type.Field("playSpeed", &UVMoveAnimation::playSpeed);
    type.Field("playMode", &UVMoveAnimation::playMode);
    type.Field("matMode", &UVMoveAnimation::matMode);
}

void UVMoveAnimation::Rewind(Engine::Material& moved) { moved.textureScale = Vec2(1); }

void UVMoveAnimation::Step(Engine::Material& moved) {
    if (playMode != UV_MODE_PLAY_MODE::NONE) {
        const bool alongX = playMode == UV_MODE_PLAY_MODE::ONLY_X;
        float& offset = alongX ? uStart : vStart;
        // At a playSpeed of 1 and 30 fps, each step adds 1/30 of the texture.
        offset += playSpeed / static_cast<float>(fps);
        if (offset >= 1)
            offset = 0;
        (alongX ? vStart : uStart) = 0;
    }
    moved.textureOffset = {uStart, vStart};
}

double UVMoveAnimation::Clock() const { return Engine::Time::Now(); }

void UVTileAnimation::Describe(Engine::Type<UVTileAnimation>& type) {
    type.Field("xTile", &UVTileAnimation::xTile);
    type.Field("yTile", &UVTileAnimation::yTile);
    type.Field("tileCount", &UVTileAnimation::tileCount);
    type.Field("playMode", &UVTileAnimation::playMode);
    type.Field("mode", &UVTileAnimation::matMode);
}

void UVTileAnimation::OnLoaded() {
    // ShowTile divides by xTile and yTile, and Step takes a remainder by tileCount.
    if (xTile <= 0 || yTile <= 0 || tileCount <= 0)
        throw Engine::Failure("xTile, yTile and tileCount must be positive");
}

void UVTileAnimation::Rewind(Engine::Material& moved) { ShowTile(moved, 0); }
void UVTileAnimation::Step(Engine::Material& moved) { ShowTile(moved, (curTile + 1) % tileCount); }
double UVTileAnimation::Clock() const { return Engine::Time::RealNow(); }

// ONCE ends on the last tile and ignores playTime.
bool UVTileAnimation::IsOver(float delta) {
    return playMode == UV_TILE_PLAY_MODE::ONCE ? curTile == tileCount - 1 : UVAnimation::IsOver(delta);
}

void UVTileAnimation::ShowTile(Engine::Material& moved, int tile) {
    curTile = tile;
    // The engine's texture coordinates run downward, as the rows of a sheet do.
    moved.textureScale = 1.0f / Vec2(xTile, yTile);
    // The whole-number division gives the row. With 8 by 8 tiles, tile 10 is column 2 of row 1, so
    // the offset is (0.25, 0.125).
    moved.textureOffset = moved.textureScale * Vec2(tile % xTile, tile / xTile);
}

} // namespace Quoril
