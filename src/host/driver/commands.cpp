/*
 * Runs one line of text as a command against the driver and answers with one line of JSON.
 * `runCommand` takes the first word, looks it up in `kCommands` and hands the remaining
 * `Arguments` to the handler, which reads them from left to right and adds its results to the
 * answer. Handlers report bad input by throwing, and `runCommand` turns the exception into an
 * answer with `ok` false.
 */
#include "host/driver/commands.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "host/driver/driver.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

using Json = nlohmann::ordered_json;

// One week, in seconds.
constexpr double kLongestWait = 7 * 24 * 3600;
// In seconds. As microseconds this is 1e15, which a 64-bit count holds with ease.
constexpr double kLongestClockJump = 1e9;
constexpr double kFarthestPoint = 1e5;

/// What follows a command's name, read from left to right.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(trim(text)) {}

    [[nodiscard]] bool empty() const { return rest_.empty(); }

    // Takes the next word off the front: "tap btnClaim 1" yields "tap" and leaves "btnClaim 1".
    // For the last word the search finds no blank, and the size of the text stands in as its end.
    std::string word() {
        if (empty()) throw DriverError("an argument is missing");
        const std::size_t end = std::min(rest_.find_first_of(" \t"), rest_.size());
        std::string first = rest_.substr(0, end);
        rest_ = trim(rest_.substr(end));
        return first;
    }

    double number(double lowest, double highest) {
        const std::optional<double> value = parseDouble(word());
        // Written as a negated range check so that NaN, which fails every comparison, is refused
        // too.
        if (!value || !(*value >= lowest && *value <= highest)) {
            throw DriverError(fmt::format("expected a number from {} to {}", lowest, highest));
        }
        return *value;
    }

    /// An optional place in a list.
    int index() { return empty() ? 0 : static_cast<int>(number(0, std::numeric_limits<int>::max())); }

    // Braces guarantee evaluation from left to right, so x is read before y. The arguments of an
    // ordinary function call would have no such order.
    Vec2 point() { return Vec2{number(-kFarthestPoint, kFarthestPoint), number(-kFarthestPoint, kFarthestPoint)}; }

    // Takes everything left, blanks included, for arguments such as file names, typed text and
    // JSON.
    std::string rest() {
        if (empty()) throw DriverError("an argument is missing");
        return std::exchange(rest_, {});
    }

private:
    std::string rest_;
};

// A default `Json` is null, which tells "nothing there" apart from a text.
Json orNull(const std::string& text) {
    return text.empty() ? Json{} : Json(text);
}

// Becomes an array, such as [0,3,2] for category 0, level 3, puzzle 2.
Json toJson(Position position) {
    return {position.category, position.level, position.puzzle};
}

Json toJson(const std::optional<Driver::Puzzle>& puzzle) {
    if (!puzzle) return {};
    return {{"letters", puzzle->letters},
            {"answers", puzzle->answers},
            {"found", puzzle->found},
            {"extras", puzzle->extras},
            {"ready", puzzle->ready}};
}

// The first visible text that is neither an icon nor empty, without its markup. A button that has
// none gets an empty label.
std::string labelOf(Button& button) {
    for (const Text* text : button.all<Text>()) {
        if (text->activeInHierarchy() && !text->isIcon() && !text->text().empty()) return stripMarkup(text->text());
    }
    return "";
}

/// A second press is dropped, so the gesture would happen wherever the first one did.
void requireReleased(Driver& driver) {
    if (driver.engine().input().held()) throw DriverError("the pointer is still down");
}

void state(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    answer["running"] = driver.running();
    answer["scene"] = orNull(driver.scene());
    answer["dialog"] = orNull(driver.dialog());
    answer["sheet"] = orNull(driver.sheet());
    answer["coins"] = driver.coins();
    answer["active"] = toJson(driver.context().prefs.active());
    answer["unlocked"] = toJson(driver.context().prefs.unlocked());
    answer["puzzle"] = toJson(driver.puzzle());
    // Set explicitly so that a screen without buttons answers [] and not null.
    answer["buttons"] = Json::array();
    for (const Driver::Target& target : driver.buttons()) {
        answer["buttons"].push_back({{"id", target.button->id()}, {"label", labelOf(*target.button)}});
    }
    answer["texts"] = driver.texts();
}

// An unknown key answers null and is no error. A known one keeps its type, since the visit builds
// the JSON from whichever alternative is stored.
void get(Driver& driver, Arguments& arguments, Json& answer) {
    const std::optional<PrefValue> value = driver.context().prefs.rawValue(arguments.word());
    answer["value"] = value ? std::visit([](const auto& each) { return Json(each); }, *value) : Json{};
}

