// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/derive/HunspellFiles.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace krossvord::words {

namespace {

// Reads the two hunspell texts and applies the suffix rules to the entries. The .dic text becomes
// words with their flag characters, and the .aff text becomes rules grouped by flag, each with its
// condition already split into character sets. formsOf joins the two: it looks up each flag of an
// entry and tries that flag's rules on the entry's word. A rule that does not fit gives an empty
// string, which is how formsOf knows to skip it.
QString ruleField(const QString &field)
{
    // "0" stands for nothing; a continuation class after '/' is of no use here.
    const QString text = field.section(u'/', 0, 0);
    return text == QStringLiteral("0") ? QString() : text;
}

}  // namespace

SuffixRule::SuffixRule(QString strip, QString add, QStringView condition)
    : strip_(std::move(strip)), add_(std::move(add))
{
    // Each pass makes one set for one character of the word's end: "[^гк]а" becomes two sets, a
    // negated one of г and к, then one of а.
    for (qsizetype at = 0; at < condition.size(); ++at) {
        CharacterSet set;
        if (condition[at] == u'[') {
            const qsizetype close = condition.indexOf(u']', at);
            // A bracket that is never closed takes the rest of the condition as its characters.
            const qsizetype end = close < 0 ? condition.size() : close;
            QStringView inside = condition.mid(at + 1, end - at - 1);
            if (inside.startsWith(u'^')) {
                set.negated = true;
                inside = inside.mid(1);
            }
            set.characters = inside.toString();
            // Leaves the index on the closing bracket, so that the loop's own step moves past it.
            at = end;
        } else if (condition[at] == u'.') {
            set.any = true;
        } else {
            set.characters = QString(condition[at]);
        }
        condition_.push_back(std::move(set));
    }
}

bool SuffixRule::conditionHolds(const QString &word) const
{
    const qsizetype length = static_cast<qsizetype>(condition_.size());
    // Also keeps the start position below from going negative.
    if (word.size() < length)
        return false;
    const qsizetype first = word.size() - length;
    for (qsizetype i = 0; i < length; ++i) {
        const CharacterSet &set = condition_[static_cast<std::size_t>(i)];
        if (set.any)
            continue;
        // The character fails when it is in a negated set or missing from a plain one, hence the
        // comparison for equality.
        if (set.characters.contains(word[first + i]) == set.negated)
            return false;
    }
    return true;
}

// The condition is tested on the whole word, before the ending is cut. With strip "а", add "ы" and
// condition "[^гк]а", лампа gives лампы, while книга gives nothing because of its г. A word no
// longer than the strip is refused, so a rule never replaces a whole word.
QString SuffixRule::applyTo(const QString &word) const
{
    if (!word.endsWith(strip_) || word.size() <= strip_.size() || !conditionHolds(word))
        return {};
    return word.left(word.size() - strip_.size()) + add_;
}

std::vector<DictionaryEntry> parseDictionary(QStringView text)
{
    std::vector<DictionaryEntry> entries;
    bool first = true;
    for (QStringView line : text.split(u'\n')) {
        line = line.trimmed();
        // The exchange stands first so that the first line is used up even when it is blank.
        if (std::exchange(first, false) || line.isEmpty())
            continue;
        const QString field = line.toString().section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
        const qsizetype slash = field.indexOf(u'/');
        if (slash < 0)
            entries.push_back({field, {}});
        else
            entries.push_back({field.left(slash), field.mid(slash + 1)});
    }
    return entries;
}

SuffixRules parseSuffixRules(QStringView text)
{
    SuffixRules rules;
    for (const QStringView line : text.split(u'\n')) {
        const QStringList fields = line.toString().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // A rule has five fields; the header "SFX flag Y count" has four.
        if (fields.size() < 5 || fields[0] != QStringLiteral("SFX") || fields[1].size() != 1)
            continue;
        // Rules of one flag keep the order of the text, and so do the forms made from them.
        rules[fields[1].front()].emplace_back(ruleField(fields[2]), ruleField(fields[3]), fields[4]);
    }
    return rules;
}

std::vector<QString> formsOf(const DictionaryEntry &entry, const SuffixRules &rules)
{
    std::vector<QString> forms{entry.word};
    for (const QChar flag : entry.flags) {
        const auto found = rules.constFind(flag);
        // A flag without suffix rules adds no form.
        if (found == rules.constEnd())
            continue;
        for (const SuffixRule &rule : *found) {
            QString form = rule.applyTo(entry.word);
            if (!form.isEmpty())
                forms.push_back(std::move(form));
        }
    }
    return forms;
}

}  // namespace krossvord::words
