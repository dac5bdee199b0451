#include "platform/settings.h"

#include <QDir>
#include <QSettings>

namespace {
const QString kTypingStyleKey = QStringLiteral("typing/style");
const QString kCopyFormKey = QStringLiteral("copy/form");

QString ReadString(const QString& key)
{
    const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void WriteString(const QString& key, const QString& value)
{
    // QSettings rewrites a file it could not parse with what it did read, and
    // a write it cannot make (a folder in the file's place, no permission)
    // only sets its status, which nobody needs to hear about.
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}
} // namespace

QString SettingsFilePath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG base directory rules ignore a relative path.
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/mirong/mirong.conf");
}

QString ReadTypingStyleSetting()
{
    return ReadString(kTypingStyleKey);
}

void WriteTypingStyleSetting(const QString& setting)
{
    WriteString(kTypingStyleKey, setting);
}

QString ReadCopyFormSetting()
{
    return ReadString(kCopyFormKey);
}

void WriteCopyFormSetting(const QString& form)
{
    WriteString(kCopyFormKey, form);
}
