/*
 * Works out the delay to the weekend reminder and picks the texts of reminders. For a quit, a text
 * is drawn from the whole list and filled with a matching fact; if that fails, a plain text takes
 * its place. A text with a brace left in it is not returned, so the player sees no raw
 * placeholder.
 */
#include "features/reminders/reminder_rules.h"

#include <algorithm>
#include <vector>

#include "features/challenge/season_rules.h"
#include "state/collections/chance.h"
#include "state/text/format_text.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr std::chrono::hours kLateWeekendReminder{20};
/// The texts before this one are about a word or about coins.
constexpr std::size_t kFirstGeneralText = 3;

bool isPlain(const std::string& text) {
    return !text.empty() && text.find_first_of("{}") == std::string::npos;
}

// The placeholder's exact form tells which fact a text wants: in quotes the word, with two
// decimals the coins, before a percent sign the percentage. The exchange hands the fact over and
// clears it for the caller. The result is empty if the fact is missing or the text has no such
// placeholder.
std::string filledIn(const std::string& text, UnfinishedPlay& play) {
    const auto has = [&](std::string_view placeholder) { return text.find(placeholder) != std::string::npos; };
    if (!play.unsolvedWord.empty() && has("\"{0}\"")) {
        return formatText(text, toUpper(std::exchange(play.unsolvedWord, {})));
    }
    if (play.unclaimedCoins > 0 && has("{0:0.00}")) return formatText(text, std::exchange(play.unclaimedCoins, 0));
    if (play.percentUnlocked > 0 && has("{0}%")) return formatText(text, std::exchange(play.percentUnlocked, 0));
    return {};
}

}  // namespace

double CUtils::GetWeekEndNotificationTime(LocalTime now) {
    namespace chrono = std::chrono;
    const chrono::local_days today = floor<chrono::days>(now);
    // Weekday subtraction gives 0 to 6 days, so this is today on a Friday and six days ahead on a
    // Saturday. From Wednesday 12:00 to Friday 18:00 it comes to 54 hours, or 3240 minutes.
    const chrono::local_days friday = today + (chrono::Friday - chrono::weekday{today});
    const LocalTime target = friday + (now < friday + kWeekendStart ? kWeekendStart : kLateWeekendReminder);
    return chrono::duration<double, chrono::minutes::period>{abs(target - now)}.count();
}

std::string drawPlainText(Random& random, std::span<const std::string> texts) {
    std::vector<std::string> plain;
    std::ranges::copy_if(texts, std::back_inserter(plain), isPlain);
    return CUtils::GetRandom(random, plain);
}

std::string drawQuitText(Random& random, std::span<const std::string> texts, UnfinishedPlay& play) {
    if (std::string text = filledIn(CUtils::GetRandom(random, texts), play); isPlain(text)) return text;
    // A drawn text without a placeholder also ends up here, because filledIn returns nothing for
    // it. Of eight texts the last five remain; a list of three or fewer is used whole, as there is
    // nothing to cut to.
    return drawPlainText(random, texts.size() > kFirstGeneralText ? texts.subspan(kFirstGeneralText) : texts);
}

}  // namespace quorbly
