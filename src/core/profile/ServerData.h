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

    /// Chooses the record that this start plays: the file's own, its last good copy, the backup's or a new one. The
    /// game does so as the preferences open, before anything can write them. A record other than the file's own is
    /// stored at once, with what the player is to be told of it, and the backup stays as it is until that record has
    /// reached the disk.
    static void Open() { SavesData(); }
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

    /// The player is told of anything but None: what this start found, or else what an earlier start found and could
    /// not show before it ended.
    static Damage GetDamage();
    /// The player has read what GetDamage told them: a later start tells them only of what it finds itself.
    static void Told();

    void OnCreate() override;

private:
    /// The latest copy if it reads whole, else the last good one if that does; failing both, what can be repaired.
    static SavesQB ChooseCopy(const std::string& text);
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
