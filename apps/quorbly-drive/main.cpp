// Plays the game with no window: a command a line on standard input, an answer a line on standard output.
#include <iostream>

#include <CLI/CLI.hpp>

#include "host/driver/commands.h"
#include "host/driver/driver.h"
#include "platform/desktop/system/open_files.h"
#include "state/time/time_text.h"

namespace {

using namespace quorbly;

// Runs while CLI11 parses. A ValidationError is one of the parse errors that CLI11_PARSE catches,
// so a bad time ends the program with a message before any driver exists.
void readNow(DriverOptions& options, const std::string& text) {
    const std::optional<std::chrono::seconds> now = parseDateTime(text);
    if (!now) throw CLI::ValidationError("--now", "expected a time such as 2026-12-23T10:00:00");
    options.now = LocalTime{*now};
}

void readSize(DriverOptions& options, const std::string& text) {
    constexpr int kLargest = 8192;
    // Text that breaks off early leaves this at 0, so "720" fills the width alone and is refused.
    // "720x1280" passes, while "9000x100" fails because clamping to 8192 changes it.
    char times = 0;
    std::istringstream{text} >> options.size.x >> times >> options.size.y;
    if (times != 'x' || glm::clamp(options.size, 1, kLargest) != options.size) {
        throw CLI::ValidationError("--size", "expected a size such as 720x1280");
    }
}

void readRemote(DriverOptions& options, const std::string& text) {
    // Splits at the first equals sign, so the JSON may hold more of them: a="b=c" gives the key a
    // and the value "b=c".
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) throw CLI::ValidationError("--remote", "expected KEY=JSON");
    options.game.remote.emplace_back(text.substr(0, equals), text.substr(equals + 1));
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    CLI::App cli{"Plays Quorbly with no window. docs/driver.md lists the commands."};
    cli.add_option("--data-dir", options.game.dataFolder, "Where the player's progress is kept")->required();
    cli.add_option("--seed", options.game.seed, "Of the game's random numbers");
    cli.add_option("--now", "The local time at the start")->each([&](const std::string& text) {
        readNow(options, text);
    });
    cli.add_option("--size", "Of the screen, in pixels")->each([&](const std::string& text) {
        readSize(options, text);
    });
    // take_all keeps each repeat of the option, where a second use would otherwise be a parse
    // error.
    cli.add_option("--remote", "KEY=JSON fixes a remote setting")->take_all()->each([&](const std::string& text) {
        readRemote(options, text);
    });
    cli.add_option("--server", options.game.server, "The address of a quorbly-server; frames then keep to real time");
    cli.add_flag("--dev", options.game.developer, "Show the developer switch");
    CLI11_PARSE(cli, argc, argv);

    allowOpenFiles();
    Driver driver(options);
    // Ends with the input. std::endl flushes each answer, so a program on the other end of a pipe
    // can wait for it before it sends the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(driver, line) << std::endl;
    // Whatever quit() reports goes to standard error, and the exit status stays 0.
    if (const std::optional<std::string>& unsaved = driver.quit()) std::cerr << "quorbly-drive: " << *unsaved << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quorbly-drive: " << error.what() << '\n';
    return 1;
}
