// The picture of the periodic table and its printing: File > "Save table picture..." (PNG,
// SVG) and "Print..." (here to a PDF file). The PNG shows each shown cell's colour at the
// cell's place and nothing where a filter hid one, whatever the window's scale and the tab
// in front; the SVG is XML that carries the title; the print path gives a PDF; cancelling
// writes nothing; replacing a file asks first; a failed save keeps the old file and says
// so; the picture keeps its proportions and stays inside the rectangle it is given.
#include "testfixtures.h"
#include "testmain.h"

#include "faultsupport.h"

#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "text/ustrings.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"
#include "ui/uTablePicture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>

namespace {
const QString PngFilter = QStringLiteral("PNG image (*.png)");
const QString SvgFilter = QStringLiteral("SVG image (*.svg)");

// The colour most pixels of `area` have (the cell's background around its texts).
QColor dominantColor(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    return QColor::fromRgb(best);
}

// The inside of a part's place in the picture, without its border.
QRect inner(const QRectF &place)
{
    return place.toAlignedRect().adjusted(5, 5, -5, -5);
}

} // namespace

class TestTablePicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuItems();
    void keyboardAlone_data();
    void keyboardAlone();
    void pngShowsCellColours_data();
    void pngShowsCellColours();
    void filteredCellNotDrawn();
    void focusFrameLeftOut();
    void svgIsXmlWithTitle();
    void fileNameFollowsType_data();
    void fileNameFollowsType();
    void printToPdf_data();
    void printToPdf();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void replaceAsksFirst_data();
    void replaceAsksFirst();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void fitsTarget_data();
    void fitsTarget();

private:
    TPanel *cell(int number) const { return m_form->elementCell(number); }
    QImage savedPng(const QString &name);

    std::unique_ptr<TTableForm> m_form;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTablePicture::initTestCase()
{
    ResetColorSettings();
    m_form = testsupport::openMainWindow();
    QVERIFY(m_form);
}

void TestTablePicture::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Dialogs::clearQueues();
    Dialogs::clearShownMessages();
    m_form->PageControl1->setCurrentWidget(m_form->tsTable);
}

void TestTablePicture::cleanup()
{
    ElemList->ClearFilters();
    m_form->cbTableApplyFilters->setChecked(false);
    m_form->cbxLayout->setCurrentIndex(0);
    if (m_form->contentScale() != 1.0) {
        m_form->setContentScale(1.0);
        QTRY_COMPARE(m_form->contentScale(), 1.0);
    }
    Dialogs::clearQueues();
}

QImage TestTablePicture::savedPng(const QString &name)
{
    Dialogs::queueFileName(m_dir->filePath(name), PngFilter);
    m_form->mnuSaveTablePicture->trigger();
    QImage image;
    image.load(m_dir->filePath(name.endsWith(QLatin1String(".png")) ? name : name + QStringLiteral(".png")),
               "PNG");
    return image;
}

// Both items sit above the separator before Exit; printing has Ctrl+P.
void TestTablePicture::menuItems()
{
    const QList<QAction *> items = m_form->mnuFileMenu->actions();
    const int save = items.indexOf(m_form->mnuSaveTablePicture);
    const int print = items.indexOf(m_form->mnuPrint);
    const int separator = items.indexOf(m_form->MenuItem3);
    QVERIFY(save >= 0 && print == save + 1 && separator == print + 1);
    QCOMPARE(items.indexOf(m_form->mnuExit), separator + 1);
    QCOMPARE(m_form->mnuPrint->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

void TestTablePicture::keyboardAlone_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("Ctrl+P prints") << true;
    QTest::newRow("Alt+F, arrows and Enter save the picture") << false;
}

// Both items are reached without the mouse: Ctrl+P, and the File menu by its keys.
void TestTablePicture::keyboardAlone()
{
    QFETCH(bool, print);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    cell(26)->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(cell(26)->hasFocus());
    QString written;
    if (print) {
        written = m_dir->filePath(QStringLiteral("keys.pdf"));
        Dialogs::queuePrintToPdf(written);
        QTest::keyClick(cell(26), Qt::Key_P, Qt::ControlModifier);
    } else {
        written = m_dir->filePath(QStringLiteral("keys.png"));
        Dialogs::queueFileName(written, PngFilter);
        QTest::keyClick(m_form.get(), Qt::Key_F, Qt::AltModifier);
        QMenu *menu = m_form->mnuFileMenu;
        QTRY_VERIFY(menu->isVisible());
        for (int i = 0; i < 10 && menu->activeAction() != m_form->mnuSaveTablePicture; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), m_form->mnuSaveTablePicture);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QTRY_VERIFY(QFileInfo::exists(written));
    QVERIFY(testsupport::readAll(written).size() > 1000);
    QVERIFY(Dialogs::shownMessages().isEmpty());
}

void TestTablePicture::pngShowsCellColours_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("otherTab"); // the List tab is in front
    QTest::addColumn<QList<int>>("numbers");
    const QList<int> numbers{1, 6, 26, 58, 92, 112};
    QTest::newRow("blocks") << 0 << 1.0 << false << numbers;
    QTest::newRow("families") << 1 << 1.0 << false << numbers;
    QTest::newRow("families, window at 1.5") << 1 << 1.5 << false << numbers;
    QTest::newRow("mass gradient, list tab in front") << 2 << 1.0 << true << numbers;
}

