/*
 * Gives the race screens their shared look: the player's name and picture, the theme and the coin
 * animation. The race theme replaces only CurrentSavedTheme, while LastActiveTheme keeps the
 * player's choice for restoring.
 */
#include "online/screens/match_look.h"

#include "features/themes/theme_manager.h"
#include "framework/feedback/sound.h"
#include "online/account/user.h"
#include "online/match/match_session.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {
namespace {

constexpr float kCoinFlightSeconds = 0.8F;
constexpr float kCoinVolume = 0.1F;

void drawIn(Context& ctx, const std::string& theme) {
    ctx.prefs.CurrentSavedTheme.set(theme);
    ctx.engine.instance<ThemeManager>().UpdateTranslations();
}

}  // namespace

void showOwnSide(Context& ctx, Image& picture, Text& name) {
    showOwnName(ctx, name);
    if (Sprite profile = loadProfilePicture(ctx)) picture.setSprite(std::move(profile));
}

void showOwnName(Context& ctx, Text& name) {
    const auto* session = ctx.engine.find<MatchSession>();
    // The session's name wins because the server may have named a guest whose account has none.
    const std::string own = session ? session->GetUserName() : accountName(ctx);
    name.setText(own.empty() ? "Guest" : own);
}

void applyMatchTheme(Context& ctx) {
    drawIn(ctx, Const::MultiPlayerTheme);
}

void restorePlayersTheme(Context& ctx) {
    // Equal themes mean there is nothing to undo, so the redraw is skipped.
    if (ctx.prefs.LastActiveTheme() != ctx.prefs.CurrentSavedTheme()) drawIn(ctx, ctx.prefs.LastActiveTheme());
}

void flyCoin(Context& ctx, Node& layer, const Node& from, const Node& to) {
    Node& coin = layer.instantiate("Match/FlyingCoin");
    coin.setWorldPosition(from.worldPosition());
    // Both captures are references, so the context and the coin must outlive the flight.
    tween::moveWorld(coin, to.worldPosition(), kCoinFlightSeconds).onComplete([&ctx, &coin] {
        ctx.engine.instance<Sound>().Play(Sound::Others::CoinCollection, kCoinVolume);
        coin.destroy();
    });
}

}  // namespace quorbly
