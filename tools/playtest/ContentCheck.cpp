#include "playtest/ContentCheck.h"

#include "core/defines/BulletDefine.h"
#include "core/defines/EffDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/defines/MonsterDefine.h"
#include "core/defines/SkillDefine.h"
#include "core/defines/SoundDefine.h"
#include "core/logging/Looper.h"
#include "data/FileManager.h"
#include "data/TableCheck.h"
#include "lobby/items/BaseItemData.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/clips/Clip.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/TextFile.h"
#include "engine/model/ModelFile.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "engine/ui/Sprite.h"
#include "playtest/Report.h"

namespace Playtest {

using namespace Engine;

namespace {

class Checker {
public:
    int Count() const { return m_Count; }

    /// Loads every resource of a kind and hands it to `inspect`.
    template <class T, class Inspect>
    void Each(Inspect inspect) {
        for (const std::string& path : Resources::List<T>()) {
            // The one JSON file that is no template.
            if (path == "settings")
                continue;
            ++m_Count;
            Attempt([&] { inspect(*Resources::Require<T>(path), path); });
        }
    }

    template <class... Kinds>
    void Load() {
        (Each<Kinds>([](const Kinds&, const std::string&) {}), ...);
    }

    static void LogAll(const std::vector<std::string>& problems) {
        for (const std::string& problem : problems)
            Log::Error("{}", problem);
    }

private:
    int m_Count = 0;
};

void CheckSound(const AudioClip& clip, const std::string& path) {
    const auto level = clip.Measure();
    if (level.IsSilent() || level.IsClipped())
        Log::Error("{} is {}", path, level.IsSilent() ? "silent" : "clipped");
}

/// The resources that the code names in its own tables.
template <class T, class... Lists>
void CheckPaths(const Lists&... lists) {
    const auto check = [](std::string_view path) { Attempt([path] { Resources::Require<T>(path); }); };
    (std::ranges::for_each(lists, check), ...);
}

void CheckGameTables() {
    using namespace Quoril;
    const Object listener;
    Looper::Reported.Subscribe(&listener, [](std::string_view rejected) { Log::Error("{}", rejected); });
    FileManager::init();
    FileManager::InitBundle();
    SkillDefine::Init();
    Checker::LogAll(CheckTables());
    CheckPaths<AudioClip>(SoundDefine::m_SndSrcPaths);
    CheckPaths<Template>(EffDefine::m_EffSrcPaths, BulletDefine::m_BulletSrcPaths, BulletDefine::m_BulletCtrlSrcPaths,
                         HeroDefine::m_HeroSrcPaths, HeroDefine::m_HeroCtrlSrcPaths, MonsterDefine::m_MonCtrlSrcPaths);
}

} // namespace

int CheckContent() {
    Checker checker;
    checker.Load<Document, TextFile, Font, Sprite, Shader, Material, ModelFile, Clip, AnimatorController>();
    checker.Load<Quoril::BaseItemData>();
    checker.Each<Texture>([](const Texture& texture, const std::string&) { texture.Decode(); });
    checker.Each<Template>([](const Template& source, const std::string&) { source.InstantiateInactive().Destroy(); });
    checker.Each<AudioClip>(CheckSound);
    Checker::LogAll(Localization::CheckTables());
    Attempt(CheckGameTables);
    return checker.Count();
}

} // namespace Playtest
