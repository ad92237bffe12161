#include "bake/Families.h"

#include "bake/RecipeJobs.h"
#include "bake/sound/SoundJobs.h"

#include <algorithm>

namespace Bake {

std::vector<Job> CollectJobs(const std::filesystem::path& art) {
    using Family = std::vector<Job> (*)(const std::filesystem::path& art);
    // Families with long jobs come first, so that no thread is left alone with one at the end.
    const std::vector<Family> families = {SoundJobs, RecipeJobs};

    std::vector<Job> jobs;
    for (const Family family : families)
        std::ranges::move(family(art), std::back_inserter(jobs));
    return jobs;
}

} // namespace Bake
