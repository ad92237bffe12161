/// Keeps the save record: it is loaded at its first use, and saved whole by whoever changes it.
#pragma once

#include "core/profile/SavesQB.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Quoril {

class ServerData : public Engine::Component {
public:
    static constexpr std::string_view _saveKey = "SavesData";

    /// What became of a save that could not be read, or was missing and had its backup read in its place.
    enum class Damage { None, EarlierSaveUsed, StartedAnew, LatestSaveMissing };

    static inline Engine::Event<> Loaded;

    static SavesQB& SavesData();
    static SavesQB LoadSavedData();
    static void Save();
    static const std::optional<std::vector<HeroInfo>>& GetHeroesInfo() { return SavesData().HeroesInfo; }
    static void SaveHeroesInfo(const std::vector<HeroInfo>& info);

    /// The parts of the record that a battle changes, as they were when it began.
    struct Held {
        HeroInfo hero;
        std::vector<int> openedBoxes;
    };

    /// While a battle is fought the record may run ahead of what the battle will let it keep. Until Release, every
    /// save writes these parts as they are held, the hero's record in place of that of its job, so that what the disk
    /// holds is always whole.
    static void HoldBack(Held held) { _heldBack = std::move(held); }
    static const std::optional<Held>& GetHeldBack() { return _heldBack; }
    static void Release() { _heldBack.reset(); }

    /// The player is told of anything but None.
    static Damage GetDamage();

    void OnCreate() override;

private:
    /// The latest copy if it reads whole, else the last good one if that does; failing both, what can be repaired.
    static SavesQB ChooseCopy(const std::string& text);
    /// The record of the backup is played in place of the file's.
    static void UseBackup();

    static inline std::optional<SavesQB> _savesData;
    static inline std::optional<Held> _heldBack;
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
