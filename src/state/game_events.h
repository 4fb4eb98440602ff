// The events by which a lower folder reaches a higher one.
#pragma once

#include <string>

#include "platform/engine/core/event.h"

namespace quorbly {

struct GameEvents {
    /// The game configuration was copied into `Const`.
    Event<> configurationRead;
    /// A cloud restore replaced the player's progress.
    Event<> ReloadGame;
    /// The cloud layer has finished starting or restoring, well or badly.
    Event<> initEnd;
    /// The start-up sequence wants the store to exist.
    Event<> storeNeeded;

    /// The progress of today's daily puzzle, in percent.
    Event<int> OnPuzzlePerChange;

    /// The changes of this frame have reached the preference store's file.
    Event<> preferencesCommitted;
    /// They have not, for the reason given in words for the player; they wait for the next frame.
    Event<const std::string&> preferencesFailed;

    // The store and its timed offer.
    Event<> noAdsAction;
    Event<> OfferPurchasedAction;
    Event<int> spinsBought;  ///< They are in the stock already.
    /// Each second, with the offer's remaining time as "hh:mm:ss".
    Event<const std::string&> onTimeUIChange;

    // The wallet.
    Event<> onBalanceChanged;
    Event<int> onBallanceIncreased;

    // The dialog stack. When a dialog closes over another, "opened" comes first, for the one below.
    Event<> onDialogsOpened;
    Event<> onDialogsClosed;

    /// The win of a regular puzzle was recorded, on the frontier or in a replay.
    Event<> win;

    // The tutorial guides.
    Event<> onGuideShowing;
    Event<> onGuideClosing;

    // The header.
    /// It has started, once in a run: the input router and the cloud layer come up with it.
    Event<> headerStarted;
    Event<> menuRequested;
    Event<> shopRequested;
    /// Back was pressed, and is about to be followed.
    Event<> backPressed;

    // What the board tells a 1-vs-1 race.
    /// The gameplay scene has started, and the clock starts with it.
    Event<> matchStarted;
    /// Carries the number of cells of the line.
    Event<int> matchLineSolved;
    Event<> matchBoardComplete;
    /// Back was pressed. Only the race's own dialogs lead out of it.
    Event<> matchQuitRequested;

    // What a scene change asks of the other folders.
    /// Show the banner where its rules allow, or hide it.
    Event<bool> bannerWanted;
    /// Word input may be taken again.
    Event<> inputAllowed;
    Event<> missionTrackerNeeded;
    /// The board, if there is one, stores its revealed cells.
    Event<> boardSaveRequested;
    /// The gameplay scene, if it is the current one, clears its board and builds the next puzzle in place.
    Event<> nextPuzzleRequested;

    /// The player asks to sign in with the social network.
    Event<> signInRequested;
};

}  // namespace quorbly