// The JSON type decides the stored type: 3 becomes an int, while 3.0 and 3000000000 become
// doubles. Null, arrays, objects and text that failed to parse all end in the error.
PrefValue toPrefValue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) throw DriverError("expected a JSON boolean, number or string");
    // Compared as a double, so an integer too large for int is detected before it is converted.
    const bool fitsInt = value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
    return fitsInt ? PrefValue{value.get<int>()} : PrefValue{value.get<double>()};
}

void set(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string key = arguments.word();
    // With exceptions switched off, malformed JSON comes back as a discarded value, which
    // `toPrefValue` refuses. A string needs its quotes, and may contain blanks.
    driver.context().prefs.setRawValue(key, toPrefValue(Json::parse(arguments.rest(), nullptr, false)));
    driver.context().prefs.plain().commit();
}

void tap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string id = arguments.word();
    requireReleased(driver);
    driver.tap(id, arguments.index());
}

void where(Driver& driver, Arguments& arguments, Json& answer) {
    const std::string id = arguments.word();
    int index = arguments.index();
    for (const PlacedNode& placed : driver.engine().stage().drawOrder()) {
        // The index counts down only on nodes with the right id, because the first test
        // short-circuits. With index 1, the first match lowers it to 0 and is skipped, and the
        // second is answered.
        if (placed.node->id() != id || index-- != 0) continue;
        answer["x"] = std::lround(placed.node->worldPosition().x);
        answer["y"] = std::lround(placed.node->worldPosition().y);
        return;
    }
    throw DriverError(fmt::format("no node '{}' is on screen", id));
}

void online(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string word = arguments.word();
    // Checked first, so that a misspelt word does not count as "off".
    if (word != "on" && word != "off") throw DriverError("expected on or off");
    driver.setOnline(word == "on");
}

void clock(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // A negative number turns the clock back. Fractions are kept to the microsecond: 1.5 becomes
    // 1500000.
    const std::chrono::duration<double> jump{arguments.number(-kLongestClockJump, kLongestClockJump)};
    driver.clock().advance(std::chrono::round<std::chrono::microseconds>(jump));
}

void push(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string key = arguments.word();
    if (!driver.connection().sendPush(key, arguments.rest())) throw DriverError("only a server's operator can push");
}

void open(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::optional<DialogType> kind = dialogTypeFromName(arguments.word());
    if (!kind) throw DriverError("no such kind of dialog");
    driver.open(*kind);
}

// A plain function pointer is enough because the handlers capture nothing, and it lets the table
// be a compile-time constant.
struct Command {
    std::string_view name;
    void (*run)(Driver&, Arguments&, Json&);
};

constexpr auto kCommands = std::to_array<Command>({
    {"wait", [](Driver& driver, Arguments& arguments, Json&) { driver.wait(arguments.number(0, kLongestWait)); }},
    {"tap", tap},
    {"swipe",
     [](Driver& driver, Arguments& arguments, Json&) {
         requireReleased(driver);
         driver.swipe(arguments.word());
     }},
    {"press", [](Driver& driver, Arguments& arguments, Json&) { driver.press(arguments.point()); }},
    {"move", [](Driver& driver, Arguments& arguments, Json&) { driver.move(arguments.point()); }},
    {"release", [](Driver& driver, Arguments&, Json&) { driver.release(); }},
    {"type", [](Driver& driver, Arguments& arguments, Json&) { driver.type(arguments.rest()); }},
    {"back", [](Driver& driver, Arguments&, Json&) { driver.back(); }},
    {"pause", [](Driver& driver, Arguments&, Json&) { driver.setPaused(true); }},
    {"resume", [](Driver& driver, Arguments&, Json&) { driver.setPaused(false); }},
    {"quit",
     [](Driver& driver, Arguments&, Json& answer) {
         // The field is present only if something could not be saved.
         if (const std::optional<std::string>& unsaved = driver.quit()) answer["unsaved"] = *unsaved;
     }},
    {"where", where},
    {"online", online},
    {"clock", clock},
    {"get", get},
    {"set", set},
    {"push", push},
    {"open", open},
    {"shot", [](Driver& driver, Arguments& arguments, Json&) { driver.shot(arguments.rest()); }},
    {"state", state},
});

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        // A blank line gives an empty name, which matches no command and is answered as unknown.
        const std::string name = arguments.empty() ? "" : arguments.word();
        const auto* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == kCommands.end()) throw DriverError(fmt::format("unknown command '{}'", name));
        command->run(driver, arguments, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields that a handler filled in before it failed are not
        // sent.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced because the default
    // handler would throw, and this call is outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quorbly
