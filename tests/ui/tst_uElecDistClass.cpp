#include "testmain.h"

#include "base/uDebug.h"
#include "ui/uElecDistClass.h"

#include <QWidget>
#include <memory>

using Counts = QVector<int>; // shells 1..7

namespace {

int dotChildren(const QWidget *parent)
{
    int n = 0;
    for (const TShape *s : parent->findChildren<TShape *>(QString(), Qt::FindDirectChildrenOnly))
        if (s->objectName().startsWith(QLatin1String("Electron")))
            ++n;
    return n;
}

} // namespace

class TestElecDist : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> FParent;
    TElecDistDisplay *FDisplay = nullptr;

private slots:
    void init()
    {
        VerboseLevel = vlLow;
        LogIndent = 0;
        DebugResetLineState();
        FParent = std::make_unique<QWidget>();
        FParent->resize(554, 352);
        FDisplay = new TElecDistDisplay(FParent.get());
    }
    void cleanup() { FParent.reset(); }

    void layout_data()
    {
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<int>("shell"); // 0: the nucleus
        QTest::addColumn<QRect>("expected");
        const QSize wide(554, 352);
        QTest::addRow("wide shell 7") << wide << 7 << QRect(123, 30, 307, 307);
        QTest::addRow("wide shell 6") << wide << 6 << QRect(140, 47, 273, 273);
        QTest::addRow("wide shell 2") << wide << 2 << QRect(208, 115, 137, 137);
        QTest::addRow("wide shell 1") << wide << 1 << QRect(225, 132, 103, 103);
        QTest::addRow("wide nucleus") << wide << 0 << QRect(245, 152, 63, 63);
        // Odd free width: the left edge is rounded toward zero.
        QTest::addRow("odd width") << QSize(500, 300) << 7 << QRect(122, 30, 255, 255);
        const QSize tall(300, 400);
        QTest::addRow("tall shell 7") << tall << 7 << QRect(25, 70, 260, 260);
        QTest::addRow("tall shell 1") << tall << 1 << QRect(127, 172, 56, 56);
        QTest::addRow("tall nucleus") << tall << 0 << QRect(147, 192, 16, 16);
        QTest::addRow("square is tall") << QSize(400, 400) << 7 << QRect(25, 20, 360, 360);
    }
    void layout()
    {
        QFETCH(QSize, parent);
        QFETCH(int, shell);
        QFETCH(QRect, expected);
        QWidget p;
        p.resize(parent);
        TElecDistDisplay d(&p);
        QCOMPARE((shell ? d.Shells[shell] : d.Nucleus)->geometry(), expected);
    }

    void createdState()
    {
        QCOMPARE(FDisplay->parent(), FParent.get());
        QCOMPARE(FDisplay->ParentControl, FParent.get());
        QVERIFY(FDisplay->ElecConf.isEmpty());
        QVERIFY(FDisplay->ExpandedConf.isEmpty());
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(int(FDisplay->Dist[c]), 0);
            QVERIFY(!FDisplay->Shells[c]->isHidden());
        }
        QVERIFY(!FDisplay->Nucleus->isHidden());
        QCOMPARE(dotChildren(FParent.get()), 0);
    }

    void stackingOrder()
    {
        // Shell 7 lowest, the nucleus above every shell.
        const QObjectList kids = FParent->children();
        QList<QObject *> shapes;
        for (QObject *o : kids)
            if (qobject_cast<TShape *>(o))
                shapes << o;
        QCOMPARE(shapes.size(), 8);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(shapes.at(i), static_cast<QObject *>(FDisplay->Shells[7 - i]));
        QCOMPARE(shapes.at(7), static_cast<QObject *>(FDisplay->Nucleus));
    }

    void colours()
    {
        const QColor maroon(128, 0, 0), blue(0, 0, 255);
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(FDisplay->Shells[c]->color(), QColor(Qt::black));
            QCOMPARE(FDisplay->Shells[c]->penColor(), QColor(Qt::black));
            QVERIFY(!FDisplay->Shells[c]->brushColor().isValid());
        }
        QCOMPARE(FDisplay->Nucleus->color(), maroon);
        QCOMPARE(FDisplay->Nucleus->penColor(), maroon);
        QCOMPARE(FDisplay->Nucleus->brushColor(), maroon);
        FDisplay->SetElecConf(QStringLiteral("1s1"));
        TShape *dot = FDisplay->Electrons[1][1];
        QVERIFY(dot);
        QCOMPARE(dot->color(), blue);
        QCOMPARE(dot->penColor(), blue);
        QCOMPARE(dot->brushColor(), blue);
        QCOMPARE(dot->size(), QSize(11, 11));
    }

    void painting()
    {
        FDisplay->SetElecConf(QStringLiteral("1s1"));
        const QImage img = FParent->grab().toImage();
        // The nucleus is filled, the ring between it and shell 1 is not.
        QCOMPARE(img.pixelColor(276, 183), QColor(128, 0, 0));
        QCOMPARE(img.pixelColor(276, 140), FParent->palette().color(QPalette::Window));
        QCOMPARE(img.pixelColor(276, 131), QColor(0, 0, 255)); // the electron's centre
    }

    void counts_data()
    {
        QTest::addColumn<QString>("conf");
        QTest::addColumn<Counts>("dist");
        QTest::addColumn<QString>("expanded");
        QTest::addRow("H") << "1s1" << Counts{1, 0, 0, 0, 0, 0, 0} << "1s1";
        QTest::addRow("Ne") << "[He] 2s2 2p6" << Counts{2, 8, 0, 0, 0, 0, 0} << "1s2 2s2 2p6";
        QTest::addRow("Fe") << "[Ar] 3d6 4s2" << Counts{2, 8, 14, 2, 0, 0, 0}
                            << "1s2 2s2 2p6 3s2 3p6 3d6 4s2";
        QTest::addRow("Cn")
            << "[Rn] 5f14 6d10 7s2" << Counts{2, 8, 18, 32, 32, 18, 2}
            << "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f14 6d10 7s2";
        QTest::addRow("Mt") << "" << Counts{0, 0, 0, 0, 0, 0, 0} << "";
        QTest::addRow("unknown text") << "Unknown" << Counts{0, 0, 0, 0, 0, 0, 0} << "";
        QTest::addRow("unknown core") << "[Og] 7s2" << Counts{0, 0, 0, 0, 0, 0, 0} << "";
        QTest::addRow("bad shell") << "[He] 8s2" << Counts{0, 0, 0, 0, 0, 0, 0} << "1s2 8s2";
    }
    void counts()
    {
        QFETCH(QString, conf);
        QFETCH(Counts, dist);
        QFETCH(QString, expanded);
        FDisplay->SetElecConf(conf);
        int total = 0;
        bool any = false;
        for (int c = 1; c <= 7; ++c) {
            const int n = dist.at(c - 1);
            QCOMPARE(int(FDisplay->Dist[c]), n);
            QCOMPARE(!FDisplay->Shells[c]->isHidden(), n != 0);
            for (int k = 1; k <= MaxElectronsPerShell; ++k) {
                TShape *dot = FDisplay->Electrons[c][k];
                QCOMPARE(dot != nullptr, k <= n);
                if (dot) {
                    QCOMPARE(dot->parentWidget(), FParent.get());
                    QVERIFY(!dot->isHidden());
                }
            }
            total += n;
            any = any || n;
        }
        QCOMPARE(dotChildren(FParent.get()), total);
        QVERIFY(!FDisplay->Nucleus->isHidden());
        QCOMPARE(FDisplay->ExpandedConf, expanded);
        QCOMPARE(FDisplay->ElecConf, any ? conf : QString());
    }

    void replacesDots()
    {
        FDisplay->SetElecConf(QStringLiteral("[Rn] 5f14 6d10 7s2"));
        QPointer<TShape> old = FDisplay->Electrons[4][32];
        QVERIFY(old);
        FDisplay->SetElecConf(QStringLiteral("1s1"));
        QVERIFY(!old);
        QCOMPARE(dotChildren(FParent.get()), 1);
        FDisplay->SetElecConf(QString());
        QCOMPARE(dotChildren(FParent.get()), 0);
        for (int c = 1; c <= 7; ++c)
            QVERIFY(FDisplay->Shells[c]->isHidden());
    }

    void dotPosition_data()
    {
        QTest::addColumn<QRect>("shell");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<QPoint>("expected"); // left, top
        const QRect s1(225, 132, 103, 103), s2(208, 115, 137, 137);
        // -51.5 rounds to the even -52.
        QTest::addRow("H at the top") << s1 << 1 << 1 << QPoint(271, 126);
        QTest::addRow("He second at the top") << s1 << 2 << 2 << QPoint(271, 126);
        // 51.5 rounds to 52.
        QTest::addRow("He first at the bottom") << s1 << 1 << 2 << QPoint(271, 230);
        // -68.5 rounds to the even -68, not -69.
        QTest::addRow("Ne 8 of 8, top") << s2 << 8 << 8 << QPoint(271, 110);
        QTest::addRow("Ne 1 of 8, upper left") << s2 << 1 << 8 << QPoint(223, 130);
        QTest::addRow("Ne 2 of 8, left") << s2 << 2 << 8 << QPoint(203, 178);
        QTest::addRow("Ne 4 of 8, bottom") << s2 << 4 << 8 << QPoint(271, 246);
        QTest::addRow("Ne 6 of 8, right") << s2 << 6 << 8 << QPoint(339, 178);
    }
    void dotPosition()
    {
        QFETCH(QRect, shell);
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(QPoint, expected);
        QCOMPARE(TElecDistDisplay::DotPosition(shell, k, n), expected);
    }

    void dotsOnTheirShells()
    {
        FDisplay->SetElecConf(QStringLiteral("[Ne] 3s2 3p3"));
        for (int c = 1; c <= 3; ++c) {
            const QRect shell = FDisplay->Shells[c]->geometry();
            for (int k = 1; k <= FDisplay->Dist[c]; ++k) {
                const QRect dot = FDisplay->Electrons[c][k]->geometry();
                QCOMPARE(dot.topLeft(), TElecDistDisplay::DotPosition(shell, k, FDisplay->Dist[c]));
                const QPointF d = QPointF(dot.topLeft() + QPoint(5, 5)) - QRectF(shell).center();
                QVERIFY(qAbs(std::hypot(d.x(), d.y()) - shell.width() / 2.0) < 1.5);
            }
        }
    }

    void logLines()
    {
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        FDisplay->SetElecConf(QStringLiteral("1s1"));
        QStringList lines = log.lines();
        for (QString &l : lines)
            l = l.mid(l.indexOf(QLatin1Char(']')) + 2); // drop the time stamp
        QCOMPARE(lines,
                 (QStringList{"Expanding 1s1...", "Expanding 1s1...", "Distribution is 1 ", "0 ", "0 ", "0 ",
                              "0 ", "0 ", "0 ", "Showing electron 1 on layer 1 at coord 126, 271"}));
    }

    void quietAtDefaultLevel()
    {
        testsupport::LogCapture log;
        FDisplay->SetElecConf(QStringLiteral("[Ar] 3d6 4s2"));
        QCOMPARE(log.text(), QString());
    }

    void moreThan32InOneShell()
    {
        testsupport::LogCapture log;
        FDisplay->SetElecConf(QStringLiteral("1s40"));
        QCOMPARE(int(FDisplay->Dist[1]), 40);
        QCOMPARE(dotChildren(FParent.get()), MaxElectronsPerShell);
        QVERIFY(
            log.text().contains(QStringLiteral("! WARNING: Shell 1 holds 40 electrons, only 32 are drawn")));
    }

    void parentOwnsShapes()
    {
        QPointer<TShape> nucleus = FDisplay->Nucleus;
        FDisplay->SetElecConf(QStringLiteral("1s2"));
        QPointer<TShape> dot = FDisplay->Electrons[1][2];
        QPointer<TElecDistDisplay> display = FDisplay;
        FParent.reset();
        QVERIFY(!nucleus);
        QVERIFY(!dot);
        QVERIFY(!display);
    }
};

QUELVARA_TEST_MAIN(TestElecDist)
#include "tst_uElecDistClass.moc"
