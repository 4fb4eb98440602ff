/*
 * Fills one leaderboard row from a ranked score: the texts at once, a medal for the first ranks,
 * highlighting for the player's own row, and a profile picture when its download ends.
 */
#include "online/leaderboard/lb_item.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "platform/services/transport/http.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

/// Another player wrote the id, and it becomes part of an address.
bool isSocialId(const std::string& id) {
    // The parameter is unsigned because std::isalnum is undefined for the negative values that a
    // plain char can hold. Characters such as '/' and '?' are refused, since they would change the
    // shape of the address.
    return !id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

}  // namespace

void LB_Item::show(const RankedScore& score, bool isOwn) {
    const UserScore& entry = score.entry;
    bind<Text>("rank").setText(fmt::format("#{}", score.rank));
    // Shows the first word only: " Ann Lee " becomes "Ann".
    bind<Text>("name").setText(split(trim(entry.Username), " ").front());
    bind<Text>("level").setText("level : " + (entry.Level.empty() ? "0" : entry.Level));
    bind<Text>("points").setNumber(entry.Score);

    // Ranks count from 1 and medals_ from 0, so rank 2 takes medals_[1]; a rank below 1 or above 3
    // gets no medal.
    if (score.rank >= 1 && score.rank <= std::ssize(medals_)) {
        auto& medal = bind<Image>("rankPicture");
        medal.setSprite(medals_[score.rank - 1]);
        medal.setActive(true);
    }
    if (isOwn) {
        bind("background").setActive(true);
        for (Text* text : node().all<Text>()) text->setColor(kWhite);
    }
    if (isSocialId(entry.FbId)) downloadPicture(entry.FbId);
}

void LB_Item::downloadPicture(const std::string& socialId) {
    const auto onAnswer = [this, socialId](const HttpResponse& answer) {
        if (!answer.ok()) return log.debug("[leaderboard] A picture could not be fetched: {}", answer.error);
        bind<Image>("profilePicture").setSprite(makeSprite(socialId, answer.body));
    };
    ctx.services.http.get(ctx.settings.socialPictureServer + formatText("/{0}/picture?type={1}", socialId, "square"),
                          {*this, onAnswer});
}

}  // namespace quorbly
