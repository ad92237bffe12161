/// The designers' XML data sets: the same text read by every set, so that each kind of column meets it.

#include "FuzzInput.h"

#include "data/sets/HeroSets.h"
#include "data/sets/MonsterSets.h"
#include "data/sets/StageSets.h"
#include "data/sets/TuningSets.h"
#include "engine/base/Failure.h"

#include <cstdlib>

namespace {

/// What a set writes, it reads back as it was.
void ReadBack(auto& set) {
    const std::string written = set.GetXML();
    set.Unload();
    set.Load(written);
    if (set.GetXML() != written)
        std::abort();
}

template <class... Sets>
void LoadEach(std::string_view text) {
    const auto load = [text](auto& set) {
        try {
            set.Load(text);
        } catch (const Engine::Failure&) {
            // A malformed file is reported, as it should be.
        }
        ReadBack(set);
        set.Unload();
    };
    (load(Sets::Instance()), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quoril;
    LoadEach<LevelsStructDataSet, Mob_ref_tblstructDataSet, Mob_lis_tblstructDataSet, MobstructDataSet,
             Mob_basicstat_tblstructDataSet, Ch_basicstat_tblStructDataSet, Ch_expStructDataSet,
             Global_refStructDataSet, QuestDialogStructDataSet, BuffersStructDataSet>(Fuzz::Text(data, size));
    return 0;
}