void TestTablePicture::pngShowsCellColours()
{
    QFETCH(int, layout);
    QFETCH(double, scale);
    QFETCH(bool, otherTab);
    QFETCH(QList<int>, numbers);
    m_form->cbxLayout->setCurrentIndex(layout);
    if (scale != 1.0) {
        m_form->setContentScale(scale);
        QTRY_COMPARE(m_form->contentScale(), scale);
    }
    if (otherTab)
        m_form->PageControl1->setCurrentWidget(m_form->tsList);

    const QImage image = savedPng(QStringLiteral("table"));
    QVERIFY(!image.isNull());
    const TTablePictureSource source = m_form->tablePictureSource();
    // A fixed size, whatever the window's scale.
    QCOMPARE(image.size(), (TablePicture::designSize(source) * TablePicture::PngScale).toSize());
    const QRectF fitted = TablePicture::fittedRect(source, QRectF(image.rect()));
    QVERIFY(!fitted.isEmpty());
    for (int number : numbers) {
        TPanel *c = cell(number);
        QVERIFY(c);
        const QRectF place = TablePicture::partRect(source, fitted, c);
        QCOMPARE(dominantColor(image, inner(place)), c->color());
    }
    // The legend's swatches are drawn too: the first one of the docked legend.
    auto *legend = m_form->legendForm();
    QVERIFY(legend);
    TPanel *swatch = legend->findChild<TPanel *>();
    QVERIFY(swatch);
    const QRectF box = TablePicture::partRect(source, fitted, m_form->gbLegend);
    const double ratio = box.width() / m_form->gbLegend->width();
    const QPointF at =
        box.topLeft() + QPointF(swatch->mapTo(m_form->gbLegend, swatch->rect().center())) * ratio;
    QCOMPARE(QColor(image.pixel(at.toPoint())), swatch->color());
}

void TestTablePicture::filteredCellNotDrawn()
{
    // Iron's mass (55.845) is inside the bounds: the table shows it and hides the others.
    ElemList->AddFilter(testsupport::filter(fkMass, 55.0, 56.0));
    m_form->cbTableApplyFilters->setChecked(true);
    TPanel *shown = nullptr;
    TPanel *hidden = nullptr;
    for (TPanel *c : m_form->elementCells())
        (c->isHidden() ? hidden : shown) = c;
    QVERIFY(shown && hidden);

    const QImage image = savedPng(QStringLiteral("filtered.png"));
    QVERIFY(!image.isNull());
    const TTablePictureSource source = m_form->tablePictureSource();
    const QRectF fitted = TablePicture::fittedRect(source, QRectF(image.rect()));
    QCOMPARE(dominantColor(image, inner(TablePicture::partRect(source, fitted, shown))), shown->color());
    // The hidden cell's place shows the tab's background, not the cell.
    QCOMPARE(dominantColor(image, inner(TablePicture::partRect(source, fitted, hidden))), source.Background);
    QVERIFY(hidden->color() != source.Background);
}

