/*
 * Shows the average frame rate and the memory in use while the overlay is active, and logs what
 * the scene holds on request. OnUpdate gathers one rate per frame until the interval runs out,
 * then hands the mean to ShowFigures and starts over. Frames during which the overlay is inactive
 * are not counted.
 */
#include "core/debug/DebugModeInGame.h"

#include "core/util/Numbers.h"
#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {
namespace {

// The bounds belong to the better colour: exactly 10 is yellow and exactly 30 is green.
Color ColorOf(float fps) {
    constexpr Color Red{1, 0, 0}, Yellow{1, 0.92156863f, 0.015686275f}, Green{0, 1, 0};
    return fps < 10 ? Red : fps < 30 ? Yellow : Green;
}

/// The names of things by their address, so that a shared one counts once.
using Names = std::map<const void*, std::string>;

void LogNames(std::string_view heading, const Names& names) {
    Log::Message("{}{}", heading, names.size());
    for (const auto& [thing, name] : names)
        Log::Message("{}", name);
}

} // namespace

void DebugModeInGame::Describe(Engine::Type<DebugModeInGame>& type) {
    type.Field("m_FpsObj", &DebugModeInGame::m_FpsObj);
    type.Field("m_LabelFps", &DebugModeInGame::m_LabelFps);
    type.Field("m_LabelCurMem", &DebugModeInGame::m_LabelCurMem);
    type.Field("m_LabelTotalMem", &DebugModeInGame::m_LabelTotalMem);
    type.Field("m_FpsUpdateInterval", &DebugModeInGame::m_FpsUpdateInterval);
    type.Method("ShowFps", &DebugModeInGame::ShowFps);
    type.Method("PushLogDetailObj", &DebugModeInGame::PushLogDetailObj);
}

void DebugModeInGame::OnLoaded() {
    // ShowFps, OnUpdate and ShowFigures use these two without a check. The memory labels are
    // optional, and are filled only when both are there.
    if (!m_FpsObj || !m_LabelFps)
        throw Engine::Failure("DebugModeInGame needs m_FpsObj and m_LabelFps");
}

void DebugModeInGame::OnUpdate(float) {
    // Real time, so that the figure is still there, and still a number, while the game is paused.
    const float seconds = Engine::Time::UnscaledDelta();
    if (!m_FpsObj->IsActive() || seconds <= 0)
        return;
    m_FpsTimeLeft -= seconds;
    // The figure is the mean of the frames' own rates, not frames divided by time. Frames of 0.1
    // and 0.025 seconds count as 10 and 40 and show 25. The test above keeps a zero out of this
    // division.
    m_FpsAccum += 1 / seconds;
    ++m_FpsFrames;
    if (m_FpsTimeLeft > 0)
        return;
    ShowFigures(m_FpsAccum / static_cast<float>(m_FpsFrames));
    m_FpsAccum = 0;
    m_FpsFrames = 0;
    m_FpsTimeLeft = m_FpsUpdateInterval;
}

void DebugModeInGame::ShowFigures(float fps) {
    m_LabelFps->Format("{:.2f}", fps);
    m_LabelFps->SetColor(ColorOf(fps));
    if (m_LabelCurMem && m_LabelTotalMem) {
        m_LabelCurMem->SetText(Grouped(static_cast<long long>(Engine::Application::ResidentMemory())));
        m_LabelTotalMem->SetText(Grouped(static_cast<long long>(Engine::Application::VirtualMemory())));
    }
}

void DebugModeInGame::PushLogDetailObj() {
    Names textures, materials, nodes;
    for (Node* root : Node::Roots()) {
        root->ForEachBelow([&nodes](Node& node) { nodes[&node] = node.Path(); }, Engine::Search::All);
        for (const Engine::Renderer* renderer : root->GetAllBelow<Engine::Renderer>(Engine::Search::All)) {
            for (std::size_t i = 0; i < renderer->MaterialCount(); ++i) {
                const Asset<Engine::Material> material = renderer->SharedMaterial(i);
                if (!material)
                    continue;
                // A material that several renderers share keeps one entry, which names the
                // renderer visited last.
                materials[material.get()] = fmt::format("{} on {}", material->ShaderName(), renderer->GetNode().Name());
                if (material->texture)
                    textures[material->texture.get()] = material->texture->Name();
            }
        }
    }
    LogNames("-------Textures:", textures);
    LogNames("------Materials:", materials);
    LogNames("------Nodes:", nodes);
}

} // namespace Quoril
