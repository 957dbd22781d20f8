// SPDX-License-Identifier: GPL-3.0-or-later
#include "FillSearch.h"

#include "BeamSteps.h"

#include <algorithm>

namespace krossvord::layout {

namespace {

// The beam widths tried in turn, each search starting afresh.
constexpr int kWidths[] = {1, 4, 16, 64, 256};
// Of one slot the best few candidates go on: the rest rank below them anyway.
constexpr int kChoicesPerSlot = 3;
// Of one board's next steps only this many of the best go on to the ranking of the beam.
constexpr std::size_t kStepsPerBoard = 24;

// A board of the beam with the summed scores of the words added since the start; words already on
// the start board count 0.
struct State {
    Board board;
    int scoreSum = 0;
};

// One word that could be added to the beam's board number `parent`, with the totals the board
// would then have, so steps are ranked without building their boards.
struct Step : BeamStep {
    int scoreSum;  // of the board after the step
    int crossings;
    std::uint64_t key;  // the seed's order among equals
};

// Word counts need no comparing here: a run starts from one board and each round adds one word, so
// the steps ranked together lead to equally many words.
bool betterStep(const Step &a, const Step &b)
{
    if (a.scoreSum != b.scoreSum)
        return a.scoreSum > b.scoreSum;
    if (a.crossings != b.crossings)
        return a.crossings > b.crossings;
    return a.key < b.key;
}

// Boards of different rounds and widths meet here, so the word count comes first. Equal boards
// give false both ways, which lets the one found earlier stay.
bool betterState(const State &a, const State &b)
{
    if (a.board.wordCount() != b.board.wordCount())
        return a.board.wordCount() > b.board.wordCount();
    if (a.scoreSum != b.scoreSum)
        return a.scoreSum > b.scoreSum;
    return a.board.crossings() > b.board.crossings();
}

// Holds the words, scores and index for all the widths, and one work count that runs on from one
// run() to the next. The words and scores are kept by reference and must outlive the search.
class Search {
public:
    Search(const std::vector<WordLetters> &words, const std::vector<int> &scores, const FillLimits &limits,
           quint64 seed)
        : words_(words), scores_(scores), index_(words), limits_(limits), seed_(seed)
    {
    }

    bool spent() const { return work_ >= limits_.work; }

    // Each round gathers the steps of every board in the beam, then makes the best `width` of them
    // the next beam. The best board of any round is kept, because a later beam may lead nowhere;
    // with no step at all the start itself comes back.
    State run(const State &start, int width)
    {
        std::vector<State> beam{start};
        State best = start;
        while (!beam.empty() && !spent()) {
            std::vector<Step> steps;
            for (std::size_t parent = 0; parent < beam.size() && !spent(); ++parent)
                addSteps(beam[parent], static_cast<int>(parent), steps);
            // Work that ran out midway leaves steps from only some of the boards, so the round is
            // dropped and the best so far stands.
            if (spent())
                break;
            beam = nextBeam(beam, steps, width);
            for (const State &state : beam)
                if (betterState(state, best))
                    best = state;
        }
        return best;
    }

private:
    static bool placedOn(const Board &board, int word)
    {
        const std::vector<Placement> &placements = board.placements();
        return std::any_of(placements.begin(), placements.end(), [word](const Placement &p) { return p.word == word; });
    }

    // The best candidates of the slot from `start`, `length` cells along `direction`.
    void addSlotSteps(const State &state, int parent, const SlotLetters &slot, int start, Direction direction,
                      std::vector<Step> &steps)
    {
        int taken = 0;
        index_.forEachFitting(slot, work_, [&](int word) {
            // A word already on the board is passed over without using up one of the slot's
            // choices.
            if (placedOn(state.board, word))
                return !spent();
            const Trial trial = state.board.tryPlacing(words_[static_cast<std::size_t>(word)], start, direction);
            if (trial.allowed) {
                // The totals are the parent's plus what this word brings. The key depends on the
                // seed, the board and the trial, so the same seed orders equal steps the same way
                // again.
                steps.push_back({{parent, word, start, direction, trial}, state.scoreSum + scores_[static_cast<std::size_t>(word)],
                                 state.board.crossings() + trial.crossings,
                                 mixed(seed_ ^ state.board.hash() ^ trial.hash)});
                ++taken;
            }
            // Only allowed placements are counted: if the first two fitting words are refused, the
            // search goes on to the third and beyond until three are taken.
            return taken < kChoicesPerSlot && !spent();
        });
    }

