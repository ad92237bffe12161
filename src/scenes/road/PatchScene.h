/// The second scene of a run: behind a progress bar it loads the tables and the player's profile, and goes on to the
/// town or, for a new player, to the choice of a hero.
#pragma once

#include "core/Common.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class PatchScene : public Engine::Component {
public:
    enum class eProcess { None = -1, Min, PatchInfo_Load, UpdateInfo_Check, Patch_Start, Patch_End, Max };

    static void Describe(Engine::Type<PatchScene>& type);

    void SetProcess(eProcess process);
    eProcess GetProcess() const { return m_CurProcess; }
    /// The number of the bundle being fetched: one more than those that have arrived.
    int GetDownloadNum() const { return m_CurDownloadNum; }
    void PatchOK() { SetProcess(eProcess::Patch_Start); }
    void ApplicationEnd();

    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Routine UpdateInfoCheck();
    Engine::Routine PatchStart();
    Engine::Routine PatchEnd();

    eProcess m_CurProcess = eProcess::None;
    int m_CurDownloadNum = 1;
    Ref<Engine::Text> _percentText;
    Ref<Engine::Image> _loadbarImage;
};

} // namespace Quoril
