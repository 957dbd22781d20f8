// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/Numbering.h"

#include "puzzle/Alphabet.h"

namespace krossvord::inline puzzle {

namespace {

// The letters that follow one another in the line being scanned.
struct Run {
    QString text;
    int cells = 0;
};

// A run of two or more letters is a word; any run is emptied. `end` is the place along the line
// just past the run's last letter.
void closeRun(std::vector<PlacedWord> &words, Run &run, Direction direction, int line, int end)
{
    if (run.cells >= kShortestWord) {
        const int start = end - run.cells;
        if (direction == Direction::Across)
            words.push_back({run.text, line, start, direction});
        else
            words.push_back({run.text, start, line, direction});
    }
    run = Run{};
}

}  // namespace

std::vector<PlacedWord> wordsAlong(const GridLetters &letters, Direction direction)
{
    std::vector<PlacedWord> words;
    Run run;
    for (int line = 0; line < kGridSide; ++line) {
        for (int place = 0; place < kGridSide; ++place) {
            const int cell = direction == Direction::Across ? cellIndex(line, place) : cellIndex(place, line);
            const QString &letter = letters[cell];
            if (letter.isEmpty()) {
                closeRun(words, run, direction, line, place);
            } else {
                run.text += letter;
                ++run.cells;
            }
        }
        closeRun(words, run, direction, line, kGridSide);
    }
    return words;
}

std::vector<PlacedWord> wordsOf(const GridLetters &letters)
{
    std::vector<PlacedWord> words = wordsAlong(letters, Direction::Across);
    const std::vector<PlacedWord> down = wordsAlong(letters, Direction::Down);
    words.insert(words.end(), down.begin(), down.end());
    return words;
}

std::optional<QString> gridWord(const QString &text)
{
    std::optional<QString> word = russianWord(text);
    if (!word || word->size() < kShortestWord || word->size() > kLongestWord)
        return std::nullopt;
    return word;
}

std::optional<int> wordNumber(std::size_t place)
{
    if (place >= std::size_t{kMarkerCount})
        return std::nullopt;
    return static_cast<int>(place) + 1;
}

std::optional<int> clueBox(int number)
{
    if (number < 1 || number > kClueCount)
        return std::nullopt;
    return number - 1;
}

}  // namespace krossvord::puzzle
