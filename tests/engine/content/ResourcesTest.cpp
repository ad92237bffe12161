/*
 * Checks that content files which are nested too deeply, or are not regular files at all, fail
 * with a message naming the file. The odd files are written into the first content folder, the
 * engine is restarted, and each is loaded through the resource type that its extension belongs to.
 */
#include "engine/content/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Document.h"
#include "engine/model/ModelFile.h"
#include "engine/render/assets/Texture.h"
#include "support/EngineTest.h"

#include <sys/stat.h>

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

struct ContentFiles : EngineTest {};

TEST_F(ContentFiles, OddFileIsAnErrorThatNamesIt) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    WriteContent("Deep.data.json", R"({"rows": )" + deep + "}");
    WriteContent("Deep.gltf", R"({"asset": {"version": "2.0"}, "extras": )" + deep + "}");
    const fs::path folder = m_Options.contentFolders.front();
    // Opening a pipe for reading normally blocks until someone writes to it, so a loader that
    // opened one without checking its kind would hang the test.
    for (const char* pipe : {"Pipe.data.json", "Pipe.png", "Pipe.ogg", "Pipe.glb"})
        mkfifo((folder / pipe).c_str(), 0644);
    Restart();
    for (const auto& [file, load] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"Deep.data.json", [] { Resources::Load<Document>("Deep"); }},
             {"Deep.gltf", [] { Resources::Load<ModelFile>("Deep"); }}})
        EXPECT_THAT(FailureOf(load),
                    AllOf(HasSubstr(std::string(file) + ": "), HasSubstr("nested more than 64 levels")));
    // A clip loads without reading its sound, so the audio case also asks for its length to bring
    // out the failure.
    const std::pair<const char*, std::function<void()>> pipes[] = {
        {"Pipe.data.json", [] { Resources::Load<Document>("Pipe"); }},
        {"Pipe.png", [] { Resources::Load<Texture>("Pipe"); }},
        {"Pipe.ogg", [] { Resources::Load<AudioClip>("Pipe")->Length(); }},
        {"Pipe.glb", [] { Resources::Load<ModelFile>("Pipe"); }},
    };
    for (const auto& [pipe, load] : pipes)
        EXPECT_THAT(FailureOf(load), AllOf(HasSubstr((folder / pipe).string() + ": "), HasSubstr("named pipe")));
}

} // namespace
