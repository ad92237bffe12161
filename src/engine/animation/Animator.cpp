/*
 * Turns triggers, parameter values and the progress of clips into states of a controller, and
 * plays each state's clip through ClipMixer. SetTrigger and Play enter a state at once, while
 * SetFloat stores the value and notes a wanted state for Decide or Reached to enter later. All of
 * them go through Enter, which sets m_State and begins the clip. m_State and m_Wanted are places
 * in the controller's states, and m_Values runs parallel to its parameters, so a change of
 * controller needs a Reset.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/clips/Clip.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace Engine {
namespace {

using Transition = AnimatorController::Transition;

bool Leaves(const Transition& transition, int state) {
    if (!transition.from.empty())
        return std::ranges::count(transition.from, state) > 0;
    // A trigger may start its own state over; a condition that goes on holding must not.
    return transition.to != state || !transition.trigger.empty();
}

} // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::SetController);
    type.Method("SetTrigger", &Animator::SetTrigger);
    type.Method("Play", &Animator::Play);
}

void Animator::OnLoaded() {
    if (m_Controller)
        for (const AnimatorController::State& state : m_Controller->states)
            if (state.clip)
                Check(*state.clip);
}

void Animator::OnEnable() {
    // A pooled object may be told what to play just before it is switched on.
    if (m_Controller && m_CommandFrame != Time::Frame()) {
        // Enter clears m_Wanted, so what a value asked for while the node was off is put back, for
        // the first Decide to enter.
        const int wanted = m_Wanted;
        Enter(m_Controller->defaultState, 0);
        m_Wanted = wanted;
    }
    ClipMixer::OnEnable();
}

void Animator::OnDisable() {
    ClipMixer::OnDisable();
    Reset();
}

// The place that FindParameter gives is used in m_Values without a check, so there must be one
// value for each parameter, in the same order.
void Animator::Reset() {
    Stop();
    m_Values.clear();
    if (m_Controller)
        for (const AnimatorController::Parameter& parameter : m_Controller->parameters)
            m_Values.push_back(parameter.initial);
}

void Animator::SetController(Asset<AnimatorController> controller) {
    if (controller == m_Controller)
        return;
    m_Controller = std::move(controller);
    // The old m_State is a place in the old controller's list, so it must go before a new state is
    // entered. While the node is off, the default state is left to OnEnable.
    Reset();
    if (m_Controller && IsRunning())
        Enter(m_Controller->defaultState, 0);
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<int> parameter = m_Controller ? m_Controller->FindParameter(name) : std::nullopt;
    if (!parameter)
        return;
    m_Values[*parameter] = value;

    const auto& states = m_Controller->states;
    const auto listens = [&](const AnimatorController::Condition& on) {
        return on.parameter == *parameter && on.Accepts(value);
    };
    // The first state in the list that listens wins. A value that no state listens for leaves an
    // earlier m_Wanted in place.
    const auto asked =
        std::ranges::find_if(states, [&](auto& state) { return std::ranges::any_of(state.on, listens); });
    if (asked == states.end())
        return;
    m_Wanted = static_cast<int>(asked - states.begin());
    m_WantedWaits = m_CommandFrame == Time::Frame() || (m_State != None && states[m_State].locked);
}

float Animator::Parameter(std::string_view name) const {
    const std::optional<int> parameter = m_Controller ? m_Controller->FindParameter(name) : std::nullopt;
    return parameter ? m_Values[*parameter] : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (!m_Controller || name.empty())
        return;
    // A node that is still off may have no state, so the default is entered first for `from` lists
    // to match against.
    if (!IsRunning() && m_CommandFrame != Time::Frame())
        Enter(m_Controller->defaultState, 0);
    if (TakeTransition(name, std::nullopt))
        m_CommandFrame = Time::Frame();
}

bool Animator::Play(std::string_view state) {
    const std::optional<int> found = m_Controller ? m_Controller->FindState(state) : std::nullopt;
    if (!found || !Enter(*found, 0))
        return false;
    m_CommandFrame = Time::Frame();
    return true;
}

void Animator::Stop() {
    m_State = m_Wanted = None;
    m_CommandFrame.reset();
    Clear();
    Show();
}

std::string_view Animator::StateName() const {
    return m_State == None ? std::string_view() : m_Controller->states[m_State].name;
}

void Animator::Decide() {
    m_CommandFrame.reset();
    // m_Wanted is emptied before Enter, so a state without a clip is tried once and not in each
    // frame.
    if (m_Wanted != None && !m_WantedWaits)
        if (const int wanted = std::exchange(m_Wanted, None); wanted != m_State)
            Enter(wanted);
    if (m_State != None)
        TakeTransition("", std::nullopt);
}

// Conditions are not tested here, as they may change before the mark comes. With exits at 0.25 and
// 0.75, a share of 0.25 gives 0.75, and 0.75 gives 1.
float Animator::NextMark(float share) const {
    float mark = 1;
    for (const Transition& transition : m_Controller->transitions)
        if (transition.exit > share && Leaves(transition, m_State))
            mark = std::min(mark, *transition.exit);
    return mark;
}

void Animator::Reached(float share) {
    if (TakeTransition("", share) || IsUnderWay())
        return;
    // This point is reached at the end of a clip that does not loop. Without a `then` it holds its
    // last pose; with one, a wanted state goes first, even one that had to wait.
    const std::optional<int> then = m_Controller->states[m_State].then;
    if (!then || (m_Wanted != None && Enter(m_Wanted)))
        return;
    if (*then != m_State)
        Enter(*then);
}

/// Takes the first transition that has this trigger and this exit time, or none where none is given.
bool Animator::TakeTransition(std::string_view trigger, std::optional<float> share) {
    // Past the end of a clip that holds its pose, every exit time has come.
    const bool held = !share && trigger.empty() && !IsUnderWay();
    const auto holds = [this](const auto& condition) { return condition.Accepts(m_Values[condition.parameter]); };
    // An exact comparison of exit times works because NextMark hands out those same numbers. The
    // first transition that fits decides: if its state has no clip, later ones are not tried.
    for (const Transition& transition : m_Controller->transitions)
        if (transition.trigger == trigger && (held || transition.exit == share) && Leaves(transition, m_State) &&
            std::ranges::all_of(transition.when, holds))
            return Enter(transition.to, transition.fade);
    return false;
}

bool Animator::Enter(int index, std::optional<float> fadeSeconds) {
    const AnimatorController::State& state = m_Controller->states[index];
    // The clip is looked up before anything changes, so a failed Enter leaves the present state
    // playing.
    const Asset<Clip> clip = ClipOf(index);
    if (!clip) {
        Log::Warning("{} has no model with a clip for the animator state \"{}\"", GetNode().Path(), state.name);
        return false;
    }
    m_State = index;
    m_Wanted = None;
    m_WantedWaits = false;
    Begin({clip, state.speed, state.loop.value_or(clip->loop)}, fadeSeconds.value_or(state.fade));
    return true;
}

Asset<Clip> Animator::ClipOf(int index) {
    const AnimatorController::State& state = m_Controller->states[index];
    for (const std::string& name : state.modelClips)
        if (Asset<Clip> clip = FindModelClip(name))
            return clip;
    return state.clip;
}

} // namespace Engine
