/// A chapter's island: a press flies the camera to it and opens the chapter. Its node's name ends in "_" and the
/// number.
#pragma once

#include "core/Common.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Quoril {

class ChapterView;

/// The number after the last "_" of the node's name.
std::optional<int> NumberInName(const Node& node);

class SelectChapterBtn : public Engine::Component, public Engine::PressHandler {
public:
    /// The camera's local pose before its last flight to a chapter.
    static inline Vec3 TempCameraPos{0};
    static inline Quat TempCameraRotation;

    static void Describe(Engine::Type<SelectChapterBtn>& type);

    void SetLocked(bool locked) { m_Locked = locked; }

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    Ref<Node> _backToLobbyButton;
    Ref<Node> _chaptersRoot;
    Ref<ChapterView> _chapterView;
    Ref<Node> _camera;
    Ref<Node> _cameraPoint;
    float _transitionDuration = 2;
    int m_CurStage = 0;
    bool m_Locked = false;
    Ref<Engine::Collider> m_Collider;
};

} // namespace Quoril
