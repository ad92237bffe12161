#include "hud/common/ClearOfTitles.h"

#include "engine/scene/Type.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Image.h"

namespace Quoril {
namespace {

/// Pixels by which two boxes may reach into one another unseen.
constexpr float Slack = 1;
/// Points of a title at which it is looked for behind the window, as fractions of its box.
constexpr std::array Samples{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

Engine::Box2 Shrunk(const Engine::Box2& box) { return {box.min + Slack, box.max - Slack}; }

/// The window and its title as they stand once it has popped in: its opening clip may be scaling it.
std::pair<Engine::Box2, Engine::Box2> FullBounds(Node& window, Node& title) {
    const Vec3 scale = window.LocalScale();
    window.SetLocalScale(Vec3(1));
    const std::pair bounds{Engine::Rect::Of(window).ScreenBounds(), Engine::Rect::Of(title).ScreenBounds()};
    window.SetLocalScale(scale);
    return bounds;
}

bool Behind(const Engine::Box2& title, const Engine::Box2& frame, const Engine::Box2& ribbon) {
    const Engine::Box2 inner = Shrunk(title);
    for (const float x : Samples)
        for (const float y : Samples)
            if (const Vec2 point = inner.At({x, y}); !frame.Contains(point) && !ribbon.Contains(point))
                return false;
    return true;
}

bool Clear(const Engine::Box2& title, const Engine::Box2& frame, const Engine::Box2& ribbon) {
    return Shrunk(title).Intersection(frame).IsEmpty() && Shrunk(title).Intersection(ribbon).IsEmpty();
}

} // namespace

void ClearOfTitles::Describe(Engine::Type<ClearOfTitles>& type) {
    type.Field("_ribbon", &ClearOfTitles::_ribbon);
    type.Field("_places", &ClearOfTitles::_places);
}

void ClearOfTitles::Settle() {
    const Engine::Image* own = _ribbon ? _ribbon->Get<Engine::Image>() : nullptr;
    if (!own || _places.empty())
        return;
    std::vector<Engine::Box2> titles;
    for (const Engine::Inspection::ShownWidget& widget : Engine::Inspection::ShownWidgets())
        if (const Engine::Image* image = widget.node->Get<Engine::Image>();
            image && image->GetSprite() == own->GetSprite() && !widget.node->IsBelow(GetNode()))
            titles.push_back(widget.bounds);
    Engine::Rect& rect = Engine::Rect::Of(GetNode());
    for (const Vec2& place : _places) {
        rect.SetAnchoredPosition(place);
        const auto [frame, ribbon] = FullBounds(GetNode(), *_ribbon);
        if (std::ranges::all_of(titles, [&](const Engine::Box2& title) {
                return Clear(title, frame, ribbon) || Behind(title, frame, ribbon);
            }))
            return;
    }
    rect.SetAnchoredPosition(_places.front());
}

} // namespace Quoril
