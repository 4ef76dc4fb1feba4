/*
 * Checks how a picture is looked up by an element's symbol, using files created below a temporary
 * root directory. One group of tests calls SearchPictureIn() on a single directory, another calls
 * GetPicturePath(), which goes through the directories that PictureDirectories() lists and takes
 * the first hit. The tests share global state: the system root and PicturesDir are set once before
 * the first test, while the log settings and the picture directories below the root are reset
 * before each test and each data row. Files made by one test therefore never reach the next.
 */
#include "testmain.h"

#include "app/uDebug.h"
#include "app/uInit.h"
#include "app/uPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestPictures : public QObject
{
    Q_OBJECT

    QTemporaryDir FRoot;

    // Ends in a slash so that a file name can be appended directly.
    QString userPics() const { return FRoot.path() + QStringLiteral("/home/.quelvara/pics/"); }
    // The literal must begin with a slash, since it is joined to the root as it stands.
    QString systemPics(const char *literal) const { return FRoot.path() + QLatin1String(literal); }

    // Creates missing parent directories first, because QFile::open() does not. It has to return
    // void, as QVERIFY contains a plain return.
    static void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    // The directories the search finds nothing in unless a test puts a file there.
    void clearDirs()
    {
        for (const char *d :
             {"/home/.quelvara/pics", "/usr/share/quelvara/pics", "/usr/local/share/quelvara/pics"}) {
            // Removal is recursive because a test may leave a subdirectory behind, as
            // directoryNamedLikePicture() does with Fe.jpg. The directories are then made again,
            // so a search meets an empty directory rather than a missing one.
            QDir(systemPics(d)).removeRecursively();
            QDir().mkpath(systemPics(d));
        }
    }

private slots:
    // A QSKIP here skips the whole class. That is needed because clearDirs() does not touch the
    // build tree's directory, and a picture there would win over the third and fourth directories.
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

    // Qt Test runs this before every test function and every data row. Resetting VerboseLevel here
    // means that a test which raises it to vlHigh need not restore it, even if it stops early on a
    // failed check.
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
        // This entry has no trailing slash, unlike the other three, so the search has to cope with
        // both forms.
        QCOMPARE(dirs.at(1), GetProgramDir() + QStringLiteral("../pics"));
        QCOMPARE(dirs.at(2), systemPics("/usr/share/quelvara/pics/"));
        QCOMPARE(dirs.at(3), systemPics("/usr/local/share/quelvara/pics/"));
    }

    void searchIn_data()
    {
        QTest::addColumn<QStringList>("files");  // names created in the directory
        QTest::addColumn<bool>("trailingSlash"); // directory given with its "/"
        QTest::addColumn<QString>("expected");   // found name, empty for none
        QTest::addRow("none") << QStringList{} << true << "";
        QTest::addRow("png only") << QStringList{"Fe.png"} << true << "Fe.png";
        // In the rows that compare two extensions the expected file is created last, so a search
        // that took the oldest file would fail.
        QTest::addRow("jpg before png") << QStringList{"Fe.png", "Fe.jpg"} << true << "Fe.jpg";
        QTest::addRow("jpg before jpeg") << QStringList{"Fe.jpeg", "Fe.jpg"} << true << "Fe.jpg";
        QTest::addRow("jpeg before png") << QStringList{"Fe.png", "Fe.jpeg"} << true << "Fe.jpeg";
        QTest::addRow("png before gif") << QStringList{"Fe.gif", "Fe.png"} << true << "Fe.png";
        QTest::addRow("gif last") << QStringList{"Fe.gif"} << true << "Fe.gif";
        QTest::addRow("no slash given") << QStringList{"Fe.gif"} << false << "Fe.gif";
        // Needs a case-sensitive file system; on any other, Fe.JPG would also answer to Fe.jpg.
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
        // The result has exactly one slash before the name in both forms: "no slash given" passes
        // ".../pics" and expects ".../pics/Fe.gif". An empty expectation is mapped to an empty
        // string, as dir + expected would otherwise give the directory itself.
        QCOMPARE(SearchPictureIn(given, QStringLiteral("Fe")),
                 expected.isEmpty() ? QString() : dir + expected);
    }

    // Fe.jpg comes first in the extension order but is a directory, so the search must pass over
    // it and go on to Fe.gif.
    void directoryNamedLikePicture()
    {
        const QString dir = systemPics("/usr/share/quelvara/pics/");
        QVERIFY(QDir().mkpath(dir + QStringLiteral("Fe.jpg")));
        touch(dir + QStringLiteral("Fe.gif"));
        QCOMPARE(SearchPictureIn(dir, QStringLiteral("Fe")), dir + QStringLiteral("Fe.gif"));
    }

    // Adding the missing slash to an empty name would turn the search to /Fe.jpg and its like in
    // the real root.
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
        // A search without a hit still logs its line, which then ends right after "result: ".
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("Path ") + dir +
                                      QStringLiteral(" checked for pictures with result: ")),
                 qPrintable(lines.at(1)));
    }

    // VerboseLevel is still vlLow from init(), at which the search must log nothing.
    void searchInLogIsHighLevel()
    {
        testsupport::LogCapture log;
        SearchPictureIn(systemPics("/usr/share/quelvara/pics/"), QStringLiteral("Fe"));
        QCOMPARE(log.text(), QString());
    }

    // Exactly four lines show that each directory is searched once, in list order, and that a hit
    // in the last one adds no error line.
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
        // Directory order outweighs extension order: the .gif in the user directory wins over a
        // .jpg in a later directory. The next row checks the same between the two system
        // directories.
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

    // At vlLow the four search lines are suppressed, so the error is the only line left.
    void notFound()
    {
        testsupport::LogCapture log;
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), QString());
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("*** ERROR: Can't find picture for \"Fe\"!")),
                 qPrintable(lines.at(0)));
    }

    // The doubled slash in PicturesDir must not show up in the returned path. PicturesDir is put
    // back at the end because init() does not reset it.
    void resultIsNormalised()
    {
        PicturesDir = userPics().replace(QStringLiteral("/home/"), QStringLiteral("//home/"));
        touch(userPics() + QStringLiteral("Fe.png"));
        QCOMPARE(GetPicturePath(QStringLiteral("Fe")), userPics() + QStringLiteral("Fe.png"));
        PicturesDir = userPics();
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included below, after the
// class definition.
QUELVARA_TEST_MAIN(TestPictures)
#include "tst_uPictures.moc"
