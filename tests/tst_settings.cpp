// The remembered typing style: where the file lives, what a missing or
// damaged file reads as, and the choice surviving a restart. Every test runs
// with XDG_CONFIG_HOME (and HOME) in a temporary folder of its own.

#include "qt/conversion.h"
#include "qt/settings.h"
#include "qt/typingstyletext.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

// Drives the settings functions against real files in a throwaway configuration folder and
// compares what they return with fixed expectations. Before each test or data row, init points the
// environment at a new folder. Tests then put a file there by hand or let the program write one,
// and read it back through the program or a separate QSettings. The environment variables belong
// to the whole process, so a test that changes them relies on the next init to set them again.
// Afterwards cleanup restores permissions, then drops the folder.
class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    // Both paths assume the XDG_CONFIG_HOME that init sets. A test that changes the variable, as
    // fileFollowsTheEnvironment does, has to build its expected path itself.
    QString configFolder;
    QString configFile;

    // Replaces the whole settings file, making its folder first. The file is closed on return, so
    // the caller can read it at once. A failed QVERIFY in here leaves only this helper: the
    // failure is recorded, but the calling test runs on.
    void Put(const QByteArray& content)
    {
        QVERIFY(QDir().mkpath(configFolder));
        QFile file(configFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Goes through the stored text on each call and keeps nothing, so a call after a write shows
    // what that write left to be read.
    static TypingStyle StoredStyle()
    {
        return TypingStyleFromSetting(ReadTypingStyleSetting());
    }

private slots:
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        // Only the variables are set; neither "home" nor "config" is created. Tests therefore
        // start without any settings folder, and a write has to cope with that.
        qputenv("HOME", home->filePath("home").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home->filePath("config").toLocal8Bit());
        // Has to match the path the program builds, or Put would fill a file that is never read.
        configFolder = home->filePath("config/mirong");
        configFile = configFolder + "/mirong.conf";
    }

    // Runs after failed and skipped tests too, so it checks what exists. The folder comes first in
    // the list because a file inside can't be reached until its folder can be entered. Either path
    // may be the other kind, such as a folder named mirong.conf, so the execute right follows what
    // is found there.
    void cleanup()
    {
        // Some tests take permissions away; give them back so the folder goes.
        for (const QString& path : {configFolder, configFile}) {
            const QFileInfo info(path);
            if (info.exists())
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                (info.isDir() ? QFile::ExeOwner : QFile::Permissions()));
        }
        home.reset();
    }

    void styleNamesAndSettings_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("menuText");
        QTest::newRow("keys") << int(TypingStyle::Keys) << "keys" << "Keys as on the keyboard";
        QTest::newRow("Toba") << int(TypingStyle::PhoneticToba) << "phonetic-toba" << "Phonetic: Toba";
        QTest::newRow("Mandailing") << int(TypingStyle::PhoneticMandailing) << "phonetic-mandailing"
                                    << "Phonetic: Mandailing";
        QTest::newRow("Karo") << int(TypingStyle::PhoneticKaro) << "phonetic-karo" << "Phonetic: Karo";
        QTest::newRow("Simalungun") << int(TypingStyle::PhoneticSimalungun) << "phonetic-simalungun"
                                    << "Phonetic: Simalungun";
        QTest::newRow("Pakpak") << int(TypingStyle::PhoneticPakpak) << "phonetic-pakpak" << "Phonetic: Pakpak";
    }
    // The setting must convert both ways, while the menu text is checked only from the style.
    void styleNamesAndSettings()
    {
        QFETCH(int, style);
        QFETCH(QString, setting);
        QFETCH(QString, menuText);
        QCOMPARE(SettingOf(TypingStyle(style)), setting);
        QCOMPARE(MenuTextOf(TypingStyle(style)), menuText);
        QCOMPARE(TypingStyleFromSetting(setting), TypingStyle(style));
    }

    // Matching is exact: a capital letter or one trailing blank is enough to make a setting
    // unknown, and the menu text is no substitute for it.
    void unknownSettingsAreKeys_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << "phonetic-angkola";
        QTest::newRow("other case") << "Phonetic-Toba";
        QTest::newRow("blank after") << "phonetic-toba ";
        QTest::newRow("menu text") << "Phonetic: Toba";
    }
    void unknownSettingsAreKeys()
    {
        QFETCH(QString, setting);
        QCOMPARE(TypingStyleFromSetting(setting), TypingStyle::Keys);
    }

    void fileFollowsTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("xdgConfigHome");
        // Needed because the "unset" and "empty" rows both carry an empty byte array; this flag
        // alone tells them apart.
        QTest::addColumn<bool>("unset");
        QTest::addColumn<QString>("expected"); // below the temporary folder
        QTest::newRow("set") << QByteArray("elsewhere") << false << "elsewhere/mirong/mirong.conf";
        QTest::newRow("unset") << QByteArray() << true << "home/.config/mirong/mirong.conf";
        QTest::newRow("empty") << QByteArray() << false << "home/.config/mirong/mirong.conf";
        QTest::newRow("relative") << QByteArray("relative/config") << false << "home/.config/mirong/mirong.conf";
    }
    void fileFollowsTheEnvironment()
    {
        QFETCH(QByteArray, xdgConfigHome);
        QFETCH(bool, unset);
        QFETCH(QString, expected);
        // The flag is tested first, since the "unset" row would otherwise match isEmpty and set an
        // empty variable. Empty and relative values go in unchanged and must fall back to .config
        // under HOME; "elsewhere" is made absolute below the temporary folder and must be used.
        if (unset)
            qunsetenv("XDG_CONFIG_HOME");
        else if (xdgConfigHome.isEmpty() || xdgConfigHome.startsWith("relative"))
            qputenv("XDG_CONFIG_HOME", xdgConfigHome);
        else
            qputenv("XDG_CONFIG_HOME", home->filePath(xdgConfigHome).toLocal8Bit());
        QCOMPARE(SettingsFilePath(), home->filePath(expected));

        // The expected folder doesn't exist yet, so this also checks that a write makes it, at the
        // very path reported above.
        WriteTypingStyleSetting("phonetic-toba");
        QVERIFY(QFile::exists(home->filePath(expected)));
        QCOMPARE(StoredStyle(), TypingStyle::PhoneticToba);
    }

    void missingFileReadsAsKeys()
    {
        QCOMPARE(ReadTypingStyleSetting(), QString());
        QCOMPARE(StoredStyle(), TypingStyle::Keys);
        QVERIFY(!QFile::exists(configFile)); // reading makes no file
    }

    // The file as another QSettings (the next run) reads it; the window's
    // side of a restart is tst_phonetictyping's choiceSurvivesARestart.
    void writtenChoiceReadsBack_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("Toba") << int(TypingStyle::PhoneticToba);
        QTest::newRow("Mandailing") << int(TypingStyle::PhoneticMandailing);
        QTest::newRow("Karo") << int(TypingStyle::PhoneticKaro);
        QTest::newRow("Simalungun") << int(TypingStyle::PhoneticSimalungun);
        QTest::newRow("Pakpak") << int(TypingStyle::PhoneticPakpak);
        QTest::newRow("back to keys") << int(TypingStyle::Keys);
    }
    void writtenChoiceReadsBack()
    {
        QFETCH(int, style);
        // Gives the second write a value to replace. In the "back to keys" row the file must then
        // hold "keys" itself: had the entry merely been removed, StoredStyle would still give
        // Keys, but the comparison with the raw value would fail.
        WriteTypingStyleSetting("phonetic-mandailing");
        WriteTypingStyleSetting(SettingOf(TypingStyle(style)));

        // A fresh QSettings on the file, as the next run opens it.
        const QSettings fresh(configFile, QSettings::IniFormat);
        QCOMPARE(fresh.value("typing/style").toString(), SettingOf(TypingStyle(style)));
        QCOMPARE(StoredStyle(), TypingStyle(style));
    }

    // A file the user or another version wrote keeps what it holds besides.
    void writingKeepsOtherSettings()
    {
        Put("[window]\nwidth=800\n\n[typing]\nstyle=keys\n");
        WriteTypingStyleSetting("phonetic-toba");
        const QSettings fresh(configFile, QSettings::IniFormat);
        QCOMPARE(fresh.value("window/width").toInt(), 800);
        QCOMPARE(fresh.value("typing/style").toString(), QStringLiteral("phonetic-toba"));
    }

    // Whatever the file holds, reading gives the keys style quietly, and a
    // choice made afterwards is remembered.
    void damagedFileReadsAsKeys_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray garbage;
        // A fixed formula gives the same bytes on each run: 13, 252, 235 and so on. As 7919 is
        // odd, each run of 256 steps passes through every byte value once, so the 4096 bytes hold
        // each value 16 times, line ends and brackets included.
        for (int i = 0; i < 4096; ++i)
            garbage += char((i * 7919 + 13) % 256);
        QTest::newRow("binary garbage") << garbage;
        // Built from a count, because a string literal would end at its first zero byte.
        QTest::newRow("zero bytes") << QByteArray(1000, '\0');
        QTest::newRow("unknown value") << QByteArray("[typing]\nstyle=phonetic-angkola\n");
        // QSettings takes an unquoted comma as a list separator. The known first entry must not be
        // picked out of the list.
        QTest::newRow("list value") << QByteArray("[typing]\nstyle=phonetic-toba, keys\n");
        QTest::newRow("empty value") << QByteArray("[typing]\nstyle=\n");
        QTest::newRow("empty file") << QByteArray();
        // Without a section the key is not typing/style, so a valid style name here doesn't count.
        QTest::newRow("value without section") << QByteArray("style=phonetic-toba\n");
        QTest::newRow("unclosed section") << QByteArray("[typing\nstyle=phonetic-toba\n");
        QTest::newRow("invalid UTF-8") << QByteArray("[typing]\nstyle=phonetic-\xff\xfe\n");
    }
    void damagedFileReadsAsKeys()
    {
        QFETCH(QByteArray, content);
        Put(content);
        QCOMPARE(StoredStyle(), TypingStyle::Keys);

        WriteTypingStyleSetting("phonetic-mandailing");
        QCOMPARE(StoredStyle(), TypingStyle::PhoneticMandailing);
    }

    // The settings the core gives from the file are the ones the window
    // reads, for files QSettings writes and for files it would not.
    void programSettingsAgreeWithTheWindow_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("composed");
        QTest::newRow("none") << QByteArray() << int(TypingStyle::Keys) << false;
        QTest::newRow("both") << QByteArray("[copy]\nform=composed\n\n[typing]\nstyle=phonetic-karo\n")
                              << int(TypingStyle::PhoneticKaro) << true;
        QTest::newRow("standard") << QByteArray("[copy]\nform=standard\n") << int(TypingStyle::Keys) << false;
        QTest::newRow("quoted, CR LF") << QByteArray("[typing]\r\nstyle=\"phonetic-pakpak\"\r\n")
                                       << int(TypingStyle::PhoneticPakpak) << false;
        QTest::newRow("unknown style") << QByteArray("[typing]\nstyle=phonetic-angkola\n") << int(TypingStyle::Keys)
                                       << false;
        QTest::newRow("list form") << QByteArray("[copy]\nform=composed, standard\n") << int(TypingStyle::Keys)
                                   << false;
        // The form stands in a sound section above the broken line, yet false is expected: the
        // damage discards the earlier entry too.
        QTest::newRow("unclosed section") << QByteArray("[copy]\nform=composed\n[typing\n") << int(TypingStyle::Keys)
                                          << false;
    }
    void programSettingsAgreeWithTheWindow()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, style);
        QFETCH(bool, composed);
        Put(content);
        const ProgramSettings settings = ReadProgramSettings();
        QCOMPARE(settings.typingStyle, TypingStyle(style));
        QCOMPARE(settings.copyKeepsComposedForm, composed);
        // Compares the two readers with each other, after the core's result has been checked
        // against the row.
        QCOMPARE(StoredStyle(), settings.typingStyle);
        QCOMPARE(OutputKeepsComposedForm(), settings.copyKeepsComposedForm);

        // What QSettings writes over the file, the core reads.
        WriteTypingStyleSetting("phonetic-simalungun");
        // Writes the opposite of the row's form, and the style written before it occurs in no row,
        // so neither value read back can be left over from the row's content.
        SetOutputKeepsComposedForm(!composed);
        QCOMPARE(ReadProgramSettings().typingStyle, TypingStyle::PhoneticSimalungun);
        QCOMPARE(ReadProgramSettings().copyKeepsComposedForm, !composed);
    }

    // A file or folder that cannot be read or written: reading gives the keys
    // style, a write changes nothing that stands in the way, and nothing stops.
    void brokenEnvironmentReadsAsKeys_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<bool>("rootIgnores"); // root reads and writes whatever the permissions
        // False means the style after the write is left unchecked, not that it must differ from
        // Keys.
        QTest::addColumn<bool>("keysAfterWrite");
        QTest::newRow("unreadable file") << "unreadable file" << true << false;
        QTest::newRow("folder in place of the file") << "folder in place of the file" << false << true;
        QTest::newRow("folder cannot be written") << "folder cannot be written" << true << true;
        QTest::newRow("config home is a file") << "config home is a file" << false << true;
    }
    void brokenEnvironmentReadsAsKeys()
    {
        QFETCH(QString, broken);
        QFETCH(bool, rootIgnores);
        QFETCH(bool, keysAfterWrite);
        if (broken == "unreadable file") {
            Put("[typing]\nstyle=phonetic-toba\n");
            // Permissions go last, after the content is in place; the file can still be written
            // but not read.
            QVERIFY(QFile::setPermissions(configFile, QFileDevice::WriteOwner));
        } else if (broken == "folder in place of the file") {
            // The inner folder gives the test something to find again at the end, showing that the
            // write did not clear the folder out.
            QVERIFY(QDir().mkpath(configFile + "/inside"));
        } else if (broken == "folder cannot be written") {
            QVERIFY(QDir().mkpath(configFolder));
            QVERIFY(QFile::setPermissions(configFolder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QVERIFY(QDir().mkpath(home->filePath("config")));
            // An empty plain file takes the place of the mirong folder, so mirong.conf can't be
            // created below it.
            QFile blocker(configFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        if (rootIgnores && ::geteuid() == 0)
            QSKIP("root reads and writes whatever the permissions");
        // Taken after the set-up and before the first read, so a change made by either the read or
        // the write shows in the comparisons below.
        const bool folderWasDir = QFileInfo(configFolder).isDir();
        const bool fileWasDir = QFileInfo(configFile).isDir();

        QCOMPARE(StoredStyle(), TypingStyle::Keys);
        WriteTypingStyleSetting("phonetic-mandailing");
        if (keysAfterWrite)
            QCOMPARE(StoredStyle(), TypingStyle::Keys);
        QCOMPARE(QFileInfo(configFolder).isDir(), folderWasDir);
        QCOMPARE(QFileInfo(configFile).isDir(), fileWasDir);
        if (fileWasDir)
            QVERIFY(QFileInfo::exists(configFile + "/inside")); // the folder is left alone
    }
};

// Starts a QCoreApplication only, so these tests run without a display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
