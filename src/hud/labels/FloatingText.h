/// A pooled text that rises over something in the world, and then gives itself back.
#pragma once

#include "hud/UIPool.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class UITargetFollower;

class FloatingText : public Engine::Component, public IResettable {
public:
    static void Describe(Engine::Type<FloatingText>& type);

    void Show(Node& target, std::string_view text, std::optional<Color> color = {}, std::optional<float> textSize = {});
    void Reset() override;

    void OnLoaded() override;

private:
    Ref<Engine::Text> _text;
    Ref<UITargetFollower> _follower;
    /// The part that rises.
    Ref<Node> _controlledObject;
    float _yAxisMove = 60;
    float _animationDuration = 1;
    Color _defaultColor;
    float m_DefaultSize = 0;
};

using FloatingTextsPool = UIPool<FloatingText>;

} // namespace Quoril
