/// The comma-separated tables: the same text read as a table of every kind of row.

#include "FuzzInput.h"

#include "data/tables/OlderRecords.h"
#include "data/tables/Records.h"
#include "data/tables/TableReader.h"

namespace {

template <class... Rows>
void ReadEach() {
    const auto read = [](auto rows) { Quoril::ParserFromTxtFile(rows, "Data/fuzz_tbl"); };
    (read(std::vector<Rows>()), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quoril;
    Fuzz::AsFile(Fuzz::Text(data, size), "Data/fuzz_tbl.csv");
    const Engine::Resources resources({Fuzz::ScratchFolder()});
    // A bad row ends its table with a message in the log, which is the reader's own way to refuse it.
    ReadEach<TextData, GlobalRefData, ChBasicStatData, ChExpData, ItemData, SkillBaseData, SkillTreeJobData,
             PartsJobSrcData, GuideInLoadData, UIData, StageData, MobListData, MobRefData, MobBasicStatData>();
    return 0;
}
