#include "bake/Families.h"
#include "bake/driver/Baker.h"
#include "bake/driver/Cache.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace {

int BakeFolder(const std::filesystem::path& art, Bake::BakeOptions options) {
    options.progress = [](const std::string& name) {
        fmt::print("  baking {}\n", name);
        std::fflush(stdout);
    };
    const Bake::BakeReport report = Bake::BakeAll(Bake::CollectJobs(art), options);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    fmt::print("Art: {} baked, {} from the cache, {} up to date, {} files removed, {} errors\n", report.baked,
               report.fromCache, report.upToDate, report.removed, report.errors.size());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path art = "art";
    Bake::BakeOptions options{"build/baked", Bake::Cache::DefaultFolder(), std::thread::hardware_concurrency()};

    CLI::App app("Turns the recipes of art/ into models, maps, textures and sounds.");
    app.add_option("--art", art, "The folder of recipes")->check(CLI::ExistingDirectory)->capture_default_str();
    app.add_option("--out", options.out, "The folder to bring up to date")->capture_default_str();
    app.add_option("--cache", options.cache, "Where checkouts share what they baked; \"\" for nowhere");
    app.add_option("-j,--jobs", options.threads, "How many things to bake at once");
    CLI11_PARSE(app, argc, argv);

    try {
        return BakeFolder(art, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
