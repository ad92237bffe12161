/// What Animator and ClipPlayer share: running a clip, raising its events, and fading it in over those before it.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

namespace Engine {

struct Clip;

/// Clips from a model pose the first Model on the node or below it; other clips move nodes by their path from here.
class ClipMixer : public Component {
public:
    static void Describe(Type<ClipMixer>& type);

    ClipMixer();
    ~ClipMixer() override;

    /// Multiplies the speed of every clip; never below 0.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed > 0 ? speed : 0; }
    /// Runs on real time, also while the game is paused.
    void SetUnscaled(bool unscaled) { m_Unscaled = unscaled; }

    /// The passes made through the present clip: 1 at its end, more in a loop, and 1 when there is no clip.
    float NormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A clip with this component's own way of playing it.
    struct Take {
        std::shared_ptr<const Clip> clip;
        float speed = 1;
        bool loop = false;
    };

    /// Makes `take` the present clip, from its start. From here on the others raise no event.
    void Begin(const Take& take, float fadeSeconds);
    /// Drops every clip. What they moved goes back to rest at the next Show.
    void Clear();
    /// Puts the present moment of the clips on the model and the nodes.
    void Show();
    /// Goes on with the present clip in another take of it, which may have more events.
    void Amend(const Take& take);
    /// There is a clip, and it has not come to its end.
    bool IsUnderWay() const;
    /// The model's clip of that name, or null.
    std::shared_ptr<const Clip> FindModelClip(std::string_view name);
    /// Throws a Failure if the clip moves something that is not there.
    void Check(const Clip& clip) const;

    /// Called before time passes and after each event: the moments at which another clip may begin.
    virtual void Decide() {}
    /// The next share of a pass, above `share`, at which Reached is wanted. The end of a pass is always reported.
    virtual float NextMark(float /*share*/) const { return 1; }
    /// The present clip has come to a mark, and has raised the events up to it.
    virtual void Reached(float /*share*/) {}

private:
    friend class Animations;

    struct Mix;

    void Advance();
    bool RaiseDueEvent();
    bool ReportDueMark();
    float RunToNextStop(float seconds);

    std::unique_ptr<Mix> m_Mix;
    float m_Speed = 1;
    bool m_Unscaled = false;
    ListPlace m_Place;
};

} // namespace Engine
