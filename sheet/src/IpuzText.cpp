// SPDX-License-Identifier: GPL-3.0-or-later
#include "IpuzText.h"

#include "puzzle/Alphabet.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace krossvord::sheet::ipuz {

namespace {

// The named references that clue writers use; the rest of HTML's list is kept as written.
constexpr std::array<std::pair<std::u16string_view, char32_t>, 14> kNamedReferences{{
    {u"amp", U'&'},
    {u"lt", U'<'},
    {u"gt", U'>'},
    {u"quot", U'"'},
    {u"apos", U'\''},
    {u"nbsp", U'\u00A0'},
    {u"ndash", U'\u2013'},
    {u"mdash", U'\u2014'},
    {u"laquo", U'\u00AB'},
    {u"raquo", U'\u00BB'},
    {u"bdquo", U'\u201E'},
    {u"ldquo", U'\u201C'},
    {u"rdquo", U'\u201D'},
    {u"hellip", U'\u2026'},
}};

// A reference is short: "&#x10FFFF;" is the longest that means anything.
constexpr qsizetype kLongestReference = 10;

bool isTagStart(QChar c)
{
    // A '<' before anything else is plain text, so "a < b" keeps its sign.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'/' || c == u'!' || c == u'?';
}

bool isLineBreakTag(QStringView tag)
{
    if (tag.startsWith(u'/'))
        tag = tag.mid(1);
    // The character after "br" must not continue a name: "br", "br/" and "/br" match, "brand" does
    // not.
    return tag.size() >= 2 && tag.first(2).compare(u"br", Qt::CaseInsensitive) == 0 &&
           (tag.size() == 2 || !tag[2].isLetterOrNumber());
}

std::optional<char32_t> numericReference(QStringView digits)
{
    int base = 10;
    if (digits.startsWith(u'x') || digits.startsWith(u'X')) {
        base = 16;
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, base);
    // Zero, values past the end of Unicode and surrogate halves are no characters; refusing them
    // leaves the reference as written.
    if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return char32_t(value);
}

// The character of the reference between '&' and ';', if it is one that is known.
std::optional<char32_t> referenceValue(QStringView name)
{
    if (name.startsWith(u'#'))
        return numericReference(name.mid(1));
    for (const auto &[known, value] : kNamedReferences)
        if (name == known)
            return value;
    return std::nullopt;
}

}  // namespace

QString plainText(const QString &html)
{
    QString text;
    text.reserve(html.size());
    bool closingBracketLeft = true;  // once none is found, no later '<' can open a tag
    for (qsizetype at = 0; at < html.size(); ++at) {
        const QChar c = html[at];
        if (c == u'<' && closingBracketLeft && at + 1 < html.size() && isTagStart(html[at + 1])) {
            const qsizetype end = html.indexOf(u'>', at + 1);
            if (end >= 0) {
                // The slice is the tag without its brackets. Only a line break leaves a trace, so
                // that the words on either side of it do not run together.
                if (isLineBreakTag(QStringView(html).sliced(at + 1, end - at - 1)))
                    text += u' ';
                at = end;
                continue;
            }
            closingBracketLeft = false;
        }
        if (c == u'&') {
            // The search for ';' stays within a short window, so a lone '&' in a long text does
            // not cause a scan to its end.
            const QStringView rest = QStringView(html).sliced(at + 1, std::min(kLongestReference, html.size() - at - 1));
            const qsizetype length = rest.indexOf(u';');
            // Zero would be "&;", which has no name and stays as it is.
            if (length > 0) {
                if (const std::optional<char32_t> value = referenceValue(rest.first(length))) {
                    text += QString::fromUcs4(&*value, 1);
                    // Lands on the ';', which the loop's own step then passes: in "&lt;b" the
                    // length is 2, so at goes from 0 to 3 and 'b' comes next. The decoded
                    // character is not scanned again, so "&lt;b&gt;" shows as "<b>" and is not
                    // dropped as a tag.
                    at += length + 1;
                    continue;
                }
            }
        }
        text += c;
    }
    // Composing comes last because a reference may decode to a combining mark: "и&#x306;" becomes
    // "й".
    return composed(text);
}

QString htmlText(const QString &plain)
{
    QString html;
    html.reserve(plain.size());
    for (const QChar c : plain) {
        // Reading the source character by character keeps the '&' of an inserted reference from
        // being escaped again. plainText turns these three references back.
        if (c == u'&')
            html += u"&amp;";
        else if (c == u'<')
            html += u"&lt;";
        else if (c == u'>')
            html += u"&gt;";
        else
            html += c;
    }
    return html;
}

}  // namespace krossvord::sheet::ipuz
