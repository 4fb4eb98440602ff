// The game.
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "host/desktop_game.h"
#include "host/reminders.h"
#include "platform/desktop/system/folders.h"
#include "platform/desktop/system/open_files.h"
#include "platform/desktop/video/message_window.h"
#include "platform/services/device/device.h"

int main(int argc, char** argv) try {
    using namespace quorbly;
    // The defaults stand before the parse, which overwrites just the fields whose options are
    // given. The seed is drawn anew at each start and has no option here.
    GameOptions options{.dataFolder = defaultDataFolder(),
                        .settingsOverrides = configFolder() / "settings.json",
                        .seed = std::random_device{}()};
    bool verbose = false;
    bool remind = false;

    CLI::App cli{"Quorbly: swipe letters, find words."};
    cli.set_version_flag("--version", "Quorbly " + Device::appVersion());
    cli.add_option("--data-dir", options.dataFolder, "Where the player's progress is kept")->capture_default_str();
    cli.add_option("--server", options.server, "The address of a quorbly-server; without one, the backend is built in");
    cli.add_flag("--verbose", verbose, "Keep the log on");
    cli.add_flag("--dev", options.developer, "Show the developer switch");
    cli.add_flag("--remind", remind, "Show the reminders that are due, and exit without starting the game");
    CLI11_PARSE(cli, argc, argv);

    // Returns before the inner try, so a failure to show reminders goes to standard error alone
    // and opens no message window.
    if (remind) {
        showDueReminders(options.dataFolder);
        return 0;
    }
    try {
        allowOpenFiles();
        playOnDesktop(options, verbose);
    } catch (const std::exception& error) {
        // Started from the desktop, the game has no standard error that anyone reads.
        std::cerr << "quorbly: " << error.what() << '\n';
        // Comes after the line on standard error, so the reason is already written if the window
        // fails too. An exception thrown here passes on to the handler of main itself.
        showMessageWindow("Quorbly cannot go on", error.what());
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quorbly: " << error.what() << '\n';
    return 1;
}
