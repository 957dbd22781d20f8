// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_HUNSPELLFILES_H
#define KROSSVORD_HUNSPELLFILES_H

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

// The two files of a hunspell dictionary, as far as the noun list needs them: the entries of the
// .dic file with their flags, and the suffix rules of the .aff file.
namespace krossvord::words {

struct DictionaryEntry {
    QString word;
    QString flags;  // one character a flag
};

// One suffix rule: a word that ends as `condition` says loses `strip` and gains `add`.
class SuffixRule {
public:
    SuffixRule(QString strip, QString add, QStringView condition);

    // The form the rule makes of `word`; an empty string when the rule does not apply.
    QString applyTo(const QString &word) const;

private:
    bool conditionHolds(const QString &word) const;

    // One set of characters per character of the word's end; a set that is `negated` holds
    // every character but its own.
    struct CharacterSet {
        QString characters;
        bool negated = false;
        bool any = false;
    };

    QString strip_;
    QString add_;
    std::vector<CharacterSet> condition_;
};

using SuffixRules = QHash<QChar, std::vector<SuffixRule>>;

// The entries of a .dic text (its first line, the count, skipped; morphological fields after a
// blank dropped).
std::vector<DictionaryEntry> parseDictionary(QStringView text);

// The SFX rules of an .aff text, by flag; every other line is ignored.
SuffixRules parseSuffixRules(QStringView text);

// Every form the entry's flags make of it, the entry itself first.
std::vector<QString> formsOf(const DictionaryEntry &entry, const SuffixRules &rules);

}  // namespace krossvord::words

#endif
