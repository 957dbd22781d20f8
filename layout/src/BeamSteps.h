// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_BEAMSTEPS_H
#define KROSSVORD_LAYOUT_BEAMSTEPS_H

#include "Board.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

// What the layout's and the fill's beam searches share: a step names its parent board in the beam
// and the trial of the word it adds; a state holds its board.
namespace krossvord::layout {

// A word tried on a board of the beam; each search adds what it ranks the step by.
struct BeamStep {
    int parent;  // the board's place in the beam
    int word;
    int start;
    Direction direction;
    Trial trial;
};

// Of the steps from `first` on, only the `count` best stay.
template <typename Step, typename Better>
void keepBestSteps(std::vector<Step> &steps, std::size_t first, std::size_t count, Better better)
{
    if (steps.size() - first <= count)
        return;
    std::partial_sort(steps.begin() + static_cast<std::ptrdiff_t>(first),
                      steps.begin() + static_cast<std::ptrdiff_t>(first + count), steps.end(), better);
    steps.resize(first + count);
}

// The next beam: the best steps in turn, each taken (take(child, step)) on a copy of its parent,
// at most `width` of them and no two boards alike.
template <typename State, typename Step, typename Better, typename Take>
std::vector<State> nextBeam(const std::vector<State> &beam, std::vector<Step> &steps, int width, Better better, Take take)
{
    std::sort(steps.begin(), steps.end(), better);
    std::vector<State> next;
    std::unordered_set<std::uint64_t> seen;
    for (const Step &step : steps) {
        if (static_cast<int>(next.size()) >= width)
            break;
        const State &parent = beam[static_cast<std::size_t>(step.parent)];
        // The same words in the same places, reached in another order.
        if (!seen.insert(parent.board.hash() ^ step.trial.hash).second)
            continue;
        State child = parent;
        take(child, step);
        next.push_back(std::move(child));
    }
    return next;
}

}  // namespace krossvord::layout

#endif
