// Element pictures that are cut short, empty, lie about their size or are no file at all,
// shown by the hover tile of the table and by the list tab's details: nothing crashes or
// hangs, and the picture area is either cleared (the details then say "No picture
// available... ") or shows what could be decoded of this element's own picture, never the
// picture of the element shown before.
#include "testfixtures.h"
#include "testmain.h"

#include "faultsupport.h"
#include "picturebytes.h"

#include "base/uInit.h"
#include "base/uPictures.h"
#include "data/uElemListClass.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTabWidget>

#include <memory>
#include <sys/stat.h>

namespace {

// The pictures under test are of iron, 20 x 40 (portrait); oxygen's good picture is 50 x 30
// (landscape), so a picture left over from oxygen is told apart by its proportions.
using testpictures::be32;
using testpictures::encoded;
using testpictures::noise;
using testpictures::pngChunk;

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// A well-formed PNG header announcing `w` x `h` pixels, with no image data at all.
QByteArray pngClaiming(quint32 w, quint32 h)
{
    const QByteArray ihdr = be32(w) + be32(h) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return kPngSignature + pngChunk("IHDR", ihdr) + pngChunk("IEND", QByteArray());
}

// A GIF whose screen is 20 x 40 and whose image stops right after its descriptor.
QByteArray gifCutInTheImage()
{
    QByteArray gif("GIF89a");
    gif += QByteArray("\x14\x00\x28\x00\x80\x00\x00", 7);              // 20 x 40, 2-colour table
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6);                  // black, white
    gif += QByteArray("\x2c\x00\x00\x00\x00\x14\x00\x28\x00\x00", 10); // image descriptor
    gif += QByteArray("\x02\x10\x84", 3);                              // code size, first block, cut
    return gif;
}

using testsupport::moveMouse;

// Null, or a picture in portrait format (iron's own, not oxygen's).
bool clearedOrOwn(const QPixmap &p)
{
    return p.isNull() || p.height() > p.width();
}

} // namespace

