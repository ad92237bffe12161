/*
 * Tries out the game's content by loading it, kind by kind, and logs what is wrong with it.
 * Checker lists the resources of a kind, counts them and passes each to an inspection, which for
 * many kinds does nothing because loading is the test. Templates get a second pass that
 * instantiates them, and sounds are measured. The game's own tables come last, with the paths they
 * name.
 */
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
#include "engine/animation/AnimatorController.h"
#include "engine/animation/clips/Clip.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Text.h"
#include "engine/content/TextFile.h"
#include "engine/model/ModelFile.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/items/BaseItemData.h"
#include "playtest/Report.h"

#include <set>

namespace Playtest {

using namespace Engine;

namespace {

/// The one JSON file that is no template.
constexpr std::string_view SettingsPath = "settings";

// Counts per kind, so a path listed under two kinds counts twice.
class Checker {
public:
    int Count() const { return m_Count; }

    /// Loads every resource of a kind and hands it to `inspect`.
    template <class T, class Inspect>
    void Each(Inspect inspect) {
        for (const std::string& path : Resources::List<T>()) {
            if (path == SettingsPath)
                continue;
            // Counted before the attempt, so a resource that fails to load is included.
            ++m_Count;
            // Each resource gets an attempt of its own, covering both the load and the inspection.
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
    // A clip that is both would be reported as silent.
    if (level.IsSilent() || level.IsClipped())
        Log::Error("{} is {}", path, level.IsSilent() ? "silent" : "clipped");
}

// Walks the node and its nested children, adding each template named on the way. Paths are lowered
// here and again at the lookup, so "Props/Gate" and "props/gate" count as the same template.
// Children that are not objects are passed over.
void CollectInclusions(const Reader& node, std::set<std::string>& paths) {
    if (const std::optional<Reader> path = node.Find("template"))
        paths.insert(Lowered(path->Text()));
    if (const std::optional<Reader> children = node.Find("children"); children && children->IsList())
        for (const Reader& child : children->Items())
            if (child.IsObject())
                CollectInclusions(child, paths);
}

/// A template that another includes may name nodes around it, so it is checked as a part of that other.
void CheckTemplates(Checker& checker) {
    std::set<std::string> included;
    // The first pass must finish before anything is instantiated, since a template may be included
    // by one that is listed after it.
    checker.Each<Template>([&included](const Template&, const std::string& path) {
        // Reads the file again as plain JSON, where the names of the included templates still
        // stand.
        CollectInclusions(Document(*Resources::Locate(path, Template::Extensions)).Root(), included);
    });
    // What is left is instantiated whole, which brings in its included templates as well, and then
    // destroyed. This pass adds nothing to the count.
    for (const std::string& path : Resources::List<Template>())
        if (path != SettingsPath && !included.contains(Lowered(path)))
            Attempt([&path] { Resources::Require<Template>(path)->InstantiateInactive().Destroy(); });
}

/// The resources that the code names in its own tables.
template <class T, class... Lists>
void CheckPaths(const Lists&... lists) {
    // Takes paths and not resources, so a table entry that names nothing shows up here, which
    // listing the existing files cannot reveal.
    const auto check = [](std::string_view path) { Attempt([path] { Resources::Require<T>(path); }); };
    (std::ranges::for_each(lists, check), ...);
}

void CheckGameTables() {
    using namespace Quoril;
    const Object listener;
    // Subscribes before the tables are loaded, so that what is rejected during loading is logged
    // too.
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
    // Decodes each texture on top of loading it, so that its pixel data is tried as well.
    checker.Each<Texture>([](const Texture& texture, const std::string&) { texture.Decode(); });
    CheckTemplates(checker);
    checker.Each<AudioClip>(CheckSound);
    Checker::LogAll(Localization::CheckTables());
    // The tables share a single attempt: an exception while they load also skips the path checks
    // after it. Nothing here adds to the count.
    Attempt(CheckGameTables);
    return checker.Count();
}

} // namespace Playtest
