#include "settings/WordSettings.h"

#include "settings/SettingsFile.h"

namespace krossvord::settings {

namespace {

const QByteArray kSection = QByteArrayLiteral("words");

std::optional<bool> switchIn(const SettingsFile &file, const QByteArray &key)
{
    const std::optional<QString> text = file.text(kSection, key);
    if (text == QStringLiteral("true"))
        return true;
    if (text == QStringLiteral("false"))
        return false;
    return std::nullopt;
}

}  // namespace

WordSettings readWordSettings(const QString &settingsPath)
{
    WordSettings settings;
    const storage::Result<SettingsFile> file = SettingsFile::read(settingsPath);
    if (!file.ok())
        return settings;
    settings.yoApart = switchIn(file.value(), QByteArrayLiteral("yoApart")).value_or(settings.yoApart);
    return settings;
}

}  // namespace krossvord::settings
