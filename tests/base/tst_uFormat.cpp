#include "testmain.h"

#include "base/uFormat.h"

#include <limits>

class TestFormat : public QObject
{
    Q_OBJECT
private slots:
    void floatToStr_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("mass") << 1.00794 << "1.00794";
        QTest::addRow("half") << 56.5 << "56.5";
        QTest::addRow("whole") << 1312.0 << "1312";
        QTest::addRow("minus one") << -1.0 << "-1";
        QTest::addRow("zero") << 0.0 << "0";
        QTest::addRow("negative zero") << -0.0 << "0";
        QTest::addRow("15 digits round") << 0.1 + 0.2 << "0.3";
        QTest::addRow("celsius") << 1811.0 - 273.15 << "1537.85";
        QTest::addRow("small affinity") << -0.07 << "-0.07";
        QTest::addRow("large") << 1e21 << "1E21";
        QTest::addRow("tiny") << 1.5e-7 << "1.5E-7";
        QTest::addRow("15 significant") << 123456789012345.0 << "123456789012345";
        QTest::addRow("16 digits use exponent") << 1234567890123456.0 << "1.23456789012346E15";
        QTest::addRow("nan") << std::numeric_limits<double>::quiet_NaN() << "Nan";
        QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << "+Inf";
    }
    void floatToStr()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FloatToStr(value), text);
    }

    void trimBlanks()
    {
        QCOMPARE(TrimBlanks(QStringLiteral(" \t\r\n a b \x01")), QStringLiteral("a b"));
        QCOMPARE(TrimBlanks(QStringLiteral("\x1f")), QString());
        QCOMPARE(TrimBlanks(QStringLiteral("\u00a0x")), QStringLiteral("\u00a0x")); // only codes up to 32
    }
};

QUELVARA_TEST_MAIN(TestFormat)
#include "tst_uFormat.moc"
