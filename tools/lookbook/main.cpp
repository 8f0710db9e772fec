/*
 * Turns the command line into one of two jobs: a single sheet through the subcommand, or all
 * sheets into a folder. Both jobs run from callbacks inside the parse, so the handlers round it
 * also catch what the drawing throws. The exit code is 0 for success or help, 2 for a wrong
 * command line and 1 for a failed job.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "lookbook/DollCommand.h"
#include "lookbook/Sheets.h"
#include "platform/Files.h"

namespace {

// The options and the callback refer to `doll`, so it must live until parsing is over. Its initial
// values serve as the defaults.
void AddDollCommand(CLI::App& app, Lookbook::DollCommand& doll) {
    CLI::App& command = *app.add_subcommand("doll", "One outfit from several sides, or through one motion");
    command.add_option("--rig", doll.rig, "The skeleton's .glb file")->required();
    command.add_option("--part", doll.parts, "The .glb files of what she wears");
    command.add_option("--skin", doll.skin, "Skin colour, #RRGGBB");
    command.add_option("--background", doll.background, "#RRGGBB, or clear");
    command.add_option("--clip", doll.clip, "FILE.glb or FILE.glb:NAME");
    command.add_option("--time", doll.time, "Seconds into the clip")->check(CLI::Range(0.f, 600.f));
    command.add_option("--frames", doll.frames, "This many moments, spread over the clip")->check(CLI::Range(1, 32));
    command.add_flag("--blink", doll.blink, "Eyes closed");
    command
        .add_option("--views", doll.views,
                    "front, quarter, side, left, back, back-quarter, face, face-quarter, face-side, face-back, top, "
                    "torso, hips, hands, feet")
        ->delimiter(',');
    command.add_option("--size", doll.size, "Of each picture, WIDTHxHEIGHT");
    command.add_option("-o,--output", doll.output, "The PNG file to write");
    command.callback([&doll] { doll.Run(); });
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only running out of memory escapes, and that may end a tool.
int main(int argc, char** argv) {
    CLI::App app("Draws the dolls with the game's renderer, for looking at content.");
    Lookbook::DollCommand doll;
    std::string folder, only;
    try {
        AddDollCommand(app, doll);
        app.add_option("DIR", folder, "Where to write the sheets of all dolls, items and motions");
        app.add_option("--only", only, "Write only the sheets whose names contain this");
        app.callback([&] {
            // This callback runs after a subcommand too, so it must step aside for one.
            if (!app.get_subcommands().empty()) return;
            // Checked by hand, since marking DIR as required would demand it of the subcommand as
            // well.
            if (folder.empty()) throw CLI::RequiredError("DIR");
            Lookbook::WriteSheets(Platform::Files::ProgramFolder(), folder, only);
        });
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a parse error whose exit code is 0. This handler must
        // stand first, because the type also derives from `std::exception`.
        return app.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
