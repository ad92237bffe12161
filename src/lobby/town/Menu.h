/// The hub menu of the town and of the stage map: day or night, building or walking mode, the older chapter
/// introduction and the ways back.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BuildingTriggersActivator;
class ZonesActivator;

class Menu : public Engine::Component {
public:
    enum class Daytime { Day, Night };

    static void Describe(Engine::Type<Menu>& type);

    /// Drawn at each visit of the town; the stage map keeps it.
    static inline Daytime DayOrNight = Daytime::Day;
    /// The chapter that the introduction shows, from 1.
    static inline int ChapterSelect = 1;
    /// The camera's local position before its last flight to a building.
    static inline Vec3 TempCameraPos{0};

    /// The present scene is the stage map rather than the town.
    static bool IsStageMap();

    /// Switches between building mode and walking mode.
    void OnPressCamera();
    bool IsWalking() const { return camerapos; }

    void OnPressBoss() { ShowChapter(1); }
    /// `chapername` is on the pressed button: "btn_PTchapt_0" stands for chapter 2.
    void PressChaper(const Engine::Component& chapername);
    void InitChaperIntroduction();
    /// From one chapter's page to the list, and from the list to the town.
    void OnPressBack1();
    static void ClearChild(Node& rooticon);

    void OnPressBox() { ShowChild("BOX/BOX", true); }
    void OnPressCloseBox() { ShowChild("BOX/BOX", false); }
    void PressReturnLogin();
    void ReturnLobby();

    void OnStart() override;

private:
    void ShowChapter(int chapter);
    void ShowChild(std::string_view path, bool shown);
    void CloseChapterList();

    Ref<ZonesActivator> _zonesActivator;
    Ref<BuildingTriggersActivator> _triggersActivator;
    /// The overlays of building mode and of walking mode.
    Ref<Node> _castleUI, _heroUI;
    /// Walking mode is on.
    bool camerapos = false;
};

} // namespace Quoril
