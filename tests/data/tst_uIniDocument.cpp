#include "testmain.h"

#include "data/iniReference.h"
#include "data/uIniDocument.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using testsupport::readAll;
using testsupport::writeAll;

} // namespace

class TestIniDocument : public QObject
{
    Q_OBJECT
private slots:
    void newDocumentWritesSectionAndKeysInOrder()
    {
        IniDocument doc;
        QVERIFY(doc.setValue("FilterSet", "Count", "1"));
        QVERIFY(doc.setValue("FilterSet", "Kind0", "3"));
        QVERIFY(doc.setValue("FilterSet", "Min0", "273.15"));
        QCOMPARE(doc.toBytes(), QByteArray("[FilterSet]\nCount=1\nKind0=3\nMin0=273.15\n"));
        QCOMPARE(doc.keys("FilterSet"), QStringList({"Count", "Kind0", "Min0"}));
    }

    void roundTripKeepsEverything()
    {
        const QByteArray text = "; leading comment\n"
                                "top=before any section\n"
                                "[One]\n"
                                "b=2\n"
                                "a = 1 \n"
                                "\n"
                                "# hash comment\n"
                                "this line is not understood\n"
                                "[Two]\n"
                                "z=26\n";
        IniDocument doc;
        doc.parse(text);
        QCOMPARE(doc.toBytes(), text);
        QCOMPARE(doc.sections(), QStringList({"One", "Two"}));
        QCOMPARE(doc.keys("One"), QStringList({"b", "a"}));
        QCOMPARE(doc.value("One", "a"), QString("1"));
        QCOMPARE(doc.value("", "top"), QString("before any section"));
        QVERIFY(!doc.contains("One", "this line is not understood"));
    }

    void crlfAndMissingFinalNewline()
    {
        IniDocument doc;
        doc.parse("[S]\r\nk=v\r\nlast=x");
        QCOMPARE(doc.value("S", "k"), QString("v"));
        QCOMPARE(doc.value("S", "last"), QString("x"));
        QCOMPARE(doc.toBytes(), QByteArray("[S]\nk=v\nlast=x\n"));
    }

    void replaceInPlaceKeepsOtherLines()
    {
        IniDocument doc;
        doc.parse("[A]\nx=1\ny=2\nunknown=keep\n[B]\nx=9\n");
        QVERIFY(doc.setValue("A", "y", "20"));
        QVERIFY(doc.setValue("b", "X", "90")); // names compare without case
        QCOMPARE(doc.toBytes(), QByteArray("[A]\nx=1\ny=20\nunknown=keep\n[B]\nx=90\n"));
    }

    void appendGoesToEndOfItsSection()
    {
        IniDocument doc;
        doc.parse("[A]\nx=1\n\n[B]\nq=1\n");
        QVERIFY(doc.setValue("A", "new", "n"));
        QVERIFY(doc.setValue("C", "c", "3"));
        QCOMPARE(doc.toBytes(), QByteArray("[A]\nx=1\nnew=n\n\n[B]\nq=1\n\n[C]\nc=3\n"));
        // And it reads back the same.
        IniDocument again;
        again.parse(doc.toBytes());
        QCOMPARE(again.toBytes(), doc.toBytes());
        QCOMPARE(again.value("A", "new"), QString("n"));
    }

    void appendToEmptySection()
    {
        IniDocument doc;
        doc.parse("[A]\n[B]\nb=1\n");
        QVERIFY(doc.setValue("A", "a", "1"));
        QCOMPARE(doc.toBytes(), QByteArray("[A]\na=1\n[B]\nb=1\n"));
    }

