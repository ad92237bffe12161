#include "engine/runtime/FailureReport.h"

#include "engine/base/Failure.h"
#include "engine/content/Resources.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"

#include <algorithm>

namespace Engine {
namespace {

std::string ChosenLanguage(const RuntimeOptions& options) {
    std::string language = options.language;
    if (language.empty() && !options.dataDirectory.empty())
        language = Preferences::PeekString(options.dataDirectory, Localization::LanguageKey).value_or("");
    if (std::ranges::count(Localization::Languages(), language) == 0)
        return std::string(Localization::DefaultLanguage);
    return language;
}

/// The failure's text in the chosen language. The texts are read for it alone when the run that failed has gone; what
/// cannot be read leaves the English text.
std::string Told(const Failure& failure, const RuntimeOptions& options) {
    if (failure.Term().empty())
        return failure.what();
    try {
        std::optional<Resources> resources;
        if (!Resources::Exists())
            resources.emplace(options.contentFolders);
        std::optional<Localization> texts;
        if (!Localization::Exists())
            texts.emplace(ChosenLanguage(options));
        if (const std::string* text = Localization::Find(failure.Term()))
            return Failure::Filled(*text, failure.GetParameters());
    } catch (const std::exception&) {
    }
    return failure.what();
}

} // namespace

std::string ReportFailure(const std::exception& failure, const RuntimeOptions& options) {
    const auto* told = dynamic_cast<const Failure*>(&failure);
    const std::string text = told ? Told(*told, options) : failure.what();
    // Held while the log is written, so that no copy of the game that starts meanwhile writes it too.
    const std::optional<FileDescriptor> lock =
        options.dataDirectory.empty() ? std::nullopt : DataDirectory::TakeFree(options.dataDirectory);
    std::optional<Log::File> log;
    if (lock)
        log.emplace(options.dataDirectory / DataDirectory::LogName, Log::File::DefaultLimit,
                    Log::File::Opening::Continuing);
    Log::Error("{}", text);
    return text;
}

} // namespace Engine
