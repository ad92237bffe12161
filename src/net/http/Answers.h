/// The account server's answers. Each is read whole before anything uses it: what cannot be read throws an
/// Engine::Failure, and a count out of its range is brought into it. Absent members keep their defaults, and unknown
/// ones are skipped.
#pragma once

#include "core/profile/HeroInfo.h"
#include "engine/content/Reader.h"

namespace Quoril {

struct CreateAccountAns {
    static CreateAccountAns Read(const Engine::Reader& data);

    /// 1 while the account has no nickname.
    int result = 0;
    int acctId = 0;
    std::string nickName;
};

struct tAcctData {
    static tAcctData Read(const Engine::Reader& data);

    /// None for a job that no hero plays: the active one stays.
    std::optional<JobType> job = JobType::WARRIOR;
    /// The nickname.
    std::string nm;
    int coin = 0, ruby = 0, fp = 0;
    /// The inventory's size.
    int ic = 0;
    /// Play keys and horns, each with the seconds until the next.
    int torch = 0, torchtm = 0, horn = 0, horntm = 0;
    /// First purchases.
    std::vector<std::string> plist;
    /// 1 for an account that is about to be closed.
    int ur = 0;
};

struct tCharData {
    static tCharData Read(const Engine::Reader& data);

    /// None for a job that no hero plays: the hero is passed over.
    std::optional<JobType> job = JobType::WARRIOR;
    int lvl = 0, plvl = 0;
    unsigned exp = 0, pexp = 0;
    /// The ids in the skill slots.
    std::vector<int> skills;
};

struct LoginAns {
    static LoginAns Read(const Engine::Reader& data);

    int remainday = 0;
    tAcctData acctinfo;
    std::vector<tCharData> charlist;
};

struct tSkill {
    static tSkill Read(const Engine::Reader& data);

    int scd = 0, lvl = 0;
};

/// The friend hero of a battle.
struct DummyData {
    static DummyData Read(const Engine::Reader& data);

    int acctid = 0;
    /// The friend's cool-down.
    int ct = 0;
    /// The ids of the equipped skills.
    std::vector<int> slists;
    std::vector<tSkill> skill;
};

struct GameStartAns {
    static GameStartAns Read(const Engine::Reader& data);

    int coin = 0, ruby = 0, torchamt = 0, torchtm = 0;
    DummyData dummy;
};

} // namespace Quoril
