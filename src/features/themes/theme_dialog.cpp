/*
 * Shows a card for each known theme, with those the player may use open and the others locked, and
 * sells all of them at once. The cards are made once in onCreate, while locks and prices wait
 * until the store is parsed: Show fills them in directly or leaves the loading note up until
 * onStoreParse arrives. A purchase comes back through onAllThemePurchased, which only has to
 * refresh the locks.
 */
#include "features/themes/theme_dialog.h"

#include "features/themes/theme_choice.h"
#include "monetization/store/purchaser.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

/// The unlock value of the theme that new players start in, which is therefore always open.
constexpr int kAlwaysOpen = 4;
constexpr float kParsingNoteDelay = 0.5F;

}  // namespace

void ThemeButton::OnButtonClick() {
    MyButton::OnButtonClick();
    // Both keys are written before ApplyTheme, which draws the saved theme. Otherwise
    // LastActiveTheme could still name the theme from before this choice.
    prefs.CurrentSavedTheme.set(Theme);
    prefs.LastActiveTheme.set(Theme);
    prefs.Theme_Apply_Count.add(1);
    CUtils::ApplyTheme(ctx);
}

void ThemeDialog::onCreate() {
    for (const ThemeUnlock& entry : consts.Themes) addCard(entry);
    // Counts the cards and not the table entries, since addCard skips unknown themes: ten entries
    // with one unknown make nine pages.
    pages_.InitPoints(static_cast<int>(cards_.size()));
    onClick("PreviousPage", [this] { pages_.PreviousPage(); });
    onClick("NextPage", [this] { pages_.NextPage(); });
    onClick("btntheme", &ThemeDialog::btnBuyAllTheme);
    listenWhileEnabled(prefs.onStoreParse, &ThemeDialog::UnlockTheme);
    listenWhileEnabled(prefs.onAllThemePurchased, &ThemeDialog::UnLockAllTheme);
}

void ThemeDialog::addCard(const ThemeUnlock& entry) {
    const std::optional<std::string_view> title = themeTitle(entry.name);
    // Leaves before anything is made, so an unknown theme gets neither a card nor a dot.
    if (!title) return log.error("[Exception] Theme {} does not exist", entry.name);

    Node& card = bind<ScrollView>("pages").content().instantiate("Themes/ThemeCard");
    card.get<Image>("preview").setSprite(themePreview(ctx, entry.name));
    card.get<Text>("txtName").setText(*title);
    card.get("inUse").setActive(entry.name == prefs.CurrentSavedTheme());
    card.get<ThemeButton>("applyButton").Theme = entry.name;
    Text& unlockText = card.get<Text>("unlockText");
    // The card's own text serves as the template for the category name. Its placeholder is gone
    // afterwards, so this works once for each new card.
    unlockText.setText(
        formatText(unlockText.text(), instance<GameSkeleton_Deserialize>().Get_Category_Name(entry.category)));
    cards_.push_back({entry.category, card});
    // One dot for each card, added in the same order, so that the dots and the pages keep the same
    // index.
    pages_.indicators.emplace_back(bind("indicators").instantiate("Themes/PageDot").get("on"));
}

void ThemeDialog::Show() {
    Dialog::Show();
    if (isStoreParsed(ctx)) return UnlockTheme();
    showContent(false);
    // This only writes a note to the log; the content appears through the onStoreParse listener.
    after(kParsingNoteDelay, [this] {
        if (find<Purchaser>()) log.debug("IAP Store Parsing..");
    });
}

void ThemeDialog::showContent(bool loaded) {
    bind("ContentPanel").setActive(loaded);
    bind("Loading").setActive(!loaded);
}

void ThemeDialog::UnlockTheme() {
    prefs.showThemeAvailableDialog.set(true);
    showContent(true);
    pages_.SetPage(0);
    SetPrice();
    showLocks();
}

void ThemeDialog::showLocks() {
    const bool purchased = prefs.isAllThemePurchased();
    bool isAllThemeUnlocked = true;
    for (const Card& card : cards_) {
        // A theme opens by purchase, by progress, or because it is the starting one. With 2
        // categories unlocked and nothing bought, categories 1, 2 and 4 are open and 3 is locked.
        const bool open = purchased || prefs.Unlocked_Category() >= card.category || card.category == kAlwaysOpen;
        card.node->get("applyButton").setActive(open);
        card.node->get("LockImage").setActive(!open);
        card.node->get("unlockText").setActive(!open);
        isAllThemeUnlocked = isAllThemeUnlocked && open;
    }
    // The offer stays as long as at least one card is locked, and goes when there is nothing left
    // to sell.
    bind("offer").setActive(!isAllThemeUnlocked);
}

void ThemeDialog::SetPrice() {
    const auto* store = find<Purchaser>();
    // Gives nothing without a store or without a price for the id, and the fixed dollar texts
    // below then stand in.
    const auto priceOf = [store](const char* id) { return store ? store->localizedPriceString(id) : std::nullopt; };
    // The template draws the second line through the first.
    const std::optional<std::string> oldPrice = priceOf(Const::OldThemesPriceIAPID);
    bind<Text>("oldtext").setText(oldPrice ? *oldPrice + "\n____" : "$5.99\n_____");
    bind<Text>("newPrice").setText(priceOf(Const::ThemesIAP).value_or("$3.99"));
    bind<Text>("txtCoin").setText(fmt::format("+{}", consts.ThemeCoin));
}

void ThemeDialog::btnBuyAllTheme() {
    // Only starts the purchase. The locks stay as they are until onAllThemePurchased fires.
    if (auto* store = find<Purchaser>()) store->BuyProductID(Const::ThemesIAP);
}

void ThemeDialog::UnLockAllTheme() {
    // Stored before showLocks, which reads this flag to open every card and hide the offer.
    prefs.isAllThemePurchased.set(true);
    showLocks();
}

}  // namespace quorbly
