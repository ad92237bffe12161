/// Assigns the player to one sample of the configured experiment, at random and for good.
#pragma once

#include "publisher/BaseManager.h"

#include <optional>

namespace Plenvo {

class ABTestingManager : public BaseManager {
public:
    /// A name such as "1-control"; empty when there was no experiment at the time of the draw.
    const std::string& GetPlayerSample();
    bool IsPlayerSample(std::string_view a) { return GetPlayerSample() == ConvertSample(a); }
    /// False for a sample that was drawn under another version of the experiment.
    bool IsPlayerSampleContains(std::string_view a);

    /// The names of "control" and of the configured samples; none without an experiment.
    static std::vector<std::string> GetABSamples();
    static float GetABPercent() { return 1.0f / static_cast<float>(GetABSamples().size()); }
    static bool ABSamplesContain(const std::vector<std::string>& abSamples, std::string_view test);
    /// The name of a configured sample: with the experiment's version before it, unless `allVersion`.
    static std::string ConvertSample(std::string_view sample, bool allVersion = false);

    /// Draws a sample, unless one is stored.
    static void GenerateSample();
    /// None deletes the stored one.
    static void SetSample(std::optional<std::string_view> sample);
    static std::string GetSample();
    static bool IsSample();

    void OnCreate() override;
    void OnStart() override;

private:
    std::optional<std::string> _sample;
};

} // namespace Plenvo
