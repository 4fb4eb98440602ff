/*
 * Builds a mailto link whose body leaves blank lines for the player's message, then lists the
 * details that support needs, separated by dashed rules.
 */
#include "shell/dialogs/support_mail.h"

#include <fmt/format.h>

#include "platform/services/hosted/hosted_services.h"

namespace quorbly {

std::string supportMailUrl(std::string_view address, const SupportReport& report) {
    constexpr int kBlankLines = 6;
    constexpr int kRuleLength = 56;
    const std::string rule = fmt::format("{:-<{}}\n", "", kRuleLength);
    // Padding with newlines to a width of 6 makes the blank lines, just as padding with dashes to
    // 56 makes the rule.
    std::string body = fmt::format("{:\n<{}}{}", "", kBlankLines, rule);
    if (!report.playerId.empty()) body += "Player ID : " + report.playerId;
    body += "Platform :- Android";
    body += fmt::format("\n{}Active Category : {} Level : {} Word : {}", rule, report.active.category,
                        report.active.level, report.active.puzzle);
    body += fmt::format("\n{}Daily Puzzle Index : {}", rule, report.dailyPuzzleIndex);
    body += fmt::format("\n{}Multiplayer Puzzle Index : {}", rule, report.multiplayerPuzzleIndex);
    // Subject and body go through `asPathElement` because raw spaces and newlines may not stand in
    // a URL; the address is inserted as given.
    return fmt::format("mailto:{}?subject={}&body={}", address, asPathElement("Quorbly " + report.versionText),
                       asPathElement(body));
}

}  // namespace quorbly
