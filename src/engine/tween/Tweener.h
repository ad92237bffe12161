/// Components that run one property of their node between two values, and can be restarted in either direction.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string>

namespace Engine {

/// It plays while it is enabled, and disables itself at the end of a single run.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    static void Describe(Type<Tweener>& type);

    /// Starts over, delay included, and shows the first value at once. Backward runs from `m_To` to `m_From`.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayBackward() { Play(false); }
    /// Has `method` called by name on `receiver` whenever a run ends; nothing is called for null or an empty name.
    void SetFinishCall(Node* receiver, std::string_view method);

    void OnUpdate(float delta) override;

    float m_Delay = 0;
    float m_Duration = 1;
    Ease m_Ease = Ease::Linear;
    Style m_Style = Style::Once;
    bool m_Unscaled = false;
    Event<> Finished;

protected:
    /// Shows the value that lies `share` of the way from `m_From` to `m_To`.
    virtual void Show(float share) = 0;

private:
    void ShowPresent();
    void Finish();

    /// The share of a run that a repeating tweener is ahead, so that neighbours need not move in step.
    float m_Phase = 0;
    bool m_Forward = true;
    double m_Elapsed = 0;
    Ref<Node> m_Receiver;
    std::string m_FinishMethod;
};

/// A tweener of one part of the local transform.
class VectorTweener : public Tweener {
public:
    static void Describe(Type<VectorTweener>& type);

    Vec3 m_From{0};
    Vec3 m_To{0};

protected:
    Vec3 At(float share) const { return m_From + (m_To - m_From) * share; }

    /// The values count from where the node stood at first, so one template can bob or spin anywhere.
    bool m_Relative = false;
};

class PositionTweener : public VectorTweener {
    void Show(float share) override;

    std::optional<Vec3> m_Rest;
};

/// The values are Euler angles, and every degree between them is passed.
class RotationTweener : public VectorTweener {
    void Show(float share) override;

    std::optional<Quat> m_Rest;
};

class ScaleTweener : public VectorTweener {
public:
    ScaleTweener() { m_From = m_To = Vec3(1); }

private:
    void Show(float share) override;

    std::optional<Vec3> m_Rest;
};

/// Fades the node's first Fadeable component.
class AlphaTweener : public Tweener {
public:
    static void Describe(Type<AlphaTweener>& type);

    float m_From = 1;
    float m_To = 1;

private:
    void Show(float share) override;
};

} // namespace Engine
