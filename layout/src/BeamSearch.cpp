// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeamSearch.h"

#include "BeamSteps.h"

#include <algorithm>
#include <chrono>

namespace krossvord::layout {

namespace {

// The beam widths tried in turn, each search starting afresh.
constexpr int kWidths[] = {1, 4, 16, 64, 256, 1024};
// Of one board's next steps only this many of the best go on to the ranking of the beam.
constexpr std::size_t kStepsPerBoard = 12;
// How often the clock is read, in placements tried.
constexpr qint64 kClockInterval = 4096;

struct Position {
    int word;
    int offset;  // the letter's place in the word
};

// For each letter, where it stands in which word: the placements that would cross a cell
// holding the letter.
using LetterIndex = std::array<std::vector<Position>, kLetterCodes>;

// A word is listed once for each place a letter has in it, so a word with the same letter at
// offsets 1 and 3 gives two entries under that letter.
LetterIndex letterIndex(const std::vector<WordLetters> &words)
{
    LetterIndex index;
    for (std::size_t word = 0; word < words.size(); ++word)
        for (std::size_t offset = 0; offset < words[word].letters.size(); ++offset)
            index[words[word].letters[offset]].push_back({static_cast<int>(word), static_cast<int>(offset)});
    return index;
}

// The groups of words that can join one piece: two words sharing a letter are in one group, and so
// are the words linked through others; each word's group is named by one of its words.
std::vector<int> connectableGroups(const std::vector<WordLetters> &words)
{
    std::vector<int> parent(words.size());
    for (std::size_t word = 0; word < words.size(); ++word)
        parent[word] = static_cast<int>(word);
    const auto root = [&parent](int word) {
        while (parent[static_cast<std::size_t>(word)] != word)
            word = parent[static_cast<std::size_t>(word)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(word)])];
        return word;
    };
    // The first word holding each letter links every later word that holds it.
    std::array<int, kLetterCodes> firstWith;
    firstWith.fill(-1);
    for (std::size_t word = 0; word < words.size(); ++word)
        for (const std::uint8_t letter : words[word].letters) {
            if (firstWith[letter] < 0)
                firstWith[letter] = static_cast<int>(word);
            else
                parent[static_cast<std::size_t>(root(static_cast<int>(word)))] = root(firstWith[letter]);
        }
    std::vector<int> group(words.size());
    for (std::size_t word = 0; word < words.size(); ++word)
        group[word] = root(static_cast<int>(word));
    return group;
}

// A board with the words it may no longer take: those placed on it and those the caller ruled out.
struct State {
    Board board;
    std::vector<bool> placed;
};

struct Step : BeamStep {
    int pieces;     // of the board after the step
    int crossings;
    int area;
    std::uint64_t key;  // the seed's order among equals
};

bool betterStep(const Step &a, const Step &b)
{
    if (a.pieces != b.pieces)
        return a.pieces < b.pieces;
    if (a.crossings != b.crossings)
        return a.crossings > b.crossings;
    if (a.area != b.area)
        return a.area < b.area;
    return a.key < b.key;
}

// Unlike betterStep this has no seed key, so neither of two equal boards is better and the one met
// first stays.
bool betterBoard(const Board &a, const Board &b)
{
    if (a.placements().size() != b.placements().size())
        return a.placements().size() > b.placements().size();
    if (a.pieces() != b.pieces())
        return a.pieces() < b.pieces();
    if (a.crossings() != b.crossings())
        return a.crossings() > b.crossings();
    return a.area() < b.area();
}

class Search {
public:
    Search(const std::vector<WordLetters> &words, quint64 seed, const Budget &budget)
        : words_(words), index_(letterIndex(words)), groups_(connectableGroups(words)), seed_(seed), budget_(budget),
          started_(std::chrono::steady_clock::now())
    {
    }

    bool spent() const { return spent_; }

    // One beam search of the given width from the start states; the best board it met.
    Board run(const std::vector<State> &start, int width)
    {
        std::vector<State> beam = start;
        Board best = start.front().board;
        for (const State &state : start)
            if (betterBoard(state.board, best))
                best = state.board;
        // Each round adds a word to every surviving board, so the words run out in the end; a
        // round with no steps gives an empty beam and ends the loop.
        while (!beam.empty() && !spent_) {
            std::vector<Step> steps;
            for (std::size_t parent = 0; parent < beam.size() && !spent_; ++parent)
                addSteps(beam, static_cast<int>(parent), steps);
            // The list covers only part of the beam here, so it is dropped rather than ranked.
            if (spent_)
                break;
            beam = nextBeam(beam, steps, width);
            for (const State &state : beam)
                if (betterBoard(state.board, best))
                    best = state.board;
        }
        return best;
    }

private:
    // Counts one placement and says whether the search may go on. The clock is read only when the
    // count is a multiple of 4096, which keeps the reading cheap. With a work budget of 4 the
    // fourth call already returns false, so three placements are considered.
    bool tick()
    {
        ++work_;
        if (work_ >= budget_.work)
            spent_ = true;
        else if (work_ % kClockInterval == 0 && std::chrono::steady_clock::now() - started_ >= budget_.time)
            spent_ = true;
        return !spent_;
    }