// The keyboard user's focus frame is not drawn, and the focus stays on the cell.
void TestTablePicture::focusFrameLeftOut()
{
    TPanel *c = cell(26);
    m_form->activateWindow();
    c->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(c->hasFocus());
    const QImage image = savedPng(QStringLiteral("focus"));
    QVERIFY(!image.isNull());
    QVERIFY(c->hasFocus());
    const TTablePictureSource source = m_form->tablePictureSource();
    const QRectF place =
        TablePicture::partRect(source, TablePicture::fittedRect(source, QRectF(image.rect())), c);
    // The frame runs 2 to 4 design pixels inside the border.
    const double unit = place.width() / 36.0;
    const QRect band =
        QRectF(place.left() + 2 * unit, place.top() + 10 * unit, 2 * unit, 20 * unit).toAlignedRect();
    QCOMPARE(dominantColor(image, band.adjusted(1, 1, -1, -1)), c->color());
}

void TestTablePicture::svgIsXmlWithTitle()
{
    m_form->cbxLayout->setCurrentIndex(4);
    const QString title = m_form->cbxLayout->currentText();
    QVERIFY(!title.isEmpty());
    // Typed without suffix, the SVG type chosen.
    Dialogs::queueFileName(m_dir->filePath(QStringLiteral("table")), SvgFilter);
    m_form->mnuSaveTablePicture->trigger();
    QVERIFY(Dialogs::shownMessages().isEmpty());
    const QByteArray bytes = testsupport::readAll(m_dir->filePath(QStringLiteral("table.svg")));
    QXmlStreamReader xml(bytes);
    bool titled = false;
    bool titleDrawn = false;
    QString element;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            element = xml.name().toString();
        if (xml.isCharacters() && xml.text().toString().trimmed() == title) {
            titled = titled || element == QLatin1String("title");
            titleDrawn = titleDrawn || element == QLatin1String("text");
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(titled);
    QVERIFY(titleDrawn);
}

void TestTablePicture::fileNameFollowsType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no suffix, PNG") << "a" << PngFilter << "a.png";
    QTest::newRow("no suffix, SVG") << "a" << SvgFilter << "a.svg";
    QTest::newRow("no suffix, no type") << "a" << QString() << "a.png";
    QTest::newRow("ending in a dot") << "a." << SvgFilter << "a.svg";
    QTest::newRow("own suffix kept") << "a.SVG" << PngFilter << "a.SVG";
    QTest::newRow("dot in the folder") << "x.d/a" << SvgFilter << "x.d/a.svg";
}

void TestTablePicture::fileNameFollowsType()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(TablePicture::fileNameFor(typed, filter), expected);
}

void TestTablePicture::printToPdf_data()
{
    QTest::addColumn<bool>("throughMenu"); // else painted on a QPrinter, as for a printer
    QTest::newRow("print dialog to a PDF file") << true;
    QTest::newRow("on a printer device") << false;
}

void TestTablePicture::printToPdf()
{
    QFETCH(bool, throughMenu);
    const QString pdf = m_dir->filePath(QStringLiteral("table.pdf"));
    if (throughMenu) {
        Dialogs::queuePrintToPdf(pdf);
        m_form->mnuPrint->trigger();
        QVERIFY(Dialogs::shownMessages().isEmpty());
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(TablePicture::printPage(&printer, m_form->tablePictureSource()));
    }
    const QByteArray bytes = testsupport::readAll(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.size() > 1000);
}

void TestTablePicture::cancelWritesNothing_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("save dialog") << false;
    QTest::newRow("print dialog") << true;
}

void TestTablePicture::cancelWritesNothing()
{
    QFETCH(bool, print);
    if (print) {
        Dialogs::queuePrintToPdf(QString());
        m_form->mnuPrint->trigger();
    } else {
        Dialogs::queueFileName(QString());
        m_form->mnuSaveTablePicture->trigger();
    }
    QVERIFY(faults::entries(m_dir->path()).isEmpty());
    QVERIFY(Dialogs::shownMessages().isEmpty());
}

