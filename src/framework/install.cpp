/*
 * Registers the framework's component classes by name, then ties the payment of leftover prizes to
 * the header's start. installFramework fills the engine's registry and connects
 * PromisedPrize::payLeftovers to headerStarted, which HeaderManager emits from onStart.
 */
#include "framework/install.h"

#include "framework/dialogs/dialog_buttons.h"
#include "framework/feedback/save_warning.h"
#include "framework/feedback/toast.h"
#include "framework/header/header_manager.h"
#include "framework/scenes/scene_buttons.h"
#include "framework/scenes/screen_fader.h"
#include "framework/wallet/coin_fly.h"
#include "framework/wallet/currency_balance.h"
#include "framework/wallet/promised_prize.h"
#include "framework/widgets/decoration.h"
#include "framework/widgets/snap_scroll_rect.h"

namespace quorbly {

void installFramework(Context& ctx) {
    // Templates refer to a class by the string given here, so a changed string needs the same
    // change in them, odd spellings such as CurrencyBallance included.
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<Bobber>("Bobber");
    classes.add<ButtonCloseDialog>("ButtonCloseDialog");
    classes.add<ButtonGotoScene>("ButtonGotoScene");
    classes.add<ButtonOpenDialog>("ButtonOpenDialog");
    classes.add<ButtonPlay>("ButtonPlay");
    classes.add<ButtonSoundToggle>("ButtonSoundToggle");
    classes.add<ClickSound>("ClickSound");
    classes.add<CoinFly>("CoinFly");
    classes.add<CurrencyAnimation>("CurrencyAnimation");
    classes.add<CurrencyBallance>("CurrencyBallance");
    classes.add<Dialog>("Dialog");
    classes.add<GotoScene>("GotoScene");
    classes.add<HeaderManager>("HeaderManager");
    classes.add<MyButton>("MyButton");
    classes.add<PromisedPrize>("PromisedPrize");
    classes.add<SaveWarning>("SaveWarning");
    classes.add<ScreenFader>("ScreenFader");
    classes.add<SnapScrollRect>("SnapScrollRect");
    classes.add<Spinner>("Spinner");
    classes.add<TButton>("TButton");
    classes.add<Toast>("Toast");
    // By the time this event comes, HeaderManager has settled its own coins in flight. The handler
    // holds a reference to the context, which must outlive the connection.
    ctx.events.headerStarted.connect(ctx, [&ctx] { PromisedPrize::payLeftovers(ctx); });
}

}  // namespace quorbly
