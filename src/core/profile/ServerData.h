/// Keeps the save record: it is loaded at its first use, and saved whole by whoever changes it.
#pragma once

#include "core/profile/SavesQB.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Quoril {

class ServerData : public Engine::Component {
public:
    static constexpr std::string_view _saveKey = "SavesData";

    /// What became of a save that could not be read.
    enum class Damage { None, EarlierSaveUsed, StartedAnew };

    static inline Engine::Event<> Loaded;

    static SavesQB& SavesData();
    static SavesQB LoadSavedData();
    static void Save();
    static const std::optional<std::vector<HeroInfo>>& GetHeroesInfo() { return SavesData().HeroesInfo; }
    static void SaveHeroesInfo(const std::vector<HeroInfo>& info);

    /// While a battle is fought its hero's record may run ahead of what the battle will let it keep. Until Release,
    /// every save writes this copy in place of the record of its job, so that what the disk holds is always whole.
    static void HoldBack(const HeroInfo& hero) { _heldBack = hero; }
    static const std::optional<HeroInfo>& GetHeldBack() { return _heldBack; }
    static void Release() { _heldBack.reset(); }

    /// The player is told of anything but None.
    static Damage GetDamage();

    void OnCreate() override;

private:
    static inline std::optional<SavesQB> _savesData;
    static inline std::optional<HeroInfo> _heldBack;
    static inline Engine::Ref<ServerData> _instance;
    static inline Damage m_Damage = Damage::None;
};

/// A button's way to wipe the preference store. The record in memory stays.
class ClearSaves : public Engine::Component {
public:
    static void Describe(Engine::Type<ClearSaves>& type);

    void Clear();
};

} // namespace Quoril
