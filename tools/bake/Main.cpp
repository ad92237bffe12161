/*
 * Command line of the baker: without a subcommand it bakes the whole art folder, with "preview" it
 * draws one subject into a PNG file. Parsing fills the options and the preview request in place,
 * and main then takes one of the two paths. Failures of either path end as a message on stderr and
 * a failing exit code.
 */
#include "bake/Families.h"
#include "bake/driver/Baker.h"
#include "bake/driver/Cache.h"
#include "bake/driver/Files.h"
#include "bake/preview/Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace {

int BakeFolder(const std::filesystem::path& art, Bake::BakeOptions options) {
    options.progress = [](const std::string& name) {
        fmt::print("  baking {}\n", name);
        // Without the flush, names would sit in the buffer when the output goes to a pipe.
        std::fflush(stdout);
    };
    const Bake::BakeReport report = Bake::BakeAll(Bake::CollectJobs(art), options);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    fmt::print("Art: {} baked, {} from the cache, {} up to date, {} files removed, {} errors\n", report.baked,
               report.fromCache, report.upToDate, report.removed, report.errors.size());
    // Errors in the report do not throw, so the exit code is what tells a calling script that
    // something failed.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

CLI::App& AddPreviewCommand(CLI::App& app, Bake::PreviewRequest& request, std::filesystem::path& picture) {
    // Fallthrough lets options of the main command, such as --art, also stand after "preview".
    CLI::App& command = *app.add_subcommand("preview", "Draws what a recipe makes")->fallthrough();
    command.add_option("subject", request.subject, "A recipe file, or the path of a model, texture or map")->required();
    command.add_option("picture", picture, "The PNG file to write")->required();
    command.add_option("--clip", request.clips, "Clips to show as strips, or \"all\"")->delimiter(',');
    // Takes exactly two numbers, written as "30,20".
    command.add_option("--from", request.from, "The camera's YAW,PITCH")->delimiter(',')->expected(2);
    command.add_option("--at", request.at, "X,Z of a place on a map; may be repeated")->delimiter(',');
    return command;
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::filesystem::path art = "art";
        Bake::BakeOptions options{"build/baked", Bake::Cache::DefaultFolder(), std::thread::hardware_concurrency()};

        CLI::App app("Turns the recipes of art/ into models, maps, textures and sounds.");
        app.add_option("--art", art, "The folder of recipes")->check(CLI::ExistingDirectory)->capture_default_str();
        app.add_option("--out", options.out, "The folder to bring up to date")->capture_default_str();
        app.add_option("--cache", options.cache, "Where checkouts share what they baked; \"\" for nowhere");
        app.add_option("-j,--jobs", options.threads, "How many things to bake at once");
        Bake::PreviewRequest request;
        // The parser keeps references to these variables and writes to them during the parse, so
        // they must outlive it.
        std::filesystem::path picture;
        const CLI::App& preview = AddPreviewCommand(app, request, picture);
        // Returns from main by itself on a bad argument or on --help, so nothing below runs then.
        CLI11_PARSE(app, argc, argv);

        if (!preview.parsed())
            return BakeFolder(art, options);
        request.art = art;
        // The picture is drawn and encoded before WriteFile is called, so a recipe that fails to
        // draw leaves an existing file as it was.
        Bake::WriteFile(picture, Bake::Preview(request).ToPng());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
