/// Arrows at the edge of the screen: toward the monsters out of view or, when none is left, the next way point.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Camera;
class Rect;
} // namespace Engine

namespace Quoril {

class GuideMonPositionUI : public Engine::Component {
public:
    static void Describe(Engine::Type<GuideMonPositionUI>& type);

    static void SetHideGuidePos(bool hide) { m_bHideGuidePos = hide; }
    static void SetHideMonGuidePos(bool hide) { m_bHideMonGuidePos = hide; }

    void OnStart() override;
    void OnLateUpdate(float delta) override;

private:
    /// The arrows of one grade of monster.
    struct Quiver {
        Asset<Engine::Template> item;
        int size;
        std::vector<Ref<Engine::Rect>> arrows{};
        std::size_t used = 0;
    };

    Engine::Rect* MakeArrow(const Engine::Template& item) const;
    void PointAtMonsters(const Engine::Camera& camera);
    void CheckNextGuidePos(const Engine::Camera& camera);
    void Place(Engine::Rect& arrow, Vec2 viewport) const;

    static inline bool m_bHideGuidePos = false;
    static inline bool m_bHideMonGuidePos = false;

    /// By MonGrade.
    std::array<Quiver, 3> m_Quivers{{{nullptr, 10}, {nullptr, 5}, {nullptr, 5}}};
    Asset<Engine::Template> m_ItemNextGuidePos;
    Ref<Engine::Rect> m_NextGuidePos;
    /// The arrows stay inside it.
    Ref<Engine::Rect> m_ParentObj;
    /// The main camera, unless content names one.
    Ref<Engine::Camera> m_Camera;
};

} // namespace Quoril
