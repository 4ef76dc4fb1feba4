// Every view writes an unknown or not applicable value in the same words, never as the
// stored marker (0 or -1): the hover context line, the list's third column, the details
// page, the database grid; the CSV export leaves such a cell empty.
#include "testfixtures.h"
#include "testmain.h"

#include "data/uColorSettings.h"
#include "data/uElemDatabase.h"
#include "data/uElemListClass.h"
#include "data/uProperties.h"
#include "ui/frmElemDBPage.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <memory>

namespace {

// The database column of a property.
int dbColumnOf(TPropertyId id)
{
    switch (id) {
    case prYear:
        return dbYear;
    case prMass:
        return dbMass;
    case prMeltingPoint:
        return dbMeltingPoint;
    case prBoilingPoint:
        return dbBoilingPoint;
    case prElectronicAffinity:
        return dbElectronicAffinity;
    case prCovalentRadius:
        return dbCovalentRadius;
    case prVanDerWaalsRadius:
        return dbVanDerWaalsRadius;
    case prFirstIonisation:
        return dbFirstIonisation;
    case prSecondIonisation:
        return dbSecondIonisation;
    case prThirdIonisation:
        return dbThirdIonisation;
    case prElectronegativity:
        return dbElectronegativity;
    }
    return -1;
}

// The details label of a property; none for the year (the History page tells it).
QLabel *detailsLabel(TListPage *page, TPropertyId id)
{
    switch (id) {
    case prYear:
        return nullptr;
    case prMass:
        return page->lbMass;
    case prMeltingPoint:
        return page->lbMeltingPt;
    case prBoilingPoint:
        return page->lbBoilingPt;
    case prElectronicAffinity:
        return page->lbElecAff;
    case prCovalentRadius:
        return page->lbCovalentRd;
    case prVanDerWaalsRadius:
        return page->lbVanDerWalsRd;
    case prFirstIonisation:
        return page->lbFirsIonisationEnergy;
    case prSecondIonisation:
        return page->lbSecondIonisationEnergy;
    case prThirdIonisation:
        return page->lbThirdIonisationEnergy;
    case prElectronegativity:
        return page->lbElectroneg;
    }
    return nullptr;
}

// The fields of one CSV line (RFC 4180 quoting).
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

const QString kUnknown = QStringLiteral("Unknown");
const QString kImpossible = QStringLiteral("Not possible to ionise any further");

} // namespace

class TestUnknownValues : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTableForm> m_form;

