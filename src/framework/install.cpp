#include "framework/install.h"

#include "framework/dialogs/dialog_buttons.h"
#include "framework/feedback/toast.h"
#include "framework/header/header_manager.h"
#include "framework/scenes/screen_fader.h"
#include "framework/wallet/currency_balance.h"
#include "framework/widgets/decoration.h"

namespace quorbly {

void installFramework(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<Bobber>("Bobber");
    classes.add<ButtonCloseDialog>("ButtonCloseDialog");
    classes.add<ButtonOpenDialog>("ButtonOpenDialog");
    classes.add<ButtonSoundToggle>("ButtonSoundToggle");
    classes.add<ClickSound>("ClickSound");
    classes.add<CurrencyAnimation>("CurrencyAnimation");
    classes.add<CurrencyBallance>("CurrencyBallance");
    classes.add<Dialog>("Dialog");
    classes.add<HeaderManager>("HeaderManager");
    classes.add<MyButton>("MyButton");
    classes.add<ScreenFader>("ScreenFader");
    classes.add<Spinner>("Spinner");
    classes.add<TButton>("TButton");
    classes.add<Toast>("Toast");
}

}  // namespace quorbly