void TestTablePicture::replaceAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestTablePicture::replaceAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    const QString name = m_dir->filePath(QStringLiteral("old.png"));
    const QByteArray old("an old file");
    QVERIFY(testsupport::writeAll(name, old));
    // Typed without suffix: the question names the file the picture would replace.
    Dialogs::queueFileName(m_dir->filePath(QStringLiteral("old")), PngFilter);
    Dialogs::queueButton(QMessageBox::StandardButton(answer));
    m_form->mnuSaveTablePicture->trigger();
    QCOMPARE(Dialogs::shownQuestions(), QStringList{ustrings::rsconfirmoverwrite().arg(name)});
    const QByteArray now = testsupport::readAll(name);
    if (replaced)
        QVERIFY(QImage::fromData(now, "PNG").width() > 0);
    else
        QCOMPARE(now, old);
    QCOMPARE(faults::entries(m_dir->path()), QStringList{QStringLiteral("old.png")});
}

void TestTablePicture::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("print");
    QTest::newRow("PNG") << "table.png" << false;
    QTest::newRow("SVG") << "table.svg" << false;
    QTest::newRow("PDF") << "table.pdf" << true;
}

void TestTablePicture::failedSaveKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(bool, print);
    faults::TOpenTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    const QByteArray old("the old picture");
    QVERIFY(testsupport::writeAll(path, old));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    faults::TUnwritableFolder unwritable(dir.path());
    if (!unwritable.skipReason().isEmpty())
        QSKIP(qPrintable("cannot make a folder unwritable: " + unwritable.skipReason()));
    unwritable.run([&] {
        if (print) {
            Dialogs::queuePrintToPdf(path);
            m_form->mnuPrint->trigger();
        } else {
            Dialogs::queueFileName(path);
            Dialogs::queueButton(QMessageBox::Yes); // replace it
            m_form->mnuSaveTablePicture->trigger();
        }
    });
    QCOMPARE(testsupport::readAll(path), old);
    QCOMPARE(faults::entries(dir.path()), QStringList{name});
    const QStringList shown = Dialogs::shownMessages();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(Dialogs::shownTitles().constLast(), Dialogs::errorTitle());
    QVERIFY2(shown.constLast().contains(path), qPrintable(shown.constLast()));
}

void TestTablePicture::fitsTarget_data()
{
    QTest::addColumn<QRect>("target");
    QTest::newRow("wide") << QRect(0, 0, 1600, 300);
    QTest::newRow("tall") << QRect(0, 0, 300, 900);
    QTest::newRow("offset, small") << QRect(37, 51, 240, 170);
    QTest::newRow("offset, large") << QRect(10, 20, 1900, 1500);
}

// Drawn into a part of a larger image: the picture keeps its proportions, fills the target
// across or down, holds every part inside it and paints nothing outside the target.
void TestTablePicture::fitsTarget()
{
    QFETCH(QRect, target);
    const TTablePictureSource source = m_form->tablePictureSource();
    const QSizeF design = TablePicture::designSize(source);
    QVERIFY(!design.isEmpty());
    const QColor marker(1, 2, 3);
    QImage image(2000, 1600, QImage::Format_ARGB32_Premultiplied);
    image.fill(marker);
    QRectF drawn;
    {
        QPainter painter(&image);
        drawn = TablePicture::paint(&painter, QRectF(target), source, true);
    }
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn, TablePicture::fittedRect(source, QRectF(target)));
    QVERIFY(QRectF(target).adjusted(-0.01, -0.01, 0.01, 0.01).contains(drawn));
    QVERIFY(qAbs(drawn.width() / drawn.height() - design.width() / design.height()) < 1e-9);
    QVERIFY(qAbs(drawn.width() - target.width()) < 0.01 || qAbs(drawn.height() - target.height()) < 0.01);
    for (QWidget *part : source.Parts)
        QVERIFY2(
            drawn.adjusted(-0.01, -0.01, 0.01, 0.01).contains(TablePicture::partRect(source, drawn, part)),
            qPrintable(part->objectName()));
    // Nothing outside the target; inside it, the picture's background.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (!target.contains(x, y))
                QCOMPARE(QColor(image.pixel(x, y)), marker);
    QCOMPARE(QColor(image.pixel(drawn.toAlignedRect().adjusted(1, 1, -1, -1).topLeft())), source.Background);
}

QUELVARA_TEST_MAIN(TestTablePicture)
#include "tst_tablePicture.moc"
