/// The states of an Animator and the ways between them, from an ".animator.json" file; see docs/animation.md.
#pragma once

#include "engine/content/Resources.h"

namespace Engine {

struct Clip;

/// States and parameters are referred to by their place in these lists.
class AnimatorController {
public:
    static constexpr std::array Extensions{".animator.json"};
    static Asset<AnimatorController> Load(const ResourceFile& file);
    static AnimatorController Read(const Reader& reader);

    struct Parameter {
        std::string name;
        float initial = 0;
    };

    /// Holds while the parameter is one of `values`, if there are any, and lies between the bounds.
    struct Condition {
        bool Accepts(float value) const;

        int parameter = 0;
        std::vector<float> values;
        std::optional<float> above, below;
    };

    struct State {
        std::string name;
        /// Without a clip of its own, the state plays the first of `modelClips` that the model has.
        Asset<Clip> clip;
        std::vector<std::string> modelClips;
        float speed = 1;
        /// As the clip says, unless given.
        std::optional<bool> loop;
        /// The seconds of the fade into this state.
        float fade = 0;
        /// Where to go when the clip has run out.
        std::optional<int> then;
        /// Setting a parameter to such a value leads here.
        std::vector<Condition> on;
        /// Setting a value does not cut the clip short.
        bool locked = false;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<int> from;
        int to = 0;
        std::string trigger;
        std::vector<Condition> when;
        /// The share of a pass at which it is taken.
        std::optional<float> exit;
        std::optional<float> fade;
    };

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    /// The first that fits is taken.
    std::vector<Transition> transitions;
    int defaultState = 0;
};

/// The path of a controller file, the controller itself, or null.
template <>
struct Codec<Asset<AnimatorController>> {
    static void Read(const Reader& reader, Asset<AnimatorController>& controller);
};

} // namespace Engine