    void consider(const State &state, int parent, int word, int start, Direction direction, std::vector<Step> &steps)
    {
        const Trial trial = state.board.tryPlacing(words_[word], start, direction);
        if (!trial.allowed)
            return;
        // A placement crossing several letters is found from each; it counts from its first.
        if (trial.firstCrossing >= 0 && trial.firstCrossing != crossedCell_)
            return;
        steps.push_back({{parent, word, start, direction, trial}, state.board.pieces() + (trial.crossings == 0 ? 1 : 0),
                         state.board.crossings() + trial.crossings,
                         state.board.areaWith(trial), mixed(seed_ ^ state.board.hash() ^ trial.hash)});
    }

    void addCrossingSteps(const State &state, int parent, std::vector<Step> &steps)
    {
        for (int cell = 0; cell < state.board.cellCount(); ++cell) {
            const std::uint8_t letter = state.board.letterAt(cell);
            if (letter == kNoLetter)
                continue;
            crossedCell_ = cell;
            for (const Direction direction : {Direction::Across, Direction::Down}) {
                if (state.board.coveredAlong(cell, direction))
                    continue;
                const int along = direction == Direction::Across ? state.board.columnOf(cell) : state.board.rowOf(cell);
                for (const Position &position : index_[letter]) {
                    if (state.placed[position.word] || position.offset > along)
                        continue;
                    if (!tick())
                        return;
                    consider(state, parent, position.word, state.board.cellAlong(cell, direction, -position.offset), direction,
                             steps);
                }
            }
        }
    }

    // A word of a group with no word on the board can never join it: it may stand apart. Any other
    // word waits for a place where it crosses, so the words that can connect stay one piece.
    void addPieceSteps(const State &state, int parent, std::vector<Step> &steps)
    {
        crossedCell_ = -1;
        std::vector<bool> groupPlaced(words_.size(), false);
        for (const Placement &placement : state.board.placements())
            groupPlaced[static_cast<std::size_t>(groups_[static_cast<std::size_t>(placement.word)])] = true;
        for (std::size_t word = 0; word < words_.size(); ++word) {
            if (state.placed[word] || groupPlaced[static_cast<std::size_t>(groups_[word])])
                continue;
            for (int start = 0; start < state.board.cellCount(); ++start)
                for (const Direction direction : {Direction::Across, Direction::Down}) {
                    if (!tick())
                        return;
                    consider(state, parent, static_cast<int>(word), start, direction, steps);
                }
        }
    }

    void addSteps(const std::vector<State> &beam, int parent, std::vector<Step> &steps)
    {
        const State &state = beam[parent];
        if (state.board.wordCount() >= kMostWords)
            return;
        const std::size_t first = steps.size();
        addCrossingSteps(state, parent, steps);
        if (steps.size() == first)
            addPieceSteps(state, parent, steps);
        keepBestSteps(steps, first, kStepsPerBoard, betterStep);
    }

    std::vector<State> nextBeam(const std::vector<State> &beam, std::vector<Step> &steps, int width) const
    {
        return layout::nextBeam(beam, steps, width, betterStep, [this](State &child, const Step &step) {
            child.board.place(step.word, words_[step.word], step.start, step.direction, step.trial);
            child.placed[step.word] = true;
        });
    }

    const std::vector<WordLetters> &words_;
    const LetterIndex index_;
    const std::vector<int> groups_;
    const quint64 seed_;
    const Budget budget_;
    const std::chrono::steady_clock::time_point started_;
    qint64 work_ = 0;
    bool spent_ = false;
    int crossedCell_ = -1;
};

}  // namespace

Board beamSearch(const std::vector<Board> &start, const std::vector<WordLetters> &words, quint64 seed,
                 const Budget &budget, bool &budgetSpent)
{
    std::vector<State> states;
    for (const Board &board : start) {
        std::vector<bool> placed(words.size(), false);
        for (const Placement &placement : board.placements())
            placed[placement.word] = true;
        states.push_back({board, std::move(placed)});
    }
    Search search(words, seed, budget);
    Board best = states.front().board;
    for (const int width : kWidths) {
        const std::size_t from = std::min(states.size(), static_cast<std::size_t>(width));
        const Board found = search.run(std::vector<State>(states.begin(), states.begin() + static_cast<std::ptrdiff_t>(from)), width);
        if (betterBoard(found, best))
            best = found;
        if (search.spent())
            break;
    }
    budgetSpent = search.spent();
    return best;
}

}  // namespace krossvord::layout
