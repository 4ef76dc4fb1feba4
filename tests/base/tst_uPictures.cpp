#include "testmain.h"

#include "picturebytes.h"

#include "base/uDebug.h"
#include "base/uInit.h"
#include "base/uPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

class TestPictures : public QObject
{
    Q_OBJECT

    QTemporaryDir FRoot;

    QString userPics() const { return FRoot.path() + QStringLiteral("/home/.quelvara/pics/"); }
    QString systemPics(const char *literal) const { return FRoot.path() + QLatin1String(literal); }

    static void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    // Sets the directory's access and modification times to one fixed time long past, as for
    // a directory nobody has changed for a while (its change time stays the present).
    static void age(const QString &dir)
    {
        timespec times[2];
        times[0].tv_sec = 1577836800; // 1 January 2020
        times[0].tv_nsec = 0;
        times[1] = times[0];
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(dir).constData(), times, 0) == 0);
    }

    // In `dir`: "+name" writes a file, "-name" removes it, "dname" makes a directory and
    // "rname" removes one.
    static void apply(const QString &dir, const QStringList &changes)
    {
        for (const QString &c : changes) {
            const QString path = dir + c.mid(1);
            switch (c.at(0).unicode()) {
            case '+':
                touch(path);
                break;
            case '-':
                QVERIFY(QFile::remove(path));
                break;
            case 'd':
                QVERIFY(QDir().mkdir(path));
                break;
            case 'r':
                QVERIFY(QDir().rmdir(path));
                break;
            default:
                QFAIL(qPrintable(QStringLiteral("unknown change ") + c));
            }
        }
    }

    // The directories the search finds nothing in unless a test puts a file there.
    void clearDirs()
    {
        for (const char *d :
             {"/home/.quelvara/pics", "/usr/share/quelvara/pics", "/usr/local/share/quelvara/pics"}) {
            QDir(systemPics(d)).removeRecursively();
            QDir().mkpath(systemPics(d));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FRoot.isValid());
        SetSystemRoot(FRoot.path());
        PicturesDir = userPics();
        // The second directory is the build tree's; it must not hold iron's picture.
        for (const char *ext : {".jpg", ".jpeg", ".png", ".gif"})
            if (QFileInfo::exists(GetProgramDir() + QStringLiteral("../pics/Fe") + QLatin1String(ext)))
                QSKIP("the program directory's ../pics holds a picture of iron");
    }

    void cleanupTestCase() { SetSystemRoot(QString()); }

    void init()
    {
        clearDirs();
        VerboseLevel = vlLow;
        LogIndent = 0;
        DebugResetLineState();
    }

    void directories()
    {
        const QStringList dirs = PictureDirectories();
        QCOMPARE(dirs.size(), 4);
        QCOMPARE(dirs.at(0), PicturesDir);
        QCOMPARE(dirs.at(1), GetProgramDir() + QStringLiteral("../pics"));
        QCOMPARE(dirs.at(2), systemPics("/usr/share/quelvara/pics/"));
        QCOMPARE(dirs.at(3), systemPics("/usr/local/share/quelvara/pics/"));
    }

    // A program below another prefix (unpacked package, /opt) also searches the pictures
    // installed below that prefix, after the fixed directories.
    void installedBelowPrefix_data()
    {
        QTest::addColumn<QStringList>("files"); // paths below the root
        QTest::addColumn<QString>("expected");  // below the root, empty for none
        QTest::addRow("only there") << QStringList{"/opt/q/share/quelvara/pics/Fe.png"}
                                    << "/opt/q/bin/../share/quelvara/pics/Fe.png";
        QTest::addRow("system directory first")
            << QStringList{"/opt/q/share/quelvara/pics/Fe.jpg", "/usr/local/share/quelvara/pics/Fe.gif"}
            << "/usr/local/share/quelvara/pics/Fe.gif";
        QTest::addRow("other prefix") << QStringList{"/opt/other/share/quelvara/pics/Fe.png"} << "";
    }
    void installedBelowPrefix()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath(FRoot.path() + QStringLiteral("/opt/q/bin")));
        QVERIFY(QDir().mkpath(FRoot.path() + QStringLiteral("/opt/q/share/quelvara/pics")));
        for (const QString &f : files)
            touch(FRoot.path() + f);
        const QString saved = InstallPrefix;
        InstallPrefix = FRoot.path() + QStringLiteral("/opt/q/bin/../");
        const QString installed = InstalledPicturesDir();
        const QStringList dirs = PictureDirectories();
        const QString found = GetPicturePath(QStringLiteral("Fe"));
        InstallPrefix = saved;
        QDir(FRoot.path() + QStringLiteral("/opt")).removeRecursively();
        QCOMPARE(installed, FRoot.path() + QStringLiteral("/opt/q/bin/../share/quelvara/pics/"));
        QCOMPARE(dirs.size(), 5);
        QCOMPARE(dirs.last(), installed);
        QCOMPARE(found, expected.isEmpty() ? QString() : FRoot.path() + expected);
    }

    void noInstalledDirectoryBeforePrefix()
    {
        const QString saved = InstallPrefix;
        InstallPrefix.clear();
        const QString installed = InstalledPicturesDir();
        const int count = PictureDirectories().size();
        InstallPrefix = saved;
        QCOMPARE(installed, QString());
        QCOMPARE(count, 4);
    }

    void searchIn_data()
    {
        QTest::addColumn<QStringList>("files");  // names created in the directory
        QTest::addColumn<bool>("trailingSlash"); // directory given with its "/"
        QTest::addColumn<QString>("expected");   // found name, empty for none
        QTest::addRow("none") << QStringList{} << true << "";
        QTest::addRow("png only") << QStringList{"Fe.png"} << true << "Fe.png";
        QTest::addRow("jpg before png") << QStringList{"Fe.png", "Fe.jpg"} << true << "Fe.jpg";
        QTest::addRow("jpg before jpeg") << QStringList{"Fe.jpeg", "Fe.jpg"} << true << "Fe.jpg";
        QTest::addRow("jpeg before png") << QStringList{"Fe.png", "Fe.jpeg"} << true << "Fe.jpeg";
        QTest::addRow("png before gif") << QStringList{"Fe.gif", "Fe.png"} << true << "Fe.png";
        QTest::addRow("gif last") << QStringList{"Fe.gif"} << true << "Fe.gif";
        QTest::addRow("no slash given") << QStringList{"Fe.gif"} << false << "Fe.gif";
        QTest::addRow("case kept") << QStringList{"fe.png", "FE.jpg", "Fe.JPG"} << true << "";
        QTest::addRow("other element") << QStringList{"F.png", "Fer.png"} << true << "";
        QTest::addRow("other extension") << QStringList{"Fe.bmp", "Fe"} << true << "";
    }
    void searchIn()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, trailingSlash);
        QFETCH(QString, expected);
        const QString dir = systemPics("/usr/share/quelvara/pics/");
        for (const QString &f : files)
            touch(dir + f);
        QString given = dir;
        if (!trailingSlash)
            given.chop(1);
        QCOMPARE(SearchPictureIn(given, QStringLiteral("Fe")),
                 expected.isEmpty() ? QString() : dir + expected);
    }

    void directoryNamedLikePicture()
    {
        const QString dir = systemPics("/usr/share/quelvara/pics/");
        QVERIFY(QDir().mkpath(dir + QStringLiteral("Fe.jpg")));
        touch(dir + QStringLiteral("Fe.gif"));
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), dir + QStringLiteral("Fe.gif"));
    }

    void emptyDirectoryIsNotRoot() { QCOMPARE(SearchPictureIn(QString(), QStringLiteral("Fe")), QString()); }

    void searchInLogLine()
    {
        const QString dir = systemPics("/usr/share/quelvara/pics");
        touch(dir + QStringLiteral("/Fe.png"));
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        SearchPictureIn(dir, QStringLiteral("Fe"));
        SearchPictureIn(dir, QStringLiteral("Xx"));
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 2);
        // The directory as given, the result with the "/" added.
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("Path ") + dir +
                                      QStringLiteral(" checked for pictures with result: ") + dir +
                                      QStringLiteral("/Fe.png")),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("Path ") + dir +
                                      QStringLiteral(" checked for pictures with result: ")),
                 qPrintable(lines.at(1)));
    }

    void searchInLogIsHighLevel()
    {
        testsupport::LogCapture log;
        SearchPictureIn(systemPics("/usr/share/quelvara/pics/"), QStringLiteral("Fe"));
        QCOMPARE(log.text(), QString());
    }

    void foundInFourthDirectory()
    {
        const QString fourth = systemPics("/usr/local/share/quelvara/pics/");
        touch(fourth + QStringLiteral("Fe.png"));
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), fourth + QStringLiteral("Fe.png"));
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 4);
        const QStringList dirs = PictureDirectories();
        for (int i = 0; i < 3; ++i)
            QVERIFY2(lines.at(i).endsWith(QStringLiteral("Path ") + dirs.at(i) +
                                          QStringLiteral(" checked for pictures with result: ")),
                     qPrintable(lines.at(i)));
        QVERIFY(lines.at(3).endsWith(QStringLiteral("result: ") + fourth + QStringLiteral("Fe.png")));
    }

    void order_data()
    {
        QTest::addColumn<QStringList>("files"); // paths below the root
        QTest::addColumn<QString>("expected");
        QTest::addRow("jpg beats png in one directory")
            << QStringList{"/usr/local/share/quelvara/pics/Fe.png", "/usr/local/share/quelvara/pics/Fe.jpg"}
            << "/usr/local/share/quelvara/pics/Fe.jpg";
        QTest::addRow("user directory first")
            << QStringList{"/usr/share/quelvara/pics/Fe.jpg", "/home/.quelvara/pics/Fe.gif"}
            << "/home/.quelvara/pics/Fe.gif";
        QTest::addRow("usr before usr/local")
            << QStringList{"/usr/local/share/quelvara/pics/Fe.jpg", "/usr/share/quelvara/pics/Fe.gif"}
            << "/usr/share/quelvara/pics/Fe.gif";
    }
    void order()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        for (const QString &f : files)
            touch(FRoot.path() + f);
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), FRoot.path() + expected);
    }

    void notFound()
    {
        testsupport::LogCapture log;
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), QString());
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("*** ERROR: Can't find picture for \"Fe\"!")),
                 qPrintable(lines.at(0)));
    }

    // A lookup after the directory's entries changed sees the change, whether the directory
    // had not changed for a while before the first lookup ("settled") or had just changed.
    void changeAfterLookup_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QStringList>("before");  // see apply()
        QTest::addColumn<QString>("first");       // found by the first lookup
        QTest::addColumn<QStringList>("changes"); // see apply()
        QTest::addColumn<QString>("expected");    // found afterwards
        for (bool settled : {false, true}) {
            const char *when = settled ? "settled" : "fresh";
            QTest::addRow("%s, picture added", when)
                << settled << QStringList{} << "" << QStringList{"+Fe.png"} << "Fe.png";
            QTest::addRow("%s, picture removed", when)
                << settled << QStringList{"+Fe.png"} << "Fe.png" << QStringList{"-Fe.png"} << "";
            QTest::addRow("%s, earlier extension added", when)
                << settled << QStringList{"+Fe.png"} << "Fe.png" << QStringList{"+Fe.jpg"} << "Fe.jpg";
            QTest::addRow("%s, first of two removed", when) << settled << QStringList{"+Fe.jpg", "+Fe.gif"}
                                                            << "Fe.jpg" << QStringList{"-Fe.jpg"} << "Fe.gif";
            QTest::addRow("%s, picture replaced by a directory", when)
                << settled << QStringList{"+Fe.png"} << "Fe.png" << QStringList{"-Fe.png", "dFe.png"} << "";
            QTest::addRow("%s, directory replaced by a picture", when)
                << settled << QStringList{"dFe.jpg", "+Fe.gif"} << "Fe.gif"
                << QStringList{"rFe.jpg", "+Fe.jpg"} << "Fe.jpg";
        }
    }
    void changeAfterLookup()
    {
        QFETCH(bool, settled);
        QFETCH(QStringList, before);
        QFETCH(QString, first);
        QFETCH(QStringList, changes);
        QFETCH(QString, expected);
        const QString dir = systemPics("/usr/share/quelvara/pics/");
        apply(dir, before);
        if (settled)
            age(dir);
        const auto path = [&](const QString &name) { return name.isEmpty() ? QString() : dir + name; };
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), path(first));
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), path(first)); // nothing changed
        apply(dir, changes);
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), path(expected));
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), path(expected));
    }

    // A picture that is a symbolic link is found as long as its target is a file, also when
    // only the target changes and the directory holding the link stays the same.
    void linkTargetChanges_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::addColumn<bool>("targetFirst"); // the target exists at the first lookup
        for (bool settled : {false, true}) {
            const char *when = settled ? "settled" : "fresh";
            QTest::addRow("%s, target removed", when) << settled << true;
            QTest::addRow("%s, target made", when) << settled << false;
        }
    }
    void linkTargetChanges()
    {
        QFETCH(bool, settled);
        QFETCH(bool, targetFirst);
        const QString dir = systemPics("/usr/share/quelvara/pics/");
        const QString target = systemPics("/elsewhere/iron.png");
        const QString link = dir + QStringLiteral("Fe.jpg");
        const QString file = dir + QStringLiteral("Fe.png");
        QFile::remove(target);
        if (targetFirst)
            touch(target);
        QVERIFY(QFile::link(target, link));
        touch(file);
        if (settled)
            age(dir);
        bool present = targetFirst;
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), present ? link : file);
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), present ? link : file); // nothing changed
        for (int k = 0; k < 2; ++k) {
            present = !present;
            if (present)
                touch(target);
            else
                QVERIFY(QFile::remove(target));
            QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), present ? link : file);
        }
        QFile::remove(target);
    }

    // The directory goes away after a lookup, or another one takes its place.
    void directoryChanges_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("change"); // "remove", "remake" (empty) or "replace"
        QTest::addColumn<QString>("expected");
        for (bool settled : {false, true}) {
            const char *when = settled ? "settled" : "fresh";
            QTest::addRow("%s, removed", when) << settled << "remove"
                                               << "";
            QTest::addRow("%s, removed and made again", when) << settled << "remake"
                                                              << "";
            // The other directory has the same modification time and its own picture.
            QTest::addRow("%s, replaced by another", when) << settled << "replace"
                                                           << "Fe.gif";
        }
    }
    void directoryChanges()
    {
        QFETCH(bool, settled);
        QFETCH(QString, change);
        QFETCH(QString, expected);
        const QString dir = systemPics("/usr/share/quelvara/pics/");
        const QString other = systemPics("/usr/share/quelvara/other/");
        QDir(other).removeRecursively();
        touch(dir + QStringLiteral("Fe.png"));
        touch(other + QStringLiteral("Fe.gif"));
        if (settled) {
            age(dir);
            age(other);
        }
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), dir + QStringLiteral("Fe.png"));
        QVERIFY(QDir(dir).removeRecursively());
        if (change == QLatin1String("remake"))
            QVERIFY(QDir().mkpath(dir));
        else if (change == QLatin1String("replace"))
            QVERIFY(QDir().rename(other, dir));
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), expected.isEmpty() ? QString() : dir + expected);
        QDir(other).removeRecursively();
    }

    // The log says every time that nothing was found, and what every directory gave.
    void notFoundLogEveryLookup()
    {
        for (const char *d :
             {"/home/.quelvara/pics", "/usr/share/quelvara/pics", "/usr/local/share/quelvara/pics"})
            age(systemPics(d));
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), QString());
        const QStringList first = log.lines();
        log.clear();
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), QString());
        const QStringList second = log.lines();
        QCOMPARE(first.size(), 5);
        QCOMPARE(second.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(second.at(i).mid(second.at(i).indexOf(QLatin1Char(']'))),
                     first.at(i).mid(first.at(i).indexOf(QLatin1Char(']'))));
        QVERIFY(second.last().endsWith(QStringLiteral("*** ERROR: Can't find picture for \"Fe\"!")));
    }

    // What a picture file gives: decoded to fit the area with its proportions kept, or
    // refused, before any pixel is decoded, when it has more pixels than its decoder can
    // take without holding the whole picture (one warning line, for every area together).
    void loadPicture_data()
    {
        using namespace testpictures;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("expected");      // invalid: no picture
        QTest::addColumn<qint64>("refusedAbove"); // the limit named in the warning, 0: none

        const qint64 streamed = MaxPicturePixels;
        const qint64 whole = PictureWholeDecodeBytes / 8;
        const QSize tile(316, 179);
        QTest::addRow("small PNG, enlarged")
            << encoded(noise(20, 40), "PNG") << tile << QSize(89, 179) << 0LL;
        QTest::addRow("PNG, shrunk") << encoded(noise(400, 100), "PNG") << tile << QSize(316, 79) << 0LL;
        QTest::addRow("PNG in a square")
            << encoded(noise(300, 150), "PNG") << QSize(200, 200) << QSize(200, 100) << 0LL;
        QTest::addRow("thin PNG keeps a row")
            << encoded(noise(2000, 1), "PNG") << tile << QSize(316, 1) << 0LL;
        QTest::addRow("progressive JPEG, shrunk")
            << encoded(noise(64, 32), "JPEG", true) << QSize(32, 32) << QSize(32, 16) << 0LL;
        QTest::addRow("PNG of 50 megapixels") << pngAnnouncing(7071, 7071) << tile << QSize() << 0LL;
        QTest::addRow("PNG above 50 megapixels") << pngAnnouncing(7072, 7072) << tile << QSize() << streamed;
        QTest::addRow("PNG of 20000 x 20000") << pngAnnouncing(20000, 20000) << tile << QSize() << streamed;
        // Its missing data is decoded as grey.
        QTest::addRow("baseline JPEG of 50 megapixels")
            << jpegAnnouncing(7071, 7071, false) << tile << QSize(179, 179) << 0LL;
        QTest::addRow("baseline JPEG above 50 megapixels")
            << jpegAnnouncing(7072, 7072, false) << tile << QSize() << streamed;
        QTest::addRow("interlaced PNG, held whole")
            << pngAnnouncing(3000, 3000, 8, 2, true) << tile << QSize() << whole;
        QTest::addRow("16-bit PNG, held whole") << pngAnnouncing(3000, 3000, 16) << tile << QSize() << whole;
        QTest::addRow("palette PNG, held whole")
            << pngAnnouncing(3000, 3000, 8, 3) << tile << QSize() << whole;
        QTest::addRow("palette PNG within the limit")
            << pngAnnouncing(2048, 2048, 8, 3) << tile << QSize() << 0LL;
        QTest::addRow("progressive JPEG, held whole")
            << jpegAnnouncing(3000, 3000, true) << tile << QSize() << whole;
        QTest::addRow("GIF, held whole") << gifAnnouncing(3000, 3000) << tile << QSize() << whole;
        QTest::addRow("no picture") << QByteArray("not a picture") << tile << QSize() << 0LL;
        QTest::addRow("empty file") << QByteArray() << tile << QSize() << 0LL;
    }
    void loadPicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, area);
        QFETCH(QSize, expected);
        QFETCH(qint64, refusedAbove);
        ClearPictureCache();
        const QString path = userPics() + QStringLiteral("Fe.png");
        QVERIFY(testsupport::writeAll(path, bytes));
        testsupport::LogCapture log;
        const QImage image = LoadPicture(path, area);
        QCOMPARE(image.isNull() ? QSize() : image.size(), expected);
        QCOMPARE(LoadPicture(path, area).cacheKey(), image.cacheKey());
        QVERIFY(LoadPicture(path, area + QSize(1, 1)).isNull() == image.isNull());
        const QStringList lines = log.lines();
        if (refusedAbove == 0) {
            QVERIFY2(lines.isEmpty(), qPrintable(log.text()));
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("! WARNING: Picture \"") + path +
                                        QStringLiteral("\" has ")),
                 qPrintable(lines.first()));
        QVERIFY2(lines.first().endsWith(QStringLiteral(" pixels, more than the ") +
                                        QString::number(refusedAbove) +
                                        QStringLiteral(" shown for its kind: not shown")),
                 qPrintable(lines.first()));
    }

    // A picture is decoded once while its file stays the same, and anew when it changes.
    void loadPictureKeepsUntilTheFileChanges()
    {
        using namespace testpictures;
        ClearPictureCache();
        const QString path = userPics() + QStringLiteral("O.png");
        const QSize area(316, 179);
        QVERIFY(testsupport::writeAll(path, encoded(noise(40, 20), "PNG")));
        const QImage first = LoadPicture(path, area);
        QCOMPARE(first.size(), QSize(316, 158));
        QCOMPARE(LoadPicture(path, area).cacheKey(), first.cacheKey());

        // Other content of the same size: told by the modification time.
        QByteArray other = encoded(noise(20, 40), "PNG");
        QVERIFY(testsupport::writeAll(path, other));
        timespec times[2];
        times[0].tv_sec = 1577836800;
        times[0].tv_nsec = 0;
        times[1] = times[0];
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        const QImage second = LoadPicture(path, area);
        QCOMPARE(second.size(), QSize(89, 179));
        QCOMPARE(LoadPicture(path, area).cacheKey(), second.cacheKey());

        // The same time, other bytes: told by the size.
        QVERIFY(testsupport::writeAll(path, encoded(noise(40, 40), "PNG")));
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        QCOMPARE(LoadPicture(path, area).size(), QSize(179, 179));

        // Gone, then back.
        QVERIFY(QFile::remove(path));
        QVERIFY(LoadPicture(path, area).isNull());
        QVERIFY(testsupport::writeAll(path, encoded(noise(40, 20), "PNG")));
        QCOMPARE(LoadPicture(path, area).size(), QSize(316, 158));
    }

    // Only a regular file is read: a pipe in its place neither blocks nor shows anything.
    void loadPictureReadsRegularFilesOnly()
    {
        ClearPictureCache();
        const QString fifo = userPics() + QStringLiteral("Fe.png");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        QVERIFY(LoadPicture(fifo, QSize(316, 179)).isNull());
        QVERIFY(LoadPicture(userPics(), QSize(316, 179)).isNull());
        QVERIFY(LoadPicture(QString(), QSize(316, 179)).isNull());
        QVERIFY(QFile::remove(fifo));
    }

    void resultIsNormalised()
    {
        PicturesDir = userPics().replace(QStringLiteral("/home/"), QStringLiteral("//home/"));
        touch(userPics() + QStringLiteral("Fe.png"));
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), userPics() + QStringLiteral("Fe.png"));
        PicturesDir = userPics();
    }
};

QUELVARA_TEST_MAIN(TestPictures)
#include "tst_uPictures.moc"