    void firstOccurrenceWins()
    {
        IniDocument doc;
        doc.parse("[A]\nk=first\nk=second\n[A]\nk=third\nm=1\n");
        QCOMPARE(doc.value("A", "k"), QString("first"));
        QCOMPARE(doc.value("A", "m"), QString("1"));
        QCOMPARE(doc.sections(), QStringList({"A"}));
        QCOMPARE(doc.keys("A"), QStringList({"k", "m"}));
        QVERIFY(doc.setValue("A", "k", "new"));
        QCOMPARE(doc.toBytes(), QByteArray("[A]\nk=new\nk=second\n[A]\nk=third\nm=1\n"));
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addRow("empty key") << "S"
                                   << "";
        QTest::addRow("key with equals") << "S"
                                         << "a=b";
        QTest::addRow("key with line break") << "S"
                                             << "a\nb";
        QTest::addRow("comment key") << "S"
                                     << ";a";
        QTest::addRow("empty section") << ""
                                       << "k";
        QTest::addRow("section with bracket") << "S]x"
                                              << "k";
        QTest::addRow("section with line break") << "S\n[T"
                                                 << "k";
    }
    void refusedNames()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        IniDocument doc;
        doc.parse("[S]\nk=1\n");
        const QByteArray before = doc.toBytes();
        QVERIFY(!doc.setValue(section, key, "v"));
        QCOMPARE(doc.toBytes(), before);
    }

    void valueLineBreaksBecomeBlanks()
    {
        IniDocument doc;
        QVERIFY(doc.setValue("S", "k", "a\nb\r\nc"));
        QCOMPARE(doc.toBytes(), QByteArray("[S]\nk=a b  c\n"));
    }

    void malformedLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::addRow("no equals") << QByteArray("[S]\nnoequals\n") << "noequals" << false << "";
        QTest::addRow("empty key") << QByteArray("[S]\n=value\n") << "" << false << "";
        QTest::addRow("empty value") << QByteArray("[S]\nk=\n") << "k" << true << "";
        QTest::addRow("equals in value") << QByteArray("[S]\nk=a=b\n") << "k" << true << "a=b";
        QTest::addRow("unclosed header") << QByteArray("[S]\n[T\nk=1\n") << "k" << true << "1";
        QTest::addRow("empty header") << QByteArray("[S]\n[]\nk=1\n") << "k" << true << "1";
        QTest::addRow("comment") << QByteArray("[S]\n;k=1\n") << ";k" << false << "";
        QTest::addRow("nul byte") << QByteArray("[S]\nk=a\0b\n", 10) << "k" << true
                                  << QString::fromUtf8("a\0b", 3);
        QTest::addRow("invalid utf8")
            << QByteArray("[S]\nk=\xff\xfe\n") << "k" << true << QString::fromUtf8("\xff\xfe");
    }
    void malformedLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, value);
        IniDocument doc;
        doc.parse(text);
        QCOMPARE(doc.contains("S", key), present);
        QCOMPARE(doc.value("S", key, "dflt"), present ? value : QString("dflt"));
        QCOMPARE(doc.toBytes(), text);
    }

    void typedReaders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("intOk");
        QTest::addColumn<int>("intValue");
        QTest::addColumn<bool>("floatOk");
        QTest::addColumn<double>("floatValue");
        QTest::addColumn<bool>("boolOk");
        QTest::addColumn<bool>("boolValue");
        QTest::addRow("integer") << "42" << true << 42 << true << 42.0 << true << true;
        QTest::addRow("negative") << "-1" << true << -1 << true << -1.0 << true << true;
        QTest::addRow("zero") << "0" << true << 0 << true << 0.0 << true << false;
        QTest::addRow("float") << "273.15" << false << -7 << true << 273.15 << false << false;
        QTest::addRow("exponent") << "1e3" << false << -7 << true << 1000.0 << false << false;
        QTest::addRow("comma decimal") << "1,5" << false << -7 << false << -7.0 << false << false;
        QTest::addRow("text") << "abc" << false << -7 << false << -7.0 << false << false;
        QTest::addRow("empty") << "" << false << -7 << false << -7.0 << false << false;
        QTest::addRow("nan") << "nan" << false << -7 << false << -7.0 << false << false;
        QTest::addRow("inf") << "inf" << false << -7 << false << -7.0 << false << false;
        QTest::addRow("int overflow")
            << "99999999999" << false << -7 << true << 99999999999.0 << true << true;
        QTest::addRow("true") << "True" << false << -7 << false << -7.0 << true << true;
        QTest::addRow("no") << "no" << false << -7 << false << -7.0 << true << false;
    }
    void typedReaders()
    {
        QFETCH(QString, text);
        QFETCH(bool, intOk);
        QFETCH(int, intValue);
        QFETCH(bool, floatOk);
        QFETCH(double, floatValue);
        QFETCH(bool, boolOk);
        QFETCH(bool, boolValue);
        IniDocument doc;
        QVERIFY(doc.setValue("S", "k", text));
        bool ok = !intOk;
        QCOMPARE(doc.readInteger("S", "k", -7, &ok), intValue);
        QCOMPARE(ok, intOk);
        ok = !floatOk;
        QCOMPARE(doc.readFloat("S", "k", -7.0, &ok), floatValue);
        QCOMPARE(ok, floatOk);
        ok = !boolOk;
        const bool b = doc.readBool("S", "k", false, &ok);
        QCOMPARE(ok, boolOk);
        QCOMPARE(b, boolValue);
    }

    void readersOnMissingKey()
    {
        IniDocument doc;
        bool ok = true;
        QCOMPARE(doc.readInteger("S", "k", 5, &ok), 5);
        QVERIFY(!ok);
        ok = true;
        QCOMPARE(doc.readFloat("S", "k", 2.5, &ok), 2.5);
        QVERIFY(!ok);
        ok = true;
        QCOMPARE(doc.readBool("S", "k", true, &ok), true);
        QVERIFY(!ok);
        QCOMPARE(doc.value("S", "k", "d"), QString("d"));
        QVERIFY(doc.keys("S").isEmpty());
    }

    void loadMissingFileIsEmpty()
    {
        QTemporaryDir dir;
        IniDocument doc;
        doc.parse("[Old]\nk=1\n");
        QString error = "untouched";
        QVERIFY(doc.load(dir.filePath("none.ini"), &error));
        QVERIFY(doc.isEmpty());
        QCOMPARE(doc.toBytes(), QByteArray());
    }

    void loadDirectoryFails()
    {
        QTemporaryDir dir;
        IniDocument doc;
        QString error;
        QVERIFY(!doc.load(dir.path(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(doc.isEmpty());
    }

    void saveCreatesFoldersAndLoadsBack()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("a/b/c/file.ini");
        IniDocument doc;
        doc.setValue("S", "k", "v");
        QString error;
        QVERIFY2(doc.save(name, &error), qPrintable(error));
        QCOMPARE(readAll(name), QByteArray("[S]\nk=v\n"));
        IniDocument back;
        QVERIFY(back.load(name, &error));
        QCOMPARE(back.value("S", "k"), QString("v"));
        // No temporary file left behind.
        QCOMPARE(QDir(dir.filePath("a/b/c")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"file.ini"}));
    }

    void overwriteKeepsForeignContent()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("f.ini");
        QVERIFY(writeAll(name, "[Other]\nx=1\n[S]\nk=old\nextra=2\n"));
        IniDocument doc;
        QVERIFY(doc.load(name));
        doc.setValue("S", "k", "new");
        QVERIFY(doc.save(name));
        QCOMPARE(readAll(name), QByteArray("[Other]\nx=1\n[S]\nk=new\nextra=2\n"));
    }

    void failedSaveLeavesOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("read-only file in a read-only folder") << "readonly";
        QTest::addRow("target is a folder") << "folder";
        QTest::addRow("parent is a file") << "parentfile";
    }
    void failedSaveLeavesOldFile()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        QString name;
        QByteArray old = "[S]\nk=old\n";
        if (how == "readonly") {
            QVERIFY(QDir(dir.path()).mkdir("ro"));
            name = dir.filePath("ro/f.ini");
            QVERIFY(writeAll(name, old));
            QFile::setPermissions(name, QFileDevice::ReadOwner);
            QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QFile probe(dir.filePath("ro/probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.close();
                probe.remove();
                QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner);
                QSKIP("permissions are not enforced for this user");
            }
        } else if (how == "folder") {
            name = dir.filePath("isdir");
            QVERIFY(QDir(dir.path()).mkdir("isdir"));
            old.clear();
        } else {
            QVERIFY(writeAll(dir.filePath("plain"), "plain"));
            name = dir.filePath("plain/f.ini");
            old.clear();
        }
        IniDocument doc;
        doc.setValue("S", "k", "new");
        QString error;
        QVERIFY(!doc.save(name, &error));
        QVERIFY(!error.isEmpty());
        if (!old.isEmpty())
            QCOMPARE(readAll(name), old);
        if (how == "readonly")
            QFile::setPermissions(dir.filePath("ro"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (how == "parentfile")
            QCOMPARE(readAll(dir.filePath("plain")), QByteArray("plain"));
    }

    void crlfLinesSetInPlace()
    {
        IniDocument doc;
        doc.parse("[S]\r\nk=v\r\n; note\r\r\nx=1\r\n");
        QVERIFY(doc.setValue("S", "k", "new"));
        QVERIFY(doc.setValue("S", "y", "2"));
        QCOMPARE(doc.value("S", "k"), QString("new"));
        QCOMPARE(doc.toBytes(), QByteArray("[S]\nk=new\n; note\nx=1\ny=2\n"));
    }

    void keyLineWithoutEqualsAtEnd()
    {
        IniDocument doc;
        doc.parse("[S]\nk=1\nnoequals");
        QVERIFY(!doc.contains("S", "noequals"));
        QCOMPARE(doc.keys("S"), QStringList({"k"}));
        QCOMPARE(doc.toBytes(), QByteArray("[S]\nk=1\nnoequals\n"));
        QVERIFY(doc.setValue("S", "n", "2"));
        QCOMPARE(doc.toBytes(), QByteArray("[S]\nk=1\nn=2\nnoequals\n"));

        IniDocument last;
        last.parse("[S]\nk=1");
        QVERIFY(last.setValue("S", "k", "3"));
        QVERIFY(last.setValue("S", "n", "2"));
        QVERIFY(last.setValue("T", "t", "4"));
        QCOMPARE(last.toBytes(), QByteArray("[S]\nk=3\nn=2\n\n[T]\nt=4\n"));
    }

    // Names that are not ASCII compare case-folded like ASCII ones, also against ASCII
    // (U+212A KELVIN SIGN folds to "k").
    void foldedNamesBeyondAscii()
    {
        const QString street = QStringLiteral("Stra\u00dfe"), summer = QStringLiteral("\u00c9t\u00e9"),
                      kelvin = QStringLiteral("\u212aey"), nbsp = QStringLiteral("\u00a0");
        QByteArray text = (QLatin1Char('[') + street + "]\n" + summer + "=summer\n" + kelvin +
                           "=kelvin\nkey=second\n" + nbsp + "pad" + nbsp + "=nbsp\n" + nbsp + "=blank key\n")
                              .toUtf8();
        IniDocument doc;
        doc.parse(text);
        QCOMPARE(doc.sections(), QStringList({street}));
        QCOMPARE(doc.value(QStringLiteral("STRA\u00dfE"), summer.toLower()), QString("summer"));
        QCOMPARE(doc.value(street.toLower(), "KEY"), QString("kelvin"));
        QCOMPARE(doc.value(street, "pad"), QString("nbsp"));
        QCOMPARE(doc.keys(street), QStringList({summer, kelvin, "pad"}));
        QVERIFY(doc.setValue(street, "Key", "set"));
        QCOMPARE(doc.toBytes(), text.replace("=kelvin\n", "=set\n"));
    }

    // The typed readers on values as read, also ones too long or too odd to be numbers.
    void readersOnParsedValues()
    {
        IniDocument doc;
        doc.parse("[S]\nf= 1e3 \ni=-7\nnb=\xc2\xa0"
                  "5\xc2\xa0\nx=12x\nlong=" +
                  QByteArray(100000, 'x') + "\ndigits=" + QByteArray(100000, '0') + "1\nnan=nan\n");
        bool ok = false;
        QCOMPARE(doc.readFloat("S", "f", 0, &ok), 1000.0);
        QVERIFY(ok);
        QCOMPARE(doc.readInteger("S", "f", 3, &ok), 3);
        QVERIFY(!ok);
        QCOMPARE(doc.readInteger("S", "i", 0, &ok), -7);
        QVERIFY(ok);
        QCOMPARE(doc.readInteger("S", "nb", 0, &ok), 5);
        QVERIFY(ok);
        QCOMPARE(doc.readFloat("S", "x", 2, &ok), 2.0);
        QVERIFY(!ok);
        QCOMPARE(doc.readFloat("S", "long", 2, &ok), 2.0);
        QVERIFY(!ok);
        QCOMPARE(doc.readInteger("S", "long", 2, &ok), 2);
        QVERIFY(!ok);
        QCOMPARE(doc.value("S", "long").size(), 100000);
        QCOMPARE(doc.readFloat("S", "digits", 2, &ok), 1.0);
        QVERIFY(ok);
        QCOMPARE(doc.readFloat("S", "nan", 2, &ok), 2.0);
        QVERIFY(!ok);
    }

    // A document of many lines: values set in the middle and keys added to a section whose
    // lines end in a long run of comments keep everything else as it was.
    void setValueInLargeDocument()
    {
        QByteArray text = "[FilterSet]\nCount=1\n";
        for (int i = 0; i < 100000; ++i)
            text += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
        for (int i = 0; i < 100000; ++i)
            text += "; comment " + QByteArray::number(i) + "\n";
        text += "[Other]\nKind0=1\n";
        IniDocument doc;
        doc.parse(text);
        QCOMPARE(doc.keys("FilterSet").size(), 100001);
        QVERIFY(doc.setValue("FilterSet", "Key50000", "changed"));
        QVERIFY(doc.setValue("FilterSet", "Added", "1"));
        QVERIFY(doc.setValue("FilterSet", "Added2", "2"));
        QVERIFY(doc.setValue("Other", "Kind0", "5"));
        QCOMPARE(doc.value("FilterSet", "key50000"), QString("changed"));
        QCOMPARE(doc.value("FilterSet", "Key49999"), QString("49999"));
        QCOMPARE(doc.value("FilterSet", "added2"), QString("2"));
        QCOMPARE(doc.keys("FilterSet").mid(100000), QStringList({"Key99999", "Added", "Added2"}));

        QByteArray expected = text;
        expected.replace("\r\n", "\n");
        expected.replace("\nKey50000=50000\n", "\nKey50000=changed\n");
        expected.replace("\nKey99999=99999\n", "\nKey99999=99999\nAdded=1\nAdded2=2\n");
        expected.replace("[Other]\nKind0=1\n", "[Other]\nKind0=5\n");
        QCOMPARE(doc.toBytes(), expected);
    }

    // LF, CRLF and CR end lines alike (CRs before a LF belong to it), a UTF-8 mark is
    // skipped; what is written has neither.
    void lineEndsAndMark_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("rewrites");
        QTest::addRow("LF") << QByteArray("[S]\nk=v\n\nx=1\n") << QByteArray("[S]\nk=v\n\nx=1\n") << false;
        QTest::addRow("CRLF") << QByteArray("[S]\r\nk=v\r\n\r\nx=1\r\n") << QByteArray("[S]\nk=v\n\nx=1\n")
                              << true;
        QTest::addRow("CR") << QByteArray("[S]\rk=v\r\rx=1\r") << QByteArray("[S]\nk=v\n\nx=1\n") << true;
        QTest::addRow("CR, no last line end")
            << QByteArray("[S]\rk=v\r\rx=1") << QByteArray("[S]\nk=v\n\nx=1\n") << true;
        QTest::addRow("mixed") << QByteArray("[S]\rk=v\r\n\nx=1\r\r\n") << QByteArray("[S]\nk=v\n\nx=1\n")
                               << true;
        QTest::addRow("mark") << QByteArray("\xef\xbb\xbf[S]\nk=v\n\nx=1\n")
                              << QByteArray("[S]\nk=v\n\nx=1\n") << true;
        QTest::addRow("two marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf[S]\nk=v\n\nx=1\n")
                                   << QByteArray("[S]\nk=v\n\nx=1\n") << true;
        QTest::addRow("mark and CR") << QByteArray("\xef\xbb\xbf[S]\rk=v\r\rx=1\r")
                                     << QByteArray("[S]\nk=v\n\nx=1\n") << true;
    }
    void lineEndsAndMark()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, written);
        QFETCH(bool, rewrites);
        IniDocument doc;
        doc.parse(text);
        QCOMPARE(doc.sections(), QStringList{"S"});
        QCOMPARE(doc.keys("S"), QStringList({"k", "x"}));
        QCOMPARE(doc.value("S", "k"), QString("v"));
        QCOMPARE(doc.value("S", "x"), QString("1"));
        QCOMPARE(doc.rewritesText(), rewrites);
        QCOMPARE(doc.toBytes(), written);
        doc.parse(written);
        QVERIFY(!doc.rewritesText());
    }

    // A name or value that begins with U+FEFF keeps it when written and read again.
    void leadingFeffKept()
    {
        const QString key = QStringLiteral("\ufeffm"), value = QStringLiteral("\ufeffv");
        IniDocument doc;
        QVERIFY(doc.setValue("S", key, value));
        QCOMPARE(doc.value("S", key), value);
        IniDocument again;
        again.parse(doc.toBytes());
        QCOMPARE(again.keys("S"), QStringList{key});
        QCOMPARE(again.value("S", key), value);
    }

    void utf16Refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf16");
        QTest::addRow("LE mark") << QByteArray("\xff\xfe[\0S\0]\0") << true;
        QTest::addRow("BE mark") << QByteArray("\xfe\xff\0[\0S\0]") << true;
        QTest::addRow("NUL in the first line") << QByteArray("[\0S\0]\0\n\0", 8) << true;
        QTest::addRow("only NUL bytes") << QByteArray(64, '\0') << true;
        QTest::addRow("NUL in a later line") << QByteArray("[S]\nk=a\0b\n", 10) << false;
        QTest::addRow("UTF-8 mark") << QByteArray("\xef\xbb\xbf[S]\n") << false;
        QTest::addRow("empty") << QByteArray() << false;
    }
    void utf16Refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf16);
        QCOMPARE(IniDocument::isUtf16(bytes), utf16);
        QTemporaryDir dir;
        const QString name = dir.filePath("f.ini");
        QVERIFY(writeAll(name, bytes));
        IniDocument doc;
        QString error;
        IniDocument::LoadFailure failure = IniDocument::lfUnreadable;
        QCOMPARE(doc.load(name, &error, &failure), !utf16);
        QCOMPARE(failure, utf16 ? IniDocument::lfNotUtf8 : IniDocument::lfNone);
        if (utf16) {
            QCOMPARE(error, name + " is not a text file in UTF-8");
            QVERIFY(doc.isEmpty());
        }
    }

    void tooLargeRefused()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("f.ini");
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("[S]\nk=1\n") > 0);
        QVERIFY(f.resize(IniDocument::MaxFileSize + 1));
        f.close();
        IniDocument doc;
        QString error;
        IniDocument::LoadFailure failure = IniDocument::lfNone;
        QVERIFY(!doc.load(name, &error, &failure));
        QCOMPARE(failure, IniDocument::lfTooLarge);
        QVERIFY(doc.isEmpty());
    }

    // Random documents and random setValue calls, compared after each step with the plain
    // model of tests/data/iniReference.h: what is written, every value looked up, the
    // sections and keys, and the document read again from what it writes.
    void agreesWithReferenceModel()
    {
        QRandomGenerator rng(0x1d0c);
        const QStringList names{"S",           "s",        "FilterSet", "filterset",     "Kind0",
                                "KIND0",       "a",        "B",         "\u00c9t\u00e9", "\u00e9T\u00c9",
                                "Stra\u00dfe", "\u212aey", "key",       " pad ",         "x y"};
        const QStringList values{"1", "", " v ", "a=b", "line\nbreak", "\u00e9", "273.15", "; not a comment"};
        const char *const junk[] = {"",         " ",  "; comment", "# hash",   "[",           "[]",
                                    "noequals", "=v", " [ S ] ",   "\xff\xfe", "\xef\xbb\xbf"};
        auto pick = [&rng](const auto &list) { return list[int(rng.bounded(int(std::size(list))))]; };
        for (int round = 0; round < 400; ++round) {
            QByteArray text;
            if (rng.bounded(8) == 0)
                text += "\xef\xbb\xbf";
            const char *const ends[] = {"\n", "\r\n", "\r", "\r\r\n"};
            const char *end = pick(ends);
            for (int l = int(rng.bounded(25)); l > 0; --l) {
                switch (rng.bounded(4)) {
                case 0:
                    text += '[' + pick(names).toUtf8() + ']';
                    break;
                case 1:
                case 2:
                    text += pick(names).toUtf8() + (rng.bounded(2) ? "=" : " = ") +
                            pick(values).toUtf8().replace('\n', ' ');
                    break;
                default:
                    text += pick(junk);
                }
                if (l > 1 || rng.bounded(2))
                    text += rng.bounded(6) == 0 ? pick(ends) : end;
            }
            IniDocument doc;
            ReferenceIni model;
            doc.parse(text);
            model.parse(text);
            auto compare = [&](const char *step) {
                const QByteArray context = text.toHex(' ') + " after " + step;
                QCOMPARE(doc.toBytes(), model.toBytes());
                QCOMPARE(doc.sections(), model.sections());
                QStringList sections = model.sections();
                sections << QString() << "none";
                for (const QString &sec : sections) {
                    QVERIFY2(doc.keys(sec) == model.keys(sec), context.constData());
                    for (const QString &k : names + model.keys(sec)) {
                        QVERIFY2(doc.contains(sec, k) == model.contains(sec, k), context.constData());
                        QVERIFY2(doc.value(sec, k, "<none>") == model.value(sec, k, "<none>"),
                                 context.constData());
                    }
                }
            };
            compare("parse");
            if (QTest::currentTestFailed())
                return;
            for (int step = int(rng.bounded(6)); step > 0; --step) {
                const QString sec = rng.bounded(10) == 0 ? QStringLiteral("bad]") : pick(names);
                const QString k = rng.bounded(10) == 0 ? QStringLiteral("bad=") : pick(names);
                const QString v = pick(values);
                QCOMPARE(doc.setValue(sec, k, v), model.setValue(sec, k, v));
                compare("setValue");
                if (QTest::currentTestFailed())
                    return;
            }
            IniDocument again;
            again.parse(doc.toBytes());
            QCOMPARE(again.toBytes(), doc.toBytes());
            QVERIFY(!again.rewritesText());
        }
    }

    // Bytes that only wrap a buffer of the caller's: the document does not depend on it.
    void parseRawData()
    {
        QByteArray buffer("[S]\nk=v\n");
        IniDocument doc;
        doc.parse(QByteArray::fromRawData(buffer.constData(), buffer.size()));
        buffer.fill('x');
        QCOMPARE(doc.value("S", "k"), QString("v"));
        QCOMPARE(doc.toBytes(), QByteArray("[S]\nk=v\n"));
    }

    // Arbitrary bytes: parsing never crashes, and what it writes reads back the same.
    void randomBytes()
    {
        QRandomGenerator rng(20240517);
        const char alphabet[] = "[]=;#\r\n \tabcK0123456789.-\xff\x00";
        for (int round = 0; round < 2000; ++round) {
            QByteArray data;
            const int len = int(rng.bounded(200));
            for (int i = 0; i < len; ++i) {
                if (rng.bounded(4) == 0)
                    data.append(char(rng.bounded(256)));
                else
                    data.append(alphabet[rng.bounded(int(sizeof(alphabet) - 1))]);
            }
            IniDocument doc;
            doc.parse(data);
            const QByteArray once = doc.toBytes();
            for (const QString &s : doc.sections())
                for (const QString &k : doc.keys(s))
                    QVERIFY(doc.contains(s, k));
            doc.setValue("S", "k" + QString::number(round % 3), "v");
            IniDocument again;
            again.parse(once);
            QCOMPARE(again.toBytes(), once);
        }
    }
};

QUELVARA_TEST_MAIN(TestIniDocument)
#include "tst_uIniDocument.moc"
