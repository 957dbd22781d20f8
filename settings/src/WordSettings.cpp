// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WordSettings.h"

#include "settings/SettingsFile.h"

namespace krossvord::settings {

namespace {

// Reads two switches and a score from one section of the settings file; an unreadable file, a
// missing key or an unusable value raises no error and leaves the setting at its default or empty.
const QByteArray kSection = QByteArrayLiteral("words");

std::optional<bool> switchIn(const SettingsFile &file, const QByteArray &key)
{
    const std::optional<QString> text = file.text(kSection, key);
    // A missing key equals neither word, so it ends as nullopt, just as "True" or "1" does.
    if (text == QStringLiteral("true"))
        return true;
    if (text == QStringLiteral("false"))
        return false;
    return std::nullopt;
}

std::optional<int> scoreIn(const SettingsFile &file, const QByteArray &key)
{
    const std::optional<QString> text = file.text(kSection, key);
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    // "0" and "100" pass, "101" and "7.5" do not; with no key, ok stays false, so the substitute 0
    // is not taken for a score.
    return ok && value >= 0 && value <= 100 ? std::optional(value) : std::nullopt;
}

}  // namespace

WordSettings readWordSettings(const QString &settingsPath)
{
    WordSettings settings;
    const Result<SettingsFile> file = SettingsFile::read(settingsPath);
    if (!file.ok())
        return settings;
    settings.yoApart = switchIn(file.value(), QByteArrayLiteral("yoApart")).value_or(settings.yoApart);
    settings.fillTwoLetters = switchIn(file.value(), QByteArrayLiteral("fillTwoLetters")).value_or(settings.fillTwoLetters);
    // No value_or here: an absent or rejected score empties the field, whatever it held before.
    settings.fillMinScore = scoreIn(file.value(), QByteArrayLiteral("fillMinScore"));
    return settings;
}

}  // namespace krossvord::settings
