#include "net/http/Answers.h"

#include "core/defines/GeneralDefine.h"
#include "core/util/Numbers.h"
#include "data/FileManager.h"

namespace Quoril {

using Engine::Reader;

namespace {

/// Reads a member that may be absent or null.
template <class T>
void Take(const Reader& data, std::string_view key, T& field) {
    if (const std::optional<Reader> member = data.Find(key); member && !member->IsNull())
        member->Into(field);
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

JobType PlayableJob(const Reader& data) {
    const std::optional<Reader> job = data.Find("job");
    return PlayableJobs[job ? job->Integer(0, std::ssize(PlayableJobs) - 1) : 0];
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
    Take(data, "coin", account.coin);
    Take(data, "ruby", account.ruby);
    Take(data, "fp", account.fp);
    Take(data, "ic", account.ic);
    Take(data, "torch", account.torch);
    Take(data, "torchtm", account.torchtm);
    Take(data, "horn", account.horn);
    Take(data, "horntm", account.horntm);
    Take(data, "ur", account.ur);
    return account;
}

tCharData tCharData::Read(const Reader& data) {
    tCharData hero{.job = PlayableJob(data), .skills = Ids(data, "skills")};
    Take(data, "lvl", hero.lvl);
    Take(data, "plvl", hero.plvl);
    Take(data, "exp", hero.exp);
    Take(data, "pexp", hero.pexp);
    if (!FileManager::FindChExpFromId(hero.lvl))
        data.Fail("there is no such level");
    if (std::ssize(hero.skills) > GeneralDefine::m_SkillSlotMax)
        data.Fail("there are more skills than slots");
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
    Take(data, "coin", answer.coin);
    Take(data, "ruby", answer.ruby);
    Take(data, "torchamt", answer.torchamt);
    Take(data, "torchtm", answer.torchtm);
    Take(data, "dummy", answer.dummy);
    return answer;
}

} // namespace Quoril
