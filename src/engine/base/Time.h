/// The game's clocks. They move only when the Runtime steps, so the same steps replay the same run.
#pragma once

#include "engine/base/Service.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

class Time : public Service<Time> {
public:
    using Date = std::chrono::system_clock::time_point;

    /// The length of a physics step, in scaled seconds.
    static constexpr float FixedStep = 1.0f / 60;
    /// A longer frame slows the game down instead of making it jump.
    static constexpr float LongestFrame = 0.1f;

    explicit Time(std::function<Date()> calendar) : m_Calendar(std::move(calendar)) {}

    /// This frame's length in game time: 0 while the scale is 0.
    static float Delta() { return Self().m_Delta; }
    /// This frame's length whatever the scale.
    static float UnscaledDelta() { return Self().m_UnscaledDelta; }
    /// Seconds of game time since the start.
    static double Now() { return Self().m_Now; }
    /// Real seconds from the start to the beginning of this frame.
    static double RealNow() { return Self().m_RealNow; }
    /// The date and time of day, in UTC.
    static Date Calendar() { return Self().m_Calendar(); }
    /// The number of this frame; 0 before the first.
    static std::uint64_t Frame() { return Self().m_Frame; }

    static float Scale() { return Self().m_Scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { Self().m_Scale = scale > 0 ? scale : 0; }

    void BeginFrame(float realSeconds) {
        ++m_Frame;
        m_UnscaledDelta = realSeconds < LongestFrame ? realSeconds : LongestFrame;
        m_Delta = m_UnscaledDelta * m_Scale;
        m_Now += m_Delta;
        m_RealNow += realSeconds;
    }

private:
    std::function<Date()> m_Calendar;
    std::uint64_t m_Frame = 0;
    double m_Now = 0;
    double m_RealNow = 0;
    float m_Delta = 0;
    float m_UnscaledDelta = 0;
    float m_Scale = 1;
};

} // namespace Engine
