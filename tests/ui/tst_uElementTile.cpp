// The element summary tile of the table tab's hover and of the list tab: its labels, where
// they stand, and what showing an element and its colours writes.
#include "testmain.h"

#include "data/uElements.h"
#include "ui/uElementTile.h"

#include <QLabel>
#include <QTest>

class TestElementTile : public QObject
{
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addRow("hover tile") << QString();
        QTest::addRow("list tile") << QStringLiteral("1");
    }
    void layout()
    {
        QFETCH(QString, suffix);
        QWidget host;
        TElementTile tile(&host, QStringLiteral("pnTile"), suffix);
        QCOMPARE(tile.objectName(), QStringLiteral("pnTile"));
        QCOMPARE(tile.geometry(), QRect(0, 0, 130, 120));
        QCOMPARE(tile.caption(), QStringLiteral("XX"));
        QVERIFY(tile.font().bold());
        QCOMPARE(tile.font().pixelSize(), 18);
        QCOMPARE(tile.findChild<QLabel *>(QStringLiteral("lbPName") + suffix), tile.nameLabel());
        QCOMPARE(tile.findChild<QLabel *>(QStringLiteral("lbPAtNum") + suffix), tile.numberLabel());
        QCOMPARE(tile.findChild<QLabel *>(QStringLiteral("lbPMass") + suffix), tile.massLabel());
        QCOMPARE(tile.nameLabel()->text(), QStringLiteral("(...)"));
        QCOMPARE(tile.numberLabel()->text(), QStringLiteral("0"));
        QCOMPARE(tile.massLabel()->text(), QStringLiteral("0 U"));
        for (QLabel *l : {tile.nameLabel(), tile.numberLabel(), tile.massLabel()}) {
            QVERIFY(!l->font().bold());
            QCOMPARE(l->font().pixelSize(), 12);
        }
        // The name runs from x = 7 to the tile's right edge; number and mass end at 47 and 109.
        QCOMPARE(tile.nameLabel()->geometry().topLeft(), QPoint(7, 7));
        QCOMPARE(tile.nameLabel()->geometry().right() + 1, 130);
        QCOMPARE(tile.numberLabel()->geometry().top(), 66);
        QCOMPARE(tile.numberLabel()->geometry().right() + 1, 47);
        QCOMPARE(tile.massLabel()->geometry().top(), 99);
        QCOMPARE(tile.massLabel()->geometry().right() + 1, 109);
        QVERIFY(tile.numberLabel()->alignment() & Qt::AlignRight);
        QVERIFY(tile.massLabel()->alignment() & Qt::AlignRight);
    }

    void showElement_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mass");
        // clang-format off
        QTest::addRow("hydrogen") << 1 << "H" << "Hydrogen" << "1.00794 u";
        QTest::addRow("iron") << 26 << "Fe" << "Iron" << "55.845 u";
        QTest::addRow("copernicium") << 112 << "Cn" << "Copernicium" << "285 u";
        // clang-format on
    }
    void showElement()
    {
        QFETCH(int, number);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QFETCH(QString, mass);
        QWidget host;
        TElementTile tile(&host, QStringLiteral("pnTile"), QString());
        tile.showElement(ElementTable()[number - 1]);
        QCOMPARE(tile.caption(), symbol);
        QCOMPARE(tile.nameLabel()->text(), name);
        QCOMPARE(tile.numberLabel()->text(), QString::number(number));
        QCOMPARE(tile.massLabel()->text(), mass);
        // The boxes keep their places whatever the text.
        QCOMPARE(tile.numberLabel()->geometry().right() + 1, 47);
        QCOMPARE(tile.massLabel()->geometry().right() + 1, 109);
    }

    // Each recolouring reaches the caption and all three labels, also back to colours the
    // tile had before.
    void showColors()
    {
        QWidget host;
        TElementTile tile(&host, QStringLiteral("pnTile"), QString());
        const QList<QPair<QColor, QColor>> steps = {{Qt::darkBlue, Qt::white},
                                                    {Qt::yellow, Qt::black},
                                                    {Qt::yellow, Qt::red},
                                                    {Qt::darkBlue, Qt::white}};
        for (const auto &step : steps) {
            tile.showColors(step.first, step.second);
            QCOMPARE(tile.color(), step.first);
            QCOMPARE(tile.fontColor(), step.second);
            for (QLabel *l : {tile.nameLabel(), tile.numberLabel(), tile.massLabel()})
                QCOMPARE(l->palette().color(QPalette::WindowText), step.second);
        }
    }
};

QUELVARA_TEST_MAIN(TestElementTile)
#include "tst_uElementTile.moc"