class TestFaultsPictures : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTableForm> m_form;
    QTemporaryDir m_root;
    QString m_pics;

    TPanel *cell(const char *name) const { return m_form->findChild<TPanel *>(QLatin1String(name)); }
    QPixmap hoverPicture() const { return m_form->imgAtom1->pixmap(Qt::ReturnByValue); }
    void removePictures(const char *symbol)
    {
        for (const char *ext : {".jpg", ".jpeg", ".png", ".gif"})
            QFile::remove(m_pics + QLatin1String(symbol) + QLatin1String(ext));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::initWindowTest());
        QVERIFY(m_root.isValid());
        SetSystemRoot(m_root.path()); // no installed pictures
        m_pics = m_root.path() + QStringLiteral("/pics/");
        QVERIFY(QDir().mkpath(m_pics));
        PicturesDir = m_pics;
        QVERIFY(noise(50, 30).save(m_pics + QStringLiteral("O.png")));
        m_form = std::make_unique<TTableForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanupTestCase()
    {
        m_form.reset();
        SetSystemRoot(QString());
    }

    void brokenPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // "fifo": a named pipe instead of a file

        const QImage own = noise(20, 40);
        const QByteArray png = encoded(own, "PNG");
        const QByteArray jpeg = encoded(own, "JPEG");
        QTest::addRow("empty PNG") << "Fe.png" << QByteArray("");
        QTest::addRow("PNG signature only") << "Fe.png" << kPngSignature;
        QTest::addRow("PNG cut after its header") << "Fe.png" << png.left(33);
        QTest::addRow("PNG cut in its image data") << "Fe.png" << png.left(png.size() / 2);
        QTest::addRow("PNG without its last byte") << "Fe.png" << png.left(png.size() - 1);
        QTest::addRow("PNG announcing 30000 x 30000 pixels") << "Fe.png" << pngClaiming(30000, 30000);
        QTest::addRow("PNG announcing 0 x 0 pixels") << "Fe.png" << pngClaiming(0, 0);
        QTest::addRow("JPEG cut after its header") << "Fe.jpg" << jpeg.left(200);
        QTest::addRow("JPEG cut in half") << "Fe.jpg" << jpeg.left(jpeg.size() / 2);
        QTest::addRow("GIF cut in its image") << "Fe.gif" << gifCutInTheImage();
        QTest::addRow("GIF header only") << "Fe.gif" << QByteArray("GIF89a");
        QTest::addRow("PNG bytes named .jpg, cut") << "Fe.jpg" << png.left(png.size() / 3);
        QTest::addRow("a pipe named like the picture") << "Fe.png" << QByteArray("fifo");
    }

    void brokenPicture()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        testsupport::LogCapture log;
        removePictures("Fe");
        const QString path = m_pics + file;
        if (bytes == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else
            QVERIFY(testsupport::writeAll(path, bytes));

        // Hover: oxygen's picture first, then iron's broken one.
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
        moveMouse(cell("pnO"));
        QVERIFY(!hoverPicture().isNull());
        moveMouse(cell("pnFe"));
        QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("Fe"));
        QVERIFY2(clearedOrOwn(hoverPicture()), "the hover still shows the previous element's picture");
        moveMouse(cell("pnFe")); // the same cell again
        QVERIFY(clearedOrOwn(hoverPicture()));
        m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
        QVERIFY(hoverPicture().isNull());

        // Details: oxygen's picture first, then iron's.
        TListPage *list = m_form->listPage();
        m_form->pnElmClick(cell("pnO"));
        QVERIFY(!list->imgAtom->isHidden());
        QVERIFY(!list->imgAtom->pixmap(Qt::ReturnByValue).isNull());
        m_form->pnElmClick(cell("pnFe"));
        QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
        const QPixmap shown = list->imgAtom->pixmap(Qt::ReturnByValue);
        if (list->imgAtom->isHidden()) {
            QVERIFY(!list->lbNoPic->isHidden());
            QCOMPARE(list->lbNoPic->text(), QStringLiteral("No picture available... "));
            QVERIFY(shown.isNull());
        } else {
            QVERIFY(list->lbNoPic->isHidden());
            QVERIFY2(!shown.isNull() && clearedOrOwn(shown),
                     "the details show the previous element's picture");
        }

        removePictures("Fe");
        QFile::remove(path);
    }

    // A picture with more pixels than is shown is refused from its header, by the hover and
    // by the details alike, with one warning line in all; a picture put in its place is shown.
    void oversizedPicture()
    {
        removePictures("Fe");
        ClearPictureCache();
        const QString path = m_pics + QStringLiteral("Fe.png");
        QVERIFY(testsupport::writeAll(path, testpictures::pngAnnouncing(20000, 20000)));
        testsupport::LogCapture log;
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        for (int round = 0; round < 2; ++round) {
            m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
            moveMouse(cell("pnFe"));
            QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("Fe"));
            QVERIFY(hoverPicture().isNull());
        }
        TListPage *list = m_form->listPage();
        m_form->pnElmClick(cell("pnFe"));
        QVERIFY(list->imgAtom->isHidden());
        QVERIFY(!list->lbNoPic->isHidden());
        const QStringList warnings = log.lines().filter(QStringLiteral("! WARNING: Picture"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("has 20000 x 20000 pixels")),
                 qPrintable(warnings.first()));

        // A picture of its own proportions in its place: shown at the size of each area.
        QVERIFY(testsupport::writeAll(path, testpictures::encoded(testpictures::noise(200, 400), "PNG")));
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
        moveMouse(cell("pnFe"));
        const QPixmap hover = hoverPicture();
        QCOMPARE(hover.size() / hover.devicePixelRatio(),
                 QSize(200, 400).scaled(m_form->imgAtom1->size(), Qt::KeepAspectRatio));
        m_form->pnElmClick(cell("pnFe"));
        QVERIFY(!list->imgAtom->isHidden());
        const QPixmap details = list->imgAtom->pixmap(Qt::ReturnByValue);
        QCOMPARE(details.size() / details.devicePixelRatio(),
                 QSize(200, 400).scaled(list->imgAtom->size(), Qt::KeepAspectRatio));
        removePictures("Fe");
    }
};

QUELVARA_TEST_MAIN(TestFaultsPictures)
#include "tst_faults_pictures.moc"
