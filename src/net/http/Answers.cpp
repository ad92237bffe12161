#include "net/http/Answers.h"

#include "core/Common.h"
#include "core/defines/GeneralDefine.h"
#include "core/util/Numbers.h"

namespace Quoril {

using Engine::Reader;

namespace {

/// Reads a member that may be absent or null.
template <class T>
void Take(const Reader& data, std::string_view key, T& field) {
    if (const std::optional<Reader> member = data.Find(key); member && !member->IsNull())
        member->Into(field);
}

/// The same for a count. One out of the field's range is brought into it with a warning: the server sends the same
/// record at every login, so refusing it would lock the account out.
template <class Count>
void TakeCount(const Reader& data, std::string_view key, Count& field) {
    const std::optional<Reader> member = data.Find(key);
    if (!member || member->IsNull())
        return;
    if (!member->IsInteger())
        member->Fail("expected a whole number");
    const double number = member->Number();
    field = static_cast<Count>(std::clamp<double>(number, 0, std::numeric_limits<Count>::max()));
    if (number != static_cast<double>(field))
        Log::Warning("The account server's {} is {}; it is taken as {}", key, number, field);
}

/// A text of pieces, each followed by ";".
std::vector<std::string> Pieces(const Reader& data, std::string_view key) {
    std::string text;
    Take(data, key, text);
    const std::vector<std::string_view> pieces = Engine::Split(text, ';');
    return {pieces.begin(), pieces.end() - 1};
}

std::vector<int> Ids(const Reader& data, std::string_view key) {
    std::vector<int> ids;
    for (const std::string& piece : Pieces(data, key)) {
        const std::optional<int> id = ParseNumber<int>(piece);
        if (!id)
            data[key].Fail("expected numbers, each followed by a semicolon");
        ids.push_back(*id);
    }
    return ids;
}

/// The Warrior when the member is absent; none for a job that no hero of this game plays.
std::optional<JobType> PlayableJob(const Reader& data) {
    const std::optional<Reader> member = data.Find("job");
    constexpr auto Most = std::numeric_limits<long long>::max();
    const long long job = member ? member->Integer(-Most, Most) : 0;
    if (job >= 0 && job < std::ssize(PlayableJobs))
        return PlayableJobs[job];
    Log::Warning("The account server names job {}, which no hero plays; it is passed over", job);
    return std::nullopt;
}

} // namespace

CreateAccountAns CreateAccountAns::Read(const Reader& data) {
    CreateAccountAns answer;
    Take(data, "result", answer.result);
    Take(data, "acctId", answer.acctId);
    Take(data, "nickName", answer.nickName);
    return answer;
}

tAcctData tAcctData::Read(const Reader& data) {
    tAcctData account{.job = PlayableJob(data), .plist = Pieces(data, "plist")};
    Take(data, "nm", account.nm);
    TakeCount(data, "coin", account.coin);
    TakeCount(data, "ruby", account.ruby);
    TakeCount(data, "fp", account.fp);
    TakeCount(data, "ic", account.ic);
    TakeCount(data, "torch", account.torch);
    TakeCount(data, "torchtm", account.torchtm);
    TakeCount(data, "horn", account.horn);
    TakeCount(data, "horntm", account.horntm);
    Take(data, "ur", account.ur);
    return account;
}

tCharData tCharData::Read(const Reader& data) {
    tCharData hero{.job = PlayableJob(data), .skills = Ids(data, "skills")};
    Take(data, "lvl", hero.lvl);
    TakeCount(data, "plvl", hero.plvl);
    TakeCount(data, "exp", hero.exp);
    TakeCount(data, "pexp", hero.pexp);
    if (std::ssize(hero.skills) > GeneralDefine::m_SkillSlotMax) {
        Log::Warning("The account server sends {} skills for {} slots; the rest are passed over", hero.skills.size(),
                     GeneralDefine::m_SkillSlotMax);
        hero.skills.resize(GeneralDefine::m_SkillSlotMax);
    }
    return hero;
}

LoginAns LoginAns::Read(const Reader& data) {
    LoginAns answer{.acctinfo = data["acctinfo"].As<tAcctData>()};
    Take(data, "remainday", answer.remainday);
    Take(data, "charlist", answer.charlist);
    return answer;
}

tSkill tSkill::Read(const Reader& data) { return {data.Get("scd", 0), data.Get("lvl", 0)}; }

DummyData DummyData::Read(const Reader& data) {
    DummyData dummy{.slists = Ids(data, "slists")};
    Take(data, "acctid", dummy.acctid);
    Take(data, "ct", dummy.ct);
    Take(data, "skill", dummy.skill);
    return dummy;
}

GameStartAns GameStartAns::Read(const Reader& data) {
    GameStartAns answer;
    TakeCount(data, "coin", answer.coin);
    TakeCount(data, "ruby", answer.ruby);
    TakeCount(data, "torchamt", answer.torchamt);
    TakeCount(data, "torchtm", answer.torchtm);
    Take(data, "dummy", answer.dummy);
    return answer;
}

} // namespace Quoril
