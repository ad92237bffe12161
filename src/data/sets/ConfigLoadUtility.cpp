/*
 * Loads nine XML tables in a fixed order, each into its own singleton data set, and turns a parse
 * failure into a message that names the file. Tables loaded before the failure keep their rows.
 */
#include "data/sets/ConfigLoadUtility.h"

#include "data/sets/Columns.h"
#include "engine/base/Failure.h"

namespace Quoril {
namespace {

template <class Set>
void LoadSet(IConfigFileLoader& loader, std::string_view name) {
    const std::string text = loader.LoadConfigText(name);
    try {
        // An empty text is not valid XML, so a missing file also fails here and reaches the
        // handler below.
        Set::Instance().Load(text);
    } catch (const Engine::Failure& failure) {
        throw Engine::Failure(
            fmt::format("The content file Data/{}.xml is {}. Mend it, or install the game again.", name,
                        text.empty() ? "missing or empty" : fmt::format("damaged ({})", failure.what())));
    }
}

} // namespace

// Failure comes as an exception, so any result is true, and the end line is logged only after full
// success.
bool ConfigLoadUtility::LoadDataSet(IConfigFileLoader& file_loader, ILogger& log) {
    log.Info("Load data set start :");
    Init_LoadDataSet(file_loader);
    log.Info("Load data set end.");
    return true;
}

void ConfigLoadUtility::Init_LoadDataSet(IConfigFileLoader& file_loader) {
    LoadSet<LevelsStructDataSet>(file_loader, "Levels");
    LoadSet<Mob_ref_tblstructDataSet>(file_loader, "Mob_ref_tbl");
    LoadSet<Mob_lis_tblstructDataSet>(file_loader, "Mob_lis_tbl");
    LoadSet<MobstructDataSet>(file_loader, "Mobs");
    LoadSet<Mob_basicstat_tblstructDataSet>(file_loader, "Mob_basicstat_tbl");
    LoadSet<Ch_basicstat_tblStructDataSet>(file_loader, "Ch_basicstat");
    LoadSet<Ch_expStructDataSet>(file_loader, "Ch_exp");
    LoadSet<Global_refStructDataSet>(file_loader, "Global_ref");
    LoadSet<QuestDialogStructDataSet>(file_loader, "QuestDialog");
}

} // namespace Quoril