private slots:
    void initTestCase()
    {
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
    }

    void cleanupTestCase() { m_form.reset(); }

    void sameWordsInEveryView_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("csv");

        // Known values, for comparison: numbers with their units.
        QTest::addRow("Fe melting point") << "Fe" << int(prMeltingPoint) << "Melting point:\n1,811.00 K"
                                          << "1811"
                                          << "1811 K, 1537.85 °C"
                                          << "1811 K"
                                          << "1811 K";
        QTest::addRow("H affinity") << "H" << int(prElectronicAffinity) << "Electronic affinity:\n0.75 eV"
                                    << "0.754204"
                                    << "0.754204 eV"
                                    << "0.754204 eV"
                                    << "0.754204 eV";
        QTest::addRow("H electronegativity") << "H" << int(prElectronegativity) << "Electronegativity:\n2.20"
                                             << "2.2"
                                             << "2.2 Pauling scale"
                                             << "2.2"
                                             << "2.2";
        // Known since antiquity is a fact, not an unknown: its words everywhere, the CSV too.
        QTest::addRow("C year 0") << "C" << int(prYear) << "Known from antiquity"
                                  << "Known from antiquity" << QString() << "Known from antiquity"
                                  << "Known from antiquity";
        // Unknown (stored 0 or -1).
        QTest::addRow("Cn melting point 0") << "Cn" << int(prMeltingPoint) << "Melting point:\nUnknown"
                                            << kUnknown << kUnknown << kUnknown << QString();
        QTest::addRow("Es boiling point 0") << "Es" << int(prBoilingPoint) << "Boiling point:\nUnknown"
                                            << kUnknown << kUnknown << kUnknown << QString();
        QTest::addRow("Md covalent radius 0") << "Md" << int(prCovalentRadius) << "Covalent radius:\nUnknown"
                                              << kUnknown << kUnknown << kUnknown << QString();
        QTest::addRow("Fe van der Waals radius 0")
            << "Fe" << int(prVanDerWaalsRadius) << "Van Der Waals radius:\nUnknown" << kUnknown << kUnknown
            << kUnknown << QString();
        QTest::addRow("Db first ionisation 0")
            << "Db" << int(prFirstIonisation) << "First ionization energy:\nUnknown" << kUnknown
            << kUnknown + QStringLiteral(" (first)") << kUnknown << QString();
        QTest::addRow("Po second ionisation 0")
            << "Po" << int(prSecondIonisation) << "Second ionization energy:\nUnknown" << kUnknown
            << kUnknown + QStringLiteral(" (second)") << kUnknown << QString();
        QTest::addRow("W third ionisation 0")
            << "W" << int(prThirdIonisation) << "Third ionization energy:\nUnknown" << kUnknown
            << kUnknown + QStringLiteral(" (third)") << kUnknown << QString();
        QTest::addRow("He electronegativity -1")
            << "He" << int(prElectronegativity) << "Electronegativity:\nUnknown" << kUnknown << kUnknown
            << kUnknown << QString();
        // No element has an electron affinity of exactly 0: stored 0 means none is known.
        QTest::addRow("He affinity 0") << "He" << int(prElectronicAffinity) << "Electronic affinity:\nUnknown"
                                       << kUnknown << kUnknown << kUnknown << QString();
        QTest::addRow("Cn affinity 0") << "Cn" << int(prElectronicAffinity) << "Electronic affinity:\nUnknown"
                                       << kUnknown << kUnknown << kUnknown << QString();
        QTest::addRow("N affinity -0.07")
            << "N" << int(prElectronicAffinity) << "Electronic affinity:\n-0.07 eV"
            << "-0.07"
            << "-0.07 eV"
            << "-0.07 eV"
            << "-0.07 eV";
        // Not applicable (stored -1): no further electron to remove.
        QTest::addRow("H second ionisation -1")
            << "H" << int(prSecondIonisation) << "Second ionization energy:\n" + kImpossible << kImpossible
            << kImpossible + QStringLiteral(" (second)") << kImpossible << QString();
        QTest::addRow("He third ionisation -1")
            << "He" << int(prThirdIonisation) << "Third ionization energy:\n" + kImpossible << kImpossible
            << kImpossible + QStringLiteral(" (third)") << kImpossible << QString();
    }

    void sameWordsInEveryView()
    {
        QFETCH(QString, symbol);
        QFETCH(int, property);
        QFETCH(QString, context);
        QFETCH(QString, list);
        QFETCH(QString, details);
        QFETCH(QString, grid);
        QFETCH(QString, csv);
        const auto id = TPropertyId(property);
        const TElement *element = nullptr;
        for (int n = 1; n <= ElementCount; ++n)
            if (ElemList->Elements[n].ShortName == symbol)
                element = &ElemList->Elements[n];
        QVERIFY(element);

        // The hover context line of the property's layout.
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        int layout = 0;
        while (layout < LayoutCount &&
               !(LayoutInfo(layout).Rule == lrGradient && LayoutInfo(layout).Property == id))
            ++layout;
        QVERIFY(layout < LayoutCount);
        m_form->cbxLayout->setCurrentIndex(layout);
        m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
        TPanel *cell = m_form->elementCell(element->Number);
        QVERIFY(cell);
        QMouseEvent move(QEvent::MouseMove, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &move);
        QCOMPARE(m_form->lbContextInfo->text(), context);

        // The list sorted by the property, and the details of the element.
        TListPage *page = m_form->listPage();
        m_form->PageControl1->setCurrentWidget(m_form->tsList);
        page->cbxSort->setCurrentIndex(int(id) + 3);
        QTreeWidgetItem *row = nullptr;
        for (int i = 0; i < page->lvList->topLevelItemCount() && !row; ++i)
            if (page->lvList->topLevelItem(i)->text(1) == symbol)
                row = page->lvList->topLevelItem(i);
        QVERIFY(row);
        QCOMPARE(row->text(2), list);
        page->SelectSymbol(symbol);
        page->lbListClick();
        if (QLabel *label = detailsLabel(page, id))
            QCOMPARE(label->text(), details);

        // The database grid.
        TElemDBPage *db = m_form->elemDBPage();
        m_form->PageControl1->setCurrentWidget(m_form->tsElemDB);
        QString gridText;
        for (int r = 0; r < db->tvElemDB->rowCount(); ++r)
            if (db->tvElemDB->item(r, dbSymbol)->text() == symbol)
                gridText = db->tvElemDB->item(r, dbColumnOf(id))->text();
        QCOMPARE(gridText, grid);

        // The CSV export: header line, then the element's line.
        const QStringList lines =
            QString::fromUtf8(DBCsv(QVector<int>{int(element->Number)})).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3); // the last line end leaves an empty part
        const QStringList header = csvFields(lines[0]);
        const QStringList fields = csvFields(lines[1]);
        QCOMPARE(fields.size(), DBColumnCount);
        QCOMPARE(header.size(), DBColumnCount);
        QCOMPARE(fields[dbSymbol], symbol);
        QCOMPARE(fields[dbColumnOf(id)], csv);
    }

    // The CSV's other texts that mean "nobody knows" are empty cells too; the grid keeps
    // its words.
    void csvEmptyTextCells_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("csv");
        QTest::addRow("Mt configuration") << 109 << int(dbElectronicConf) << kUnknown << QString();
        QTest::addRow("Rf discoverer") << 104 << int(dbDiscoverer) << kUnknown << QString();
        QTest::addRow("Fe configuration") << 26 << int(dbElectronicConf) << "[Ar] 3d6 4s2"
                                          << "[Ar] 3d6 4s2";
        QTest::addRow("H half-life") << 1 << int(dbHalfLife) << "No particular radioactivity"
                                     << "No particular radioactivity";
    }

    void csvEmptyTextCells()
    {
        QFETCH(int, number);
        QFETCH(int, column);
        QFETCH(QString, grid);
        QFETCH(QString, csv);
        const TElement &e = ElemList->Elements[number];
        QCOMPARE(DBCellText(e, column), grid);
        const QStringList lines =
            QString::fromUtf8(DBCsv(QVector<int>{number})).split(QStringLiteral("\r\n"));
        QCOMPARE(csvFields(lines[1]).value(column), csv);
    }
};

QUELVARA_TEST_MAIN(TestUnknownValues)
#include "tst_unknownValues.moc"
