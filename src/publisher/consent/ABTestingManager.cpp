/*
 * Draws the player's sample once, keeps it in the data manager, and answers from there in later
 * runs. GetPlayerSample starts the draw on its first call and caches the result in _sample for the
 * rest of the run.
 */
#include "publisher/consent/ABTestingManager.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "publisher/PvManager.h"
#include "publisher/store/PvDataManager.h"

#include <algorithm>

namespace Plenvo {

void ABTestingManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->abTestingManager = this;
}

void ABTestingManager::OnStart() {
    if (PvMANAGER->pvConfig.ABDebugLog)
        Engine::Log::Message("[AB Testing] : {}", GetPlayerSample());
}

// A forced sample counts in test builds alone and is not stored; the draw takes place regardless.
// A later SetSample changes the stored name but not the cached one.
const std::string& ABTestingManager::GetPlayerSample() {
    if (!_sample) {
        GenerateSample();
        const std::string& forced = PvMANAGER->pvConfig.ABForcedSample;
        _sample = PvMANAGER->IsTestBuild() && !forced.empty() ? ConvertSample(forced) : GetSample();
    }
    return *_sample;
}

// ConvertSample("") yields the bare prefix: under version 2 that is "2-", so "1-control" fails.
bool ABTestingManager::IsPlayerSampleContains(std::string_view a) {
    const std::string& sample = GetPlayerSample();
    return sample.starts_with(ConvertSample("")) && sample.find(a) != std::string::npos;
}

// "control" joins the configured names, so two samples make three candidates.
std::vector<std::string> ABTestingManager::GetABSamples() {
    const std::vector<std::string>& configured = PvMANAGER->pvConfig.ABSamples;
    if (configured.empty())
        return {};
    std::vector<std::string> names{ConvertSample("control")};
    for (const std::string& sample : configured)
        names.push_back(ConvertSample(sample));
    return names;
}

bool ABTestingManager::ABSamplesContain(const std::vector<std::string>& abSamples, std::string_view test) {
    return std::ranges::count(abSamples, test) > 0;
}

// Under version 1, " blue " becomes "1-blue", or "blue" with `allVersion`.
std::string ABTestingManager::ConvertSample(std::string_view sample, bool allVersion) {
    sample = Engine::Trimmed(sample);
    return allVersion ? std::string(sample) : fmt::format("{}-{}", PvMANAGER->pvConfig.ABVersion, sample);
}

// Without an experiment the empty name is what gets stored.
void ABTestingManager::GenerateSample() {
    if (IsSample())
        return;
    const std::vector<std::string> names = GetABSamples();
    SetSample(names.empty() ? "" : Engine::Random::Pick(names));
}

void ABTestingManager::SetSample(std::optional<std::string_view> sample) {
    if (sample)
        PvMANAGER->dataManager->SetPlayerSample(*sample);
    else
        PvMANAGER->dataManager->DeletePlayerSample();
}

std::string ABTestingManager::GetSample() { return PvMANAGER->dataManager->GetPlayerSample(); }
bool ABTestingManager::IsSample() { return PvMANAGER->dataManager->HasPlayerSample(); }

} // namespace Plenvo