    // Every slot of one row (across) or column (down) that crosses a letter and adds one: its
    // cells free of the other direction's neighbours, an empty cell or the edge at both ends.
    void addLineSteps(const State &state, int parent, int line, Direction direction, std::vector<Step> &steps)
    {
        const Board &board = state.board;
        const bool across = direction == Direction::Across;
        std::array<int, kGridSide> cells{};
        std::array<bool, kGridSide> letter{};
        std::array<bool, kGridSide> usable{};
        for (int i = 0; i < kGridSide; ++i) {
            const int cell = across ? cellIndex(line, i) : cellIndex(i, line);
            cells[i] = cell;
            letter[i] = board.letterAt(cell) != kNoLetter;
            if (letter[i]) {
                // A letter already in a word of this direction cannot be used again, so a slot
                // never lengthens or overlaps such a word; a letter held only by a crossing word
                // can be crossed.
                usable[i] = !board.coveredAlong(cell, direction);
                continue;
            }
            // `lateral` is the cell's position across the line, and `side` the index distance to
            // its neighbour there: 15 for a row, 1 for a column. The edge tests are needed because
            // index 15 - 1 is 14, the far end of the row above.
            const int lateral = across ? line : i;
            const int side = across ? kGridSide : 1;
            usable[i] = !(lateral > 0 && board.letterAt(cell - side) != kNoLetter) &&
                        !(lateral < kGridSide - 1 && board.letterAt(cell + side) != kNoLetter);
        }
        for (int first = 0; first < kGridSide; ++first) {
            // A slot starting right after a letter would run together with it into a longer word.
            if (first > 0 && letter[first - 1])
                continue;
            SlotLetters slot;
            int crossed = 0;
            // The slot grows by one cell at a time, so its letters and crossing count carry over;
            // the first unusable cell ends all longer slots from here too.
            for (int last = first; last < kGridSide && usable[last]; ++last) {
                slot.letters[last - first] = letter[last] ? board.letterAt(cells[last]) : kNoLetter;
                crossed += letter[last] ? 1 : 0;
                slot.length = last - first + 1;
                ++work_;
                // At least one letter must be crossed and one cell be empty. The index relies on
                // the first: with no letter to AND, the spare bits of a length's last block would
                // stay set and point past its words.
                if (slot.length < limits_.shortestWord || crossed == 0 || crossed == slot.length)
                    continue;
                // Not a break, as a longer slot can take the letter in: from cell 3 with a letter
                // on 5, the slot 3..4 is passed over but 3..5 may do.
                if (last + 1 < kGridSide && letter[last + 1])
                    continue;
                addSlotSteps(state, parent, slot, cells[first], direction, steps);
                if (spent())
                    return;
            }
        }
    }

    void addSteps(const State &state, int parent, std::vector<Step> &steps)
    {
        if (state.board.wordCount() >= limits_.mostWords)
            return;
        // The steps of earlier boards lie before `first`, so the trimming below touches this
        // board's alone.
        const std::size_t first = steps.size();
        for (const Direction direction : {Direction::Across, Direction::Down})
            for (int line = 0; line < kGridSide && !spent(); ++line)
                addLineSteps(state, parent, line, direction, steps);
        keepBestSteps(steps, first, kStepsPerBoard, betterStep);
    }

    std::vector<State> nextBeam(const std::vector<State> &beam, std::vector<Step> &steps, int width) const
    {
        return layout::nextBeam(beam, steps, width, betterStep, [this](State &child, const Step &step) {
            child.board.place(step.word, words_[static_cast<std::size_t>(step.word)], step.start, step.direction, step.trial);
            child.scoreSum = step.scoreSum;
        });
    }

    const std::vector<WordLetters> &words_;
    const std::vector<int> &scores_;
    const FillIndex index_;
    const FillLimits limits_;
    const quint64 seed_;
    // Never set back to 0, so a wider beam gets only the work the narrower ones left.
    qint64 work_ = 0;
};

}  // namespace

Board fillSearch(const Board &start, const std::vector<WordLetters> &words, const std::vector<int> &scores,
                 const FillLimits &limits, quint64 seed, bool &workSpent)
{
    Search search(words, scores, limits, seed);
    State best{start, 0};
    for (const int width : kWidths) {
        // Each width starts from the same board, not from the last result. A run cut short still
        // counts, since its best board is compared before the loop ends; on a tie the narrower
        // beam's board is kept.
        const State found = search.run({start, 0}, width);
        if (betterState(found, best))
            best = found;
        if (search.spent())
            break;
    }
    workSpent = search.spent();
    return best.board;
}

}  // namespace krossvord::layout
