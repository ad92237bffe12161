/// The loading screen: it lies over the transit scene and shows a tip while the next scene loads.
#pragma once

#include "core/Common.h"
#include "core/Keys.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class LoadingScene : public Engine::Component {
public:
    static void Describe(Engine::Type<LoadingScene>& type);

    static void SetNextScene(std::string_view nextSceneName);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    void ShowTip() const;

    static inline std::string m_NextSceneName{Keys::GameScene};

    Ref<Engine::Text> m_LabelTipDes;
    /// The picture, and the node that it is placed under.
    Asset<Engine::Template> m_PFLoadingUIObj;
    Ref<Node> m_AnchorCenterObj;
};

} // namespace Quoril
