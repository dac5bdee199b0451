#include "qt/settings.h"

#include "core/document/settingsfile.h"
#include "qt/textdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kTypingStyleKeyText = QString::fromLatin1(kTypingStyleKey);
const QString kCopyFormKeyText = QString::fromLatin1(kCopyFormKey);

// The file's values as the core reads them: the same code reads the file on
// every system. A file that cannot be read holds none.
SettingsValues ReadValues()
{
    QFile file(SettingsFilePath());
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return SettingsValues::Parse({bytes.constData(), size_t(bytes.size())});
}

QString ReadString(std::string_view key)
{
    const std::optional<std::u16string> text = ReadValues().Text(key);
    return text ? ToQString(*text) : QString();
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
    WriteString(kTypingStyleKeyText, setting);
}

QString ReadCopyFormSetting()
{
    return ReadString(kCopyFormKey);
}

void WriteCopyFormSetting(const QString& form)
{
    WriteString(kCopyFormKeyText, form);
}

ProgramSettings ReadProgramSettings()
{
    return ProgramSettingsOf(ReadValues());
}
