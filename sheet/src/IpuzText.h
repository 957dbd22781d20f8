// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_IPUZTEXT_H
#define KROSSVORD_IPUZTEXT_H

#include <QString>

// ipuz texts may carry HTML: a few tags (<i>, <b>, <br/> …) and character references.
namespace krossvord::sheet::ipuz {

// The text a clue box shows: tags dropped (a line break becomes a space), then the character
// references (&amp;, &#1081;, &#x439; and the common named ones) decoded, composed (NFC).
// A reference it does not know stays as written.
QString plainText(const QString &html);

// The text as ipuz HTML: &, < and > escaped, so that a reader shows it as it is.
QString htmlText(const QString &plain);

}  // namespace krossvord::sheet::ipuz

#endif
