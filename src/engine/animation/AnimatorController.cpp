/*
 * Builds an AnimatorController from a document, and answers its lookups by name and its tests of
 * values. ControllerReader takes parameters, states, the default state and transitions in that
 * order, and adds triggers for states last. Names turn into list places on the way, so a state
 * must be in its list before anything refers to it. The codec lets a field hold the path of a
 * controller, a controller written in place, or null.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/clips/Clip.h"
#include "engine/content/Document.h"

#include <algorithm>

namespace Engine {
namespace {

using Controller = AnimatorController;

constexpr float UsualFade = 0.1f;

template <class Named>
std::optional<int> PlaceOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

std::vector<Reader> OneOrMore(const Reader& reader) { return reader.IsList() ? reader.Items() : std::vector{reader}; }

// True becomes 1 and false 0, the same numbers that Animator::SetBool passes on.
float ReadValue(const Reader& reader) {
    return reader.IsBool() ? static_cast<float>(reader.Bool()) : reader.As<float>();
}

class ControllerReader {
public:
    explicit ControllerReader(const Reader& root) : m_Root(root) {}

    Controller Read() {
        m_Root.AllowOnly({"default", "fade", "then", "parameters", "states", "transitions"});
        if (const std::optional<Reader> parameters = m_Root.Find("parameters"))
            for (const auto& [name, value] : parameters->Members())
                m_Made.parameters.push_back({std::string(name), ReadValue(value)});
        ReadStates(m_Root["states"]);
        if (const std::optional<Reader> first = m_Root.Find("default"))
            m_Made.defaultState = ReadStateName(*first);
        if (const std::optional<Reader> transitions = m_Root.Find("transitions"))
            for (const Reader& transition : transitions->Items())
                m_Made.transitions.push_back(ReadTransition(transition));
        AddTriggersNamedLikeStates();
        return std::move(m_Made);
    }

private:
    void ReadStates(const Reader& states) {
        const auto members = states.Members();
        // defaultState starts as 0, so an empty list would leave it pointing at nothing.
        if (members.empty())
            states.Fail("a controller needs a state");
        // All names go in before any fields are read, so a `then` may name a state further down.
        // The list does not grow afterwards, which keeps the reference given to ReadState valid.
        for (const auto& [name, fields] : members)
            m_Made.states.push_back({std::string(name)});
        for (std::size_t i = 0; i < members.size(); ++i)
            ReadState(members[i].second, m_Made.states[i]);
    }

    void ReadState(const Reader& reader, Controller::State& state) {
        reader.AllowOnly({"clip", "speed", "loop", "fade", "then", "on", "locked"});
        if (const std::optional<Reader> clip = reader.Find("clip"))
            ReadClip(*clip, state);
        else
            state.modelClips = {state.name};
        // The mixer runs clips forward only, so a negative speed becomes 0 and the clip stands
        // still.
        state.speed = std::max(reader.Get("speed", 1.0f), 0.0f);
        state.loop = reader.Get("loop", state.loop);
        // The state's own fade comes first, then the controller's, then UsualFade.
        state.fade = reader.Get("fade", m_Root.Get("fade", UsualFade));
        state.locked = reader.Get("locked", false);
        state.on = ReadConditions(reader.Find("on"));
        // A null `then` in the state overrides the controller's: it is found here and then skipped
        // below, so the clip holds its last pose at the end.
        const std::optional<Reader> then = reader.Find("then") ? reader.Find("then") : m_Root.Find("then");
        if (then && !then->IsNull())
            state.then = ReadStateName(*then);
    }

    static void ReadClip(const Reader& reader, Controller::State& state) {
        // Animator::Enter refuses a state without a clip, so null makes a default Clip in place of
        // a null pointer. Text with a slash, such as "moves/run", is read straight into `clip`;
        // plain "run" is the name of a model's clip.
        if (reader.IsNull())
            state.clip = std::make_shared<Clip>();
        else if (reader.IsObject() || (reader.IsText() && reader.Text().find('/') != std::string::npos))
            reader.Into(state.clip);
        else
            for (const Reader& name : OneOrMore(reader))
                state.modelClips.push_back(name.Text());
    }

    Controller::Transition ReadTransition(const Reader& reader) {
        reader.AllowOnly({"from", "to", "trigger", "when", "exit", "fade"});
        Controller::Transition transition{
            .to = ReadStateName(reader["to"]),
            .trigger = reader.Get("trigger", std::string()),
            .when = ReadConditions(reader.Find("when")),
            .exit = reader.Get("exit", std::optional<float>()),
            .fade = reader.Get("fade", std::optional<float>()),
        };
        if (const std::optional<Reader> from = reader.Find("from"))
            for (const Reader& name : OneOrMore(*from))
                transition.from.push_back(ReadStateName(name));
        // NextMark looks for exits above a share that starts at 0, so an exit of 0 would not come
        // up. SetTrigger asks for transitions without an exit, so one with both would not be
        // taken.
        if (transition.exit && (*transition.exit <= 0 || *transition.exit > 1 || !transition.trigger.empty()))
            reader["exit"].Fail("an exit time lies above 0 and up to 1, and does not go with a trigger");
        if (!transition.exit && transition.trigger.empty() && transition.when.empty())
            reader.Fail("a transition needs a \"trigger\", a \"when\" or an \"exit\"");
        return transition;
    }

    std::vector<Controller::Condition> ReadConditions(const std::optional<Reader>& reader) {
        std::vector<Controller::Condition> conditions;
        // In `when` all the conditions must hold, while one of those in `on` is enough.
        if (reader)
            for (const auto& [name, test] : reader->Members())
                conditions.push_back(ReadCondition(name, test));
        return conditions;
    }

    Controller::Condition ReadCondition(std::string_view name, const Reader& test) {
        // A parameter that only conditions mention joins the list here with an initial 0. Places
        // handed out earlier stay right, since the list grows at its end.
        if (!m_Made.FindParameter(name))
            m_Made.parameters.push_back({std::string(name)});
        Controller::Condition condition{*m_Made.FindParameter(name)};
        if (test.IsObject()) {
            test.AllowOnly({"above", "below"});
            condition.above = test.Get("above", condition.above);
            condition.below = test.Get("below", condition.below);
        } else {
            for (const Reader& value : OneOrMore(test))
                condition.values.push_back(ReadValue(value));
        }
        return condition;
    }

    int ReadStateName(const Reader& reader) const {
        const std::optional<int> state = m_Made.FindState(reader.Text());
        if (!state)
            reader.Fail(fmt::format("there is no state \"{}\"", reader.Text()));
        return *state;
    }

    // A state "Jump" can be entered from any state with SetTrigger("Jump"), unless a transition in
    // the document already has that trigger.
    void AddTriggersNamedLikeStates() {
        for (int i = 0; i < std::ssize(m_Made.states); ++i) {
            const std::string& name = m_Made.states[i].name;
            if (std::ranges::count(m_Made.transitions, name, &Controller::Transition::trigger) == 0)
                m_Made.transitions.push_back({.to = i, .trigger = name});
        }
    }

    const Reader& m_Root;
    Controller m_Made;
};

} // namespace

Asset<AnimatorController> AnimatorController::Load(const ResourceFile& file) {
    return std::make_shared<AnimatorController>(Read(Document(file).Root()));
}

AnimatorController AnimatorController::Read(const Reader& reader) { return ControllerReader(reader).Read(); }

// The bounds are exclusive: above 1 and below 3 lets 2 through, but neither 1 nor 3. `values` are
// compared exactly.
bool AnimatorController::Condition::Accepts(float value) const {
    return (values.empty() || std::ranges::count(values, value) > 0) && (!above || value > *above) &&
           (!below || value < *below);
}

std::optional<int> AnimatorController::FindState(std::string_view name) const { return PlaceOf(states, name); }

std::optional<int> AnimatorController::FindParameter(std::string_view name) const { return PlaceOf(parameters, name); }

// An object makes a new controller at each read, and Animator::SetController compares pointers, so
// reading the same object again counts as a change.
void Codec<Asset<AnimatorController>>::Read(const Reader& reader, Asset<AnimatorController>& controller) {
    if (reader.IsNull())
        controller = nullptr;
    else if (reader.IsObject())
        controller = std::make_shared<Controller>(Controller::Read(reader));
    else if (!(controller = Resources::Load<Controller>(reader.Text())))
        reader.Fail(fmt::format("there is no resource \"{}{}\"", reader.Text(), Controller::Extensions[0]));
}

} // namespace Engine
