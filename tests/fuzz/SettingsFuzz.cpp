/// A settings file given with --settings, laid over the shipped settings key by key.

#include "FuzzInput.h"

#include "engine/base/Failure.h"
#include "engine/content/Resources.h"
#include "engine/runtime/ShippedContent.h"
#include "engine/storage/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Engine::Resources content(Engine::ShippedContent());
    try {
        const Engine::Settings settings(Fuzz::AsFile(Fuzz::Text(data, size), "settings.json"));
        Engine::Settings::Get<int>("net.tcpPort");
    } catch (const Engine::Failure&) {
        // A file that does not fit is reported, as it should be.
    }
    return 0;
}
