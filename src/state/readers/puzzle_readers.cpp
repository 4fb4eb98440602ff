/*
 * Puzzle files and their summary are loaded while each reader is constructed, and the data becomes
 * known to the rest of the game only when onStart announces it. A file that cannot be loaded
 * leaves an empty root, and an empty root is not announced. Lookups go through nearest, so an
 * index that is too large or negative still lands on an item; contains is the one check here that
 * refuses such an index. The daily and 1-vs-1 readers also store their puzzle count in the
 * preferences, and the summary reader counts the session.
 */
#include "state/readers/puzzle_readers.h"

#include "state/content/parsers.h"

namespace quorbly {

using enum ContentSet::IfUnreadable;

// The root is filled here and not changed afterwards, so references and pointers handed out by the
// lookups stay valid as long as the reader lives.
PuzzleReader::PuzzleReader(const Placement& placement, const char* name, ContentSet::IfUnreadable ifUnreadable)
    : ContentReader(placement), root_(ctx.content.load(name, parsePuzzles, ifUnreadable).value_or(GameRoot{})) {}

const std::vector<Words>& PuzzleReader::puzzlesOf(int category, int level) const {
    // The category is settled first and the level is then fitted to that category. With 3
    // categories, category 7 reads index 2, and the level is limited by what index 2 holds.
    return nearest(nearest(root_.cat, category).levels, level).words;
}

const Words* PuzzleReader::puzzleAt(int category, int level, int word) const {
    // The emptiness test must come first, because nearest yields a reference and could not express
    // that there is nothing.
    return root_.cat.empty() ? nullptr : &nearest(puzzlesOf(category, level), word);
}

GameData_Deserialize::GameData_Deserialize(const Placement& placement)
    : PuzzleReader(placement, CommonConst::GAME_JSON, UseBuiltIn) {
    if (!ctx.content.hasUpdatedBefore()) log.debug("dataAsJson");
}

void GameData_Deserialize::onStart() {
    // This is an error, unlike in the two readers below: the main game falls back to the built-in
    // file, so an empty root means that even the fallback failed. Without the announcement
    // IsParsed stays false.
    if (categories().empty()) return log.error("The built-in puzzles cannot be read");
    announce();
}

const Words* GameData_Deserialize::Get_Word_Data(int category, int level, int word) const {
    log.debug("DD");
    return puzzleAt(category, level, word);
}

const std::vector<Levels>& GameData_Deserialize::Get_Levels(int category) const {
    return Get_Categories_Data(category).levels;
}

Puzzle_Deserialize::Puzzle_Deserialize(const Placement& placement)
    : PuzzleReader(placement, CommonConst::DAILY_PUZZLE_GAME_JSON, StayEmpty) {}

void Puzzle_Deserialize::onStart() {
    if (categories().empty()) return log.debug("No Mission Data");
    // The count is stored before the announcement, so that a listener which reads the preference
    // finds the number for this file. It covers the first level of the first category.
    prefs.totalWords_Puzzle.set(Total_PuzzleWords());
    announce();
    log.debug("is Daily_Puzzle_Game_Json Done");
}

const Words* Puzzle_Deserialize::Get_Puzzle_Word_Data(int category, int level, int word) const {
    log.debug("############### Total Puzzle :{}   Current Puzzle :{} word:{}", Total_PuzzleWords(),
              prefs.unlockedDailyPuzzleWord(), word);
    return puzzleAt(category, level, word);
}

PVP_Deserialize::PVP_Deserialize(const Placement& placement)
    : PuzzleReader(placement, CommonConst::PVP_GAME_JSON, StayEmpty) {}

void PVP_Deserialize::onStart() {
    if (categories().empty()) return log.debug("No PVP Data");
    prefs.totalWords_PVP.set(Total_PVPWords());
    announce();
    log.debug("is Daily_PVP_Game_Json Done");
}

const Words* PVP_Deserialize::Get_PVP_Word_Data(int category, int level, int word) const {
    return puzzleAt(category, level, word);
}

GameSkeleton_Deserialize::GameSkeleton_Deserialize(const Placement& placement) : ContentReader(placement) {
    log.debug("[GS] {}", ctx.content.hasUpdatedBefore() ? "Server" : "Local");
    root_ = ctx.content.load(CommonConst::GAME_SKELETON_JSON, parseSkeleton).value_or(Game_Skeleton{});
}

void GameSkeleton_Deserialize::onStart() {
    // The session is counted before the content is looked at, so it counts even when the summary
    // is empty. Analytics receives the number that includes this session.
    prefs.SessionCount.add(1);
    ctx.analytics.SendUserProperties("session_count", prefs.SessionCount());
    if (!root_.cat.empty()) announce();
}

int GameSkeleton_Deserialize::Total_Words(int category, int level) const {
    // The level is limited by the declared count tl, and nearest then limits it by the list
    // itself. With tl 5, level 9 becomes 4; if the list has only 3 entries, index 2 is read. A
    // negative level passes std::min and is raised to 0 by nearest.
    return nearest(Get_Levels(category), std::min(level, Total_Levels(category) - 1)).tw;
}

const std::string& GameSkeleton_Deserialize::Get_Category_Name(int category) const {
    return Get_Categories_Data(category).name;
}

const std::string& GameSkeleton_Deserialize::Get_UnlockedCategory_Name() const {
    return Get_Category_Name(prefs.Unlocked_Category());
}

const std::vector<Game_Level>& GameSkeleton_Deserialize::Get_Levels(int category) const {
    return Get_Categories_Data(category).levels;
}

bool GameSkeleton_Deserialize::contains(Position at) const {
    const auto within = [](int index, int count) { return index >= 0 && index < count; };
    // The order matters, because the totals accept any index and answer for the nearest item. With
    // 3 categories, category 3 would get the level count of category 2, so it has to be refused
    // before its levels are asked for.
    return within(at.category, Total_Categories()) && within(at.level, Total_Levels(at.category)) &&
           within(at.puzzle, Total_Words(at.category, at.level));
}

}  // namespace quorbly
