// SPDX-License-Identifier: GPL-3.0-or-later
#include "clues/Thesaurus.h"

#include "clues/CluesMessages.h"
#include "storage/base/FileErrors.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace krossvord::clues {

namespace {

// Reads a thesaurus from text, keeps it in memory by headword, and writes it back in the same
// format. The first line names the encoding; after it each headword line is followed by its
// meaning lines, which start with a bracketed relation. readThesaurus passes meaning lines through
// readMeaning to Thesaurus::add, which drops repeats and keeps the order of arrival. Both add and
// termsOf go through headwordKey, so spelling variants meet in one entry.
const QString kUtf8 = QStringLiteral("UTF-8");

struct RelationName {
    Relation relation;
    QString name;
};

// Serves both reading and writing, so what thesaurusText writes is what readMeaning recognises.
// Names must match exactly, brackets included.
const RelationName kRelationNames[] = {
    {Relation::Synonym, QStringLiteral("(синоним)")},
    {Relation::Similar, QStringLiteral("(сходный термин)")},
    {Relation::Related, QStringLiteral("(связанный термин)")},
};

std::optional<Relation> relationNamed(QStringView name)
{
    for (const RelationName &known : kRelationNames) {
        if (name == known.name)
            return known.relation;
    }
    return {};
}

// "учить (кого)" is the term "учить".
QString withoutNotes(QStringView term)
{
    QString text;
    // Counts nested brackets: "а (б (в) г) д" leaves "а д". A stray closing bracket is dropped,
    // and one left open swallows the rest of the term.
    int depth = 0;
    for (QChar c : term) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            text.append(c);
    }
    return text.simplified();
}

QString nameOfRelation(Relation relation)
{
    for (const RelationName &known : kRelationNames) {
        if (known.relation == relation)
            return known.name;
    }
    return {};
}

bool isMeaningLine(QStringView line)
{
    // The line must be trimmed already, or a leading space would make it pass for a headword.
    return line.startsWith(u'(');
}

void readMeaning(Thesaurus &thesaurus, const QString &headword, QStringView line)
{
    const QList<QStringView> fields = line.split(u'|');
    // A split gives at least one field, so front() exists even without a bar. A line with an
    // unknown relation is skipped whole.
    const std::optional<Relation> relation = relationNamed(fields.front());
    if (!relation)
        return;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString text = withoutNotes(fields[i]);
        if (!text.isEmpty())
            thesaurus.add(headword, ThesaurusTerm{text, *relation});
    }
}

// termsOf returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<ThesaurusTerm> kNoTerms;

}  // namespace

QString headwordKey(const QString &word)
{
    QString key = word.toLower();
    key.replace(QChar(u'ё'), QChar(u'е'));
    return key;
}

// Terms are the same when their texts are, whatever the relation: a text added as a synonym and
// then as a related term stays a synonym.
void Thesaurus::add(const QString &headword, const ThesaurusTerm &term)
{
    const QString key = headwordKey(headword);
    std::vector<ThesaurusTerm> &terms = entries_[key];
    const auto same = [&](const ThesaurusTerm &known) { return known.text == term.text; };
    if (terms.size() < kTermsSearched) {
        if (std::none_of(terms.begin(), terms.end(), same))
            terms.push_back(term);
        return;
    }
    // Past a few terms they are looked up: a damaged file may give one headword a million.
    QSet<QString> &texts = manyTerms_[key];
    // The set is empty only when the headword first passes the limit, so the terms kept until then
    // are copied in. From then on the set and the list must grow together.
    if (texts.isEmpty()) {
        for (const ThesaurusTerm &known : terms)
            texts.insert(known.text);
    }
    if (!texts.contains(term.text)) {
        texts.insert(term.text);
        terms.push_back(term);
    }
}

const std::vector<ThesaurusTerm> &Thesaurus::termsOf(const QString &word) const
{
    const auto found = entries_.constFind(headwordKey(word));
    return found == entries_.cend() ? kNoTerms : *found;
}

Result<Thesaurus> readThesaurus(const QByteArray &bytes, const QString &path)
{
    if (bytes.size() > kMaxThesaurusBytes)
        return storage::fileError(message::kThesaurusTooLarge, path);
    // The lines are views into this string, so it must live as long as they are read.
    const QString text = QString::fromUtf8(bytes);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    // Even an empty file splits into one empty line, which then fails the encoding check.
    QStringView encoding = lines.front().trimmed();
    // A byte order mark is not white space, so trimming leaves it in place.
    if (encoding.startsWith(QChar(0xFEFF)))
        encoding = encoding.mid(1);
    if (encoding.compare(kUtf8, Qt::CaseInsensitive) != 0)
        return storage::fileError(message::kThesaurusNotUtf8, path);

    Thesaurus thesaurus;
    QString headword;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines[i].trimmed();
        if (isMeaningLine(line)) {
            // Meanings with no headword above them are skipped, also those after a blank line,
            // which clears the headword.
            if (!headword.isEmpty())
                readMeaning(thesaurus, headword, line);
        } else {
            // The count after the bar is not needed: a meaning line is known by its bracket.
            headword = line.left(line.indexOf(u'|')).trimmed().toString();
        }
    }
    // Headwords without a readable term never reach add, so a file of headwords alone counts as
    // empty.
    if (thesaurus.size() == 0)
        return storage::fileError(message::kThesaurusEmpty, path);
    return thesaurus;
}

QByteArray thesaurusText(const Thesaurus &thesaurus)
{
    QStringList headwords = thesaurus.entries().keys();
    // Sorted so that equal thesauri give the same text, whatever order the keys come in.
    std::sort(headwords.begin(), headwords.end());
    QString text = kUtf8 + u'\n';
    for (const QString &headword : headwords) {
        const std::vector<ThesaurusTerm> &terms = thesaurus.entries()[headword];
        // A run of terms of one relation is one meaning line, so that the terms keep their order.
        QStringList meanings;
        // The inner loop moves i on, at least once a pass, because the first term matches its own
        // relation. Synonym, synonym, related, synonym gives three lines.
        for (std::size_t i = 0; i < terms.size();) {
            QStringList line{nameOfRelation(terms[i].relation)};
            const Relation relation = terms[i].relation;
            for (; i < terms.size() && terms[i].relation == relation; ++i)
                line.append(terms[i].text);
            meanings.append(line.join(u'|'));
        }
        // The number after the bar counts meaning lines, not terms.
        text += headword + u'|' + QString::number(meanings.size()) + u'\n' + meanings.join(u'\n') + u'\n';
    }
    return text.toUtf8();
}

}  // namespace krossvord::clues
