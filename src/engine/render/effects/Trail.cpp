/*
 * Records where the node has been and draws a ribbon through those places. Each late update ages
 * the samples, drops the old ones from the front and, while emitting, adds one at the back, so
 * they run from oldest to newest. Submit walks them in that order and smooths between them with
 * Between. With a tip, the ribbon spans from node to tip like a blade's sweep; without one, it
 * faces the camera.
 */
#include "engine/render/effects/Trail.h"

#include "engine/base/Failure.h"
#include "engine/render/assets/Material.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/scene/Type.h"

namespace Engine {
namespace {

constexpr float UsualWidth = 0.2f;
/// A quick swing is seen only a few times; this many rungs between two samples round it off.
constexpr int RungsPerStep = 4;
constexpr std::size_t UsualSamples = 32;

/// The Catmull-Rom curve from `b` to `c`.
Vec3 Spline(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // Passes through `b` at 0 and `c` at 1; `a` and `d` only shape the bend.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace

void Trail::Describe(Type<Trail>& type) {
    type.Field("life", &Trail::m_Life);
    type.Field("width", &Trail::m_Width);
    type.Field("color", &Trail::m_Color);
    type.Field("tip", &Trail::m_Tip);
    type.Field("emitting", &Trail::m_Emitting);
    type.Method("StartTrail", [](Trail& self, const Argument&) { self.SetEmitting(true); });
    type.Method("StopTrail", [](Trail& self, const Argument&) { self.SetEmitting(false); });
}

Trail::Trail() {
    SetMaterial(Resources::Require<Material>("Materials/Ribbon"));
    m_Samples.reserve(UsualSamples);
}

void Trail::OnLoaded() {
    if (m_Life <= 0)
        throw Failure("a trail needs a life above 0");
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateUpdate(float delta) {
    // While time stands still, no samples pile up on one spot.
    if (delta <= 0)
        return;
    for (Sample& sample : m_Samples)
        sample.age += delta;
    // The last sample that is too old stays, so that the tail slides instead of jumping.
    while (!m_Samples.empty() && m_Samples[std::min<std::size_t>(1, m_Samples.size() - 1)].age >= m_Life)
        m_Samples.erase(m_Samples.begin());
    // The first sample after a pause is marked as a start, so that no ribbon spans the gap.
    if (m_Emitting)
        m_Samples.push_back({GetNode().Position(), GetNode().ToWorld(m_Tip.value_or(Vec3(0))), 0, !m_WasEmitting});
    m_WasEmitting = m_Emitting;
}

Trail::Sample Trail::Between(std::size_t index, float share) const {
    const Sample &from = m_Samples[index], &to = m_Samples[index + 1];
    // At the end of a stretch the missing neighbour is replaced by the end itself, so the curve
    // never bends toward another stretch.
    const Sample& before = index == 0 || from.starts ? from : m_Samples[index - 1];
    const Sample& after = index + 2 == m_Samples.size() || m_Samples[index + 2].starts ? to : m_Samples[index + 2];
    return {Spline(before.base, from.base, to.base, after.base, share),
            Spline(before.tip, from.tip, to.tip, after.tip, share), Lerp(from.age, to.age, share), false};
}

void Trail::Submit(DrawList& list) {
    if (m_Samples.size() < 2 || !list.BeginFlat(*this, m_Samples.back().base))
        return;
    const int rungs = m_Tip ? RungsPerStep : 1;
    bool joined = false;
    for (std::size_t i = 0; i + 1 < m_Samples.size(); ++i) {
        const Vec3 step = m_Samples[i + 1].tip - m_Samples[i].tip;
        if (m_Samples[i + 1].starts)
            joined = false;
        // Samples on one spot give no direction for the ribbon's side. `joined` stays as it is, so
        // the strip goes on at the next movement.
        if (m_Samples[i + 1].starts || step == Vec3(0))
            continue;
        // A joined strip already has rung 0, as the last rung of the step before.
        for (int rung = joined ? 1 : 0; rung <= rungs; ++rung) {
            const Sample sample = Between(i, static_cast<float>(rung) / static_cast<float>(rungs));
            // Clamped because one sample past its life is kept for the tail.
            const float along = Clamp01(sample.age / m_Life);
            // With a tip, width is the share of the way from tip to base, and 1 covers it all;
            // otherwise it is a length that the node's scale enlarges.
            const float width = m_Width ? m_Width->At(along) : m_Tip ? 1 : UsualWidth;
            Vec3 top = sample.tip, bottom = sample.tip + (sample.base - sample.tip) * width;
            if (!m_Tip) {
                const Vec3 side = Normalized(glm::cross(Normalized(step), list.GetView().ToEye(top)));
                top += side * width * GetNode().Scale().x / 2.0f;
                bottom = sample.tip * 2.0f - top;
            }
            // Passes the old value, so a strip's first rung connects to nothing and those after it
            // do.
            list.AddRung(top, bottom, along, m_Color.At(along), std::exchange(joined, true));
        }
    }
}

} // namespace Engine
