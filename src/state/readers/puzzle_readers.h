// The readers of the puzzle files and of their summary. An index outside the content reads the nearest item, so a
// player who has finished everything stands in the last category.
#pragma once

#include <string>

#include "state/readers/content_reader.h"

namespace quorbly {

/// A file of puzzles.
class PuzzleReader : public ContentReader {
protected:
    PuzzleReader(const Placement& placement, const char* name, ContentSet::IfUnreadable ifUnreadable);

    [[nodiscard]] const std::vector<Category>& categories() const { return root_.cat; }
    [[nodiscard]] const std::vector<Words>& puzzlesOf(int category, int level) const;
    /// Null only when there is no data.
    [[nodiscard]] const Words* puzzleAt(int category, int level, int word) const;

private:
    GameRoot root_;
};

/// The main game.
class GameData_Deserialize final : public PuzzleReader {
public:
    explicit GameData_Deserialize(const Placement& placement);

    Event<>& ParseComplete = parsed_;
    [[nodiscard]] bool IsParsed() const { return announced(); }

    /// Null only when there is no data.
    [[nodiscard]] const Words* Get_Word_Data(int category, int level, int word) const;
    [[nodiscard]] int Total_Categories() const { return count(categories()); }
    [[nodiscard]] int Total_Levels(int category) const { return count(Get_Levels(category)); }
    [[nodiscard]] int Total_Words(int category, int level) const { return count(puzzlesOf(category, level)); }
    [[nodiscard]] const std::vector<Category>& Get_Categories() const { return categories(); }
    [[nodiscard]] const Category& Get_Categories_Data(int category) const { return nearest(categories(), category); }
    [[nodiscard]] int Get_Categories_Coins(int category) const { return Get_Categories_Data(category).p; }
    [[nodiscard]] const std::vector<Levels>& Get_Levels(int category) const;
    [[nodiscard]] const std::string& Get_Category_Name(int category) const { return Get_Categories_Data(category).cn; }

private:
    void onStart() override;
};

/// The daily puzzles.
class Puzzle_Deserialize final : public PuzzleReader {
public:
    explicit Puzzle_Deserialize(const Placement& placement);

    Event<>& parseComplete = parsed_;
    [[nodiscard]] bool IsParse() const { return announced(); }

    [[nodiscard]] int Total_PuzzleWords() const { return count(puzzlesOf(0, 0)); }
    /// Null only when there is no data.
    [[nodiscard]] const Words* Get_Puzzle_Word_Data(int category, int level, int word) const;

private:
    void onStart() override;
};

/// The 1-vs-1 puzzles.
class PVP_Deserialize final : public PuzzleReader {
public:
    explicit PVP_Deserialize(const Placement& placement);

    Event<>& parseComplete = parsed_;
    [[nodiscard]] bool IsParse() const { return announced(); }

    [[nodiscard]] int Total_PVPWords() const { return count(puzzlesOf(0, 0)); }
    /// Null only when there is no data.
    [[nodiscard]] const Words* Get_PVP_Word_Data(int category, int level, int word) const;

private:
    void onStart() override;
};

/// The names and counts of the main game. It also counts the session.
class GameSkeleton_Deserialize final : public ContentReader {
public:
    explicit GameSkeleton_Deserialize(const Placement& placement);

    Event<>& OnGameSkeletonParseComplete = parsed_;

    [[nodiscard]] int Total_Categories() const { return count(root_.cat); }
    [[nodiscard]] int Total_Levels(int category) const { return Get_Categories_Data(category).tl; }
    [[nodiscard]] int Total_Words(int category, int level) const;
    [[nodiscard]] const std::string& Get_Category_Name(int category) const;
    [[nodiscard]] const std::string& Get_UnlockedCategory_Name() const;
    /// Whether there is a puzzle at that position.
    [[nodiscard]] bool contains(Position at) const;
    [[nodiscard]] const std::vector<Game_Level>& Get_Levels(int category) const;
    [[nodiscard]] const std::vector<Game_Category>& Get_Categories() const { return root_.cat; }
    [[nodiscard]] const Game_Category& Get_Categories_Data(int category) const { return nearest(root_.cat, category); }

private:
    void onStart() override;

    Game_Skeleton root_;
};

}  // namespace quorbly
