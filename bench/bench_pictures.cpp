// Time of the hover over an element whose picture is the largest shown (pnElmMouseMove
// after a move over the tab's background, so that every iteration enters the cell anew),
// once the picture has been decoded the first time; and the growth of the peak resident
// memory (VmHWM) from before that first decode to the end of the row.
//   ./bench/bench_pictures -iterations 200
//
// Pictures, made by a child process before the benchmark starts (so that making them does
// not enter the peak): a PNG and a baseline JPEG of 7071 x 7071 pixels (the most shown,
// 50 megapixels, decoded at the size of the picture area as they are read), and a
// progressive JPEG at the most shown of a picture that is held whole while it is read.
// Each row forgets the decoded pictures and resets the peak first; the first decode's time
// and the peak's growth are printed as "first decode" lines.
// "Drawn" rows add the layout and the drawing of the picture area that follow.
// Floor: the same picture, decoded beforehand, set on the picture area directly.
#include "base/uPictures.h"
#include "bench/benchmain.h"
#include "ui/frmTable.h"
#include "ui/uPanel.h"

#include <QElapsedTimer>
#include <QImageWriter>
#include <QLabel>
#include <QTabWidget>

#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString gPictures; // the folder of the pictures made for the benchmark

// Peak resident memory of this process, in kilobytes.
qint64 peakKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Sets the peak back to the memory resident now (Linux 4.0 and later).
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(x * 255 / w, y * 255 / h, (x ^ y) & 0xff);
    }
    return image;
}

bool save(const QImage &image, const QString &name, const char *format, bool progressive)
{
    QImageWriter writer(gPictures + name, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(85);
    return writer.write(image);
}

// Makes the pictures in a child process; false when that failed.
bool makePictures()
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const QImage largest = pattern(7071, 7071);
        const QImage whole = pattern(2896, 1810); // 5,241,760 pixels
        const bool ok = save(largest, QStringLiteral("Fe.png"), "png", false) &&
                        save(largest, QStringLiteral("Cu.jpg"), "jpeg", false) &&
                        save(whole, QStringLiteral("Ag.jpg"), "jpeg", true);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class BenchPictures : public QObject
{
    Q_OBJECT
private slots:
    void init() { bench::settle(); }
    void initTestCase()
    {
        PicturesDir = gPictures;
        m_form = std::make_unique<TTableForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
    }
    void cleanupTestCase() { m_form.reset(); }

    void hover_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<bool>("isFloor");
        for (bool drawing : {false, true}) {
            const QByteArray suffix = drawing ? ", drawn" : "";
            BENCH_PAIR("PNG 7071 x 7071 (50 MP), after the first decode" + suffix, QStringLiteral("pnFe")
                                                                                       << drawing);
            BENCH_PAIR("baseline JPEG 7071 x 7071 (50 MP), after the first decode" + suffix,
                       QStringLiteral("pnCu") << drawing);
            BENCH_PAIR("progressive JPEG 2896 x 1810 (held whole), after the first decode" + suffix,
                       QStringLiteral("pnAg") << drawing);
        }
    }
    void hover()
    {
        QFETCH(QString, cell);
        QFETCH(bool, drawing);
        QFETCH(bool, isFloor);
        auto *panel = m_form->findChild<TPanel *>(cell);
        QVERIFY(panel);
        ClearPictureCache();
        m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
        bench::settle();
        resetPeak();
        const qint64 before = peakKB();
        QElapsedTimer first;
        first.start();
        m_form->pnElmMouseMove(panel, Qt::NoModifier, 5, 5);
        const qint64 firstMs = first.elapsed();
        const QPixmap shown = m_form->imgAtom1->pixmap(Qt::ReturnByValue);
        QVERIFY2(!shown.isNull(), "the picture is not shown");

        QBENCHMARK
        {
            if (isFloor) {
                m_form->imgAtom1->clear();
                m_form->imgAtom1->setPixmap(shown);
            } else {
                m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
                m_form->pnElmMouseMove(panel, Qt::NoModifier, 5, 5);
            }
            if (drawing) { // the layout and the drawing of what changed
                QCoreApplication::sendPostedEvents();
                m_form->imgAtom1->repaint();
            }
        }
        QVERIFY(!m_form->imgAtom1->pixmap(Qt::ReturnByValue).isNull());
        if (!isFloor)
            std::printf("first decode: %s: %lld ms, VmHWM %lld kB -> %lld kB (+%lld kB)\n",
                        QTest::currentDataTag(), firstMs, before, peakKB(), peakKB() - before);
    }

private:
    std::unique_ptr<TTableForm> m_form;
};

int main(int argc, char **argv)
{
    QTemporaryDir pictures;
    if (!pictures.isValid())
        return 1;
    gPictures = pictures.path() + QLatin1Char('/');
    if (!makePictures()) {
        std::fprintf(stderr, "bench_pictures: could not make the pictures\n");
        return 1;
    }
    return bench::run<BenchPictures>(argc, argv, true);
}

#include "bench_pictures.moc"
