// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseUri.h"

#include <QFileInfo>
#include <QUrl>

namespace krossvord::storage {

// Builds an absolute file URL, so that a ? in a folder name becomes %3F and cannot start the
// query.
QString databaseUri(const QString &path, const QString &mode)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(QStringLiteral("mode=") + mode);
    return url.toString(QUrl::FullyEncoded);
}

}  // namespace krossvord::storage
