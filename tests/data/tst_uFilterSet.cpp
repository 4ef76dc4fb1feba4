#include "corefixtures.h"
#include "testmain.h"

#include "data/uFilterSet.h"
#include "data/uIniDocument.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(TFilter)

namespace {

using testsupport::readAll;
using testsupport::writeAll;

using testsupport::filter;

QList<TFilter> filtersOf(const TElemList &list)
{
    QList<TFilter> out;
    for (int i = 0; i < list.FilterCount(); ++i) {
        TFilter f;
        list.GetFilter(i, f);
        out.append(f);
    }
    return out;
}

QString describe(const QList<TFilter> &filters)
{
    QStringList parts;
    for (const TFilter &f : filters)
        parts << QStringLiteral("%1:%2..%3:%4").arg(int(f.Kind)).arg(f.Min).arg(f.Max).arg(f.DispUnknow);
    return parts.join(' ');
}

FilterSet::ReadResult readText(const QByteArray &text, TElemList &list)
{
    IniDocument doc;
    doc.parse(text);
    return FilterSet::Read(doc, list);
}

} // namespace

class TestFilterSet : public QObject
{
    Q_OBJECT
private slots:
    // The editor's kind list in file order, with the editor's own caption for the date and
    // the property table's for the others.
    void kindMapping_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        auto row = [](const char *name, int index, TFilterKind kind, const char *caption) {
            QTest::addRow("%s", name) << index << int(kind) << QString::fromUtf8(caption);
        };
        row("date", 0, fkDate, "Discovery date");
        row("mass", 1, fkMass, "Mass");
        row("affinity", 2, fkElectronicAffinity, "Electronic affinity");
        row("melting", 3, fkMeltingPoint, "Melting point");
        row("boiling", 4, fkBoilingPoint, "Boiling point");
        row("covalent", 5, fkCovalentRadius, "Covalent radius");
        row("van der waals", 6, fkVanDerWaalsRadius, "Van der Waals radius");
        row("first", 7, fkFirstIonisationEnergy, "First ionisation energy");
        row("second", 8, fkSecondIonisationEnergy, "Second ionisation energy");
        row("third", 9, fkThirdIonisationEnergy, "Third ionisation energy");
        row("electronegativity", 10, fkElectronegativity, "Electronegativity");
    }
    void kindMapping()
    {
        QFETCH(int, index);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QCOMPARE(int(IndexToFilterKind(index)), kind);
        QCOMPARE(FilterKindToIndex(kind), index);
        QVERIFY(FilterKindItem(index));
        QCOMPARE(int(FilterKindItem(index)->Kind), kind);
        QCOMPARE(FilterKindCaption(index), caption);
    }

    void kindMappingOutside()
    {
        QCOMPARE(int(IndexToFilterKind(-1)), int(fkDate));
        QCOMPARE(int(IndexToFilterKind(11)), int(fkDate));
        QCOMPARE(FilterKindToIndex(11), -1);
        QCOMPARE(FilterKindToIndex(-1), -1);
        QVERIFY(!FilterKindItem(-1));
        QVERIFY(!FilterKindItem(11));
        QCOMPARE(FilterKindCaption(-1), QString());
        QCOMPARE(FilterKindCaption(11), QString());
    }

    void writeOneMeltingFilter()
    {
        TElemList list;
        list.AddFilter(filter(fkMeltingPoint, 273.15, 373.15, true));
        IniDocument doc;
        FilterSet::Write(doc, list);
        QCOMPARE(doc.toBytes(),
                 QByteArray("[FilterSet]\nCount=1\nKind0=3\nMin0=273.15\nMax0=373.15\nDispUnknow0=1\n"));
    }

    void writeKeysInOrder()
    {
        TElemList list;
        list.AddFilter(filter(fkMass, 1, 2.5, false));
        list.AddFilter(filter(fkElectronicAffinity, -0.07, 3.6, true));
        IniDocument doc;
        FilterSet::Write(doc, list);
        QCOMPARE(doc.keys("FilterSet"), QStringList({"Count", "Kind0", "Min0", "Max0", "DispUnknow0", "Kind1",
                                                     "Min1", "Max1", "DispUnknow1"}));
        QCOMPARE(doc.value("FilterSet", "Kind1"), QString("2"));
        QCOMPARE(doc.value("FilterSet", "Min1"), QString("-0.07"));
        QCOMPARE(doc.value("FilterSet", "DispUnknow0"), QString("0"));
    }

    void writeFloatText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("integer") << 300.0 << "300";
        QTest::addRow("year") << 1996.0 << "1996";
        QTest::addRow("temperature limit") << 5870.0 << "5870";
        QTest::addRow("negative") << -0.07 << "-0.07";
        QTest::addRow("fraction") << 1.00794 << "1.00794";
        QTest::addRow("zero") << 0.0 << "0";
    }
    void writeFloatText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        TElemList list;
        list.AddFilter(filter(fkMass, value, value, false));
        IniDocument doc;
        FilterSet::Write(doc, list);
        QCOMPARE(doc.value("FilterSet", "Min0"), text);
        QCOMPARE(doc.value("FilterSet", "Max0"), text);
    }

    void saveEmptySetWritesCountZero()
    {
        QTemporaryDir dir;
        TElemList list;
        QString error;
        QVERIFY(FilterSet::Save(dir.filePath("empty.qflt"), list, &error));
        QCOMPARE(readAll(dir.filePath("empty.qflt")), QByteArray("[FilterSet]\nCount=0\n"));
    }

    void saveOverExistingKeepsOtherContent()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("set.qflt");
        QVERIFY(writeAll(name,
                         "[Notes]\nauthor=me\n[FilterSet]\nCount=2\nKind0=1\nMin0=1\nMax0=2\nDispUnknow0=0\n"
                         "Kind1=4\nMin1=5\nMax1=6\nDispUnknow1=1\ncomment=kept\n"));
        TElemList list;
        list.AddFilter(filter(fkMeltingPoint, 273.15, 373.15, true));
        QString error;
        QVERIFY2(FilterSet::Save(name, list, &error), qPrintable(error));
        QCOMPARE(readAll(name),
                 QByteArray("[Notes]\nauthor=me\n[FilterSet]\nCount=1\nKind0=3\nMin0=273.15\n"
                            "Max0=373.15\nDispUnknow0=1\nKind1=4\nMin1=5\nMax1=6\nDispUnknow1=1\n"
                            "comment=kept\n"));
        // The keys beyond the count are not read back.
        TElemList back;
        const FilterSet::ReadResult r = FilterSet::Load(name, back);
        QCOMPARE(r.Added, 1);
        QVERIFY(r.Errors.isEmpty());
    }

    void failedSaveKeepsFileAndReportsReason_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("target is a folder") << "folder";
        QTest::addRow("parent is a file") << "parentfile";
    }
    void failedSaveKeepsFileAndReportsReason()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        QString name;
        const QByteArray old = "[FilterSet]\nCount=0\n";
        if (how == "parentfile") {
            QVERIFY(writeAll(dir.filePath("plain"), old));
            name = dir.filePath("plain/set.qflt");
        } else {
            name = dir.filePath("folder.qflt");
            QVERIFY(QDir(dir.path()).mkdir("folder.qflt"));
        }
        TElemList list;
        list.AddFilter(filter(fkMass, 1, 2, true));
        QString error;
        QVERIFY(!FilterSet::Save(name, list, &error));
        QVERIFY(!error.isEmpty());
        if (how == "parentfile")
            QCOMPARE(readAll(dir.filePath("plain")), old);
        QCOMPARE(list.FilterCount(), 1);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<TFilter>>("expected");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<bool>("stopped");

        const QByteArray one = "[FilterSet]\nCount=1\nKind0=3\nMin0=273.15\nMax0=373.15\nDispUnknow0=1\n";
        QTest::addRow("one melting filter")
            << one << QList<TFilter>{filter(fkMeltingPoint, 273.15, 373.15, true)} << QStringList() << false;
        QTest::addRow("kind 2 is electronic affinity")
            << QByteArray("[FilterSet]\nCount=1\nKind0=2\nMin0=0\nMax0=1\nDispUnknow0=0\n")
            << QList<TFilter>{filter(fkElectronicAffinity, 0, 1, false)} << QStringList() << false;
        QTest::addRow("kind 4 is boiling point")
            << QByteArray("[FilterSet]\nCount=1\nKind0=4\nMin0=0\nMax0=1\nDispUnknow0=1\n")
            << QList<TFilter>{filter(fkBoilingPoint, 0, 1, true)} << QStringList() << false;
        QTest::addRow("count 2 without Kind1")
            << QByteArray("[FilterSet]\nCount=2\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=1\n")
            << QList<TFilter>{filter(fkMeltingPoint, 1, 2, true)} << QStringList({"Error at index 1"})
            << false;
        QTest::addRow("count larger than entries")
            << QByteArray("[FilterSet]\nCount=4\nKind0=1\nKind2=1\nMin2=5\n")
            << QList<TFilter>{filter(fkMass, 0, 0, true), filter(fkMass, 5, 0, true)}
            << QStringList({"Error at index 1", "Error at index 3"}) << false;
        QTest::addRow("no count") << QByteArray("[FilterSet]\nKind0=3\n") << QList<TFilter>() << QStringList()
                                  << false;
        QTest::addRow("count not a number")
            << QByteArray("[FilterSet]\nCount=two\nKind0=3\n") << QList<TFilter>() << QStringList() << false;
        QTest::addRow("count zero") << QByteArray("[FilterSet]\nCount=0\nKind0=3\n") << QList<TFilter>()
                                    << QStringList() << false;
        QTest::addRow("count negative")
            << QByteArray("[FilterSet]\nCount=-5\nKind0=3\n") << QList<TFilter>() << QStringList() << false;
        QTest::addRow("count beyond int")
            << QByteArray("[FilterSet]\nCount=99999999999\nKind0=3\n") << QList<TFilter>()
            << QStringList({"The filter set counts 99999999999 filters, more than the 10000 a filter set can "
                            "hold. Nothing was loaded."})
            << false;
        QTest::addRow("count above the limit, entries present")
            << QByteArray("[FilterSet]\nCount=10001\nKind0=3\nMin0=1\nMax0=2\n") << QList<TFilter>()
            << QStringList({"The filter set counts 10001 filters, more than the 10000 a filter set can "
                            "hold. Nothing was loaded."})
            << false;
        QTest::addRow("count at the limit")
            << QByteArray("[FilterSet]\nCount=10000\nKind0=3\nMin0=1\nMax0=2\nKind9999=1\nMin9999=5\n"
                          "Max9999=6\n")
            << QList<TFilter>{filter(fkMeltingPoint, 1, 2, true), filter(fkMass, 5, 6, true)}
            << (QStringList{"Error at index 1", "Error at index 2", "Error at index 3", "Error at index 4",
                            "Error at index 5", "Error at index 6", "Error at index 7", "Error at index 8",
                            "Error at index 9", "Error at index 10",
                            "Error at index 11: 9988 more entries up to index 9998 are missing or invalid "
                            "and were skipped."})
            << false;
        QTest::addRow("kind out of range, loading goes on")
            << QByteArray("[FilterSet]\nCount=4\nKind0=11\nKind1=-1\nKind2=x\nKind3=10\nMin3=1\nMax3=2\n")
            << QList<TFilter>{filter(fkElectronegativity, 1, 2, true)}
            << QStringList({"Error at index 0", "Error at index 1", "Error at index 2"}) << false;
        QTest::addRow("kind not an integer")
            << QByteArray("[FilterSet]\nCount=1\nKind0=3.0\n") << QList<TFilter>()
            << QStringList({"Error at index 0"}) << false;
        QTest::addRow("minimum not a number stops")
            << QByteArray("[FilterSet]\nCount=3\nKind0=1\nMin0=1\nMax0=2\nKind1=1\nMin1=abc\nMax1=2\n"
                          "Kind2=1\nMin2=1\nMax2=2\n")
            << QList<TFilter>{filter(fkMass, 1, 2, true)}
            << QStringList({"Error at index 1: Min1 is not a number (\"abc\"). Loading stopped here."})
            << true;
        QTest::addRow("maximum empty stops")
            << QByteArray("[FilterSet]\nCount=2\nKind0=1\nMax0=\nKind1=1\n") << QList<TFilter>()
            << QStringList({"Error at index 0: Max0 is not a number (\"\"). Loading stopped here."}) << true;
        QTest::addRow("maximum nan stops")
            << QByteArray("[FilterSet]\nCount=1\nKind0=1\nMax0=nan\n") << QList<TFilter>()
            << QStringList({"Error at index 0: Max0 is not a number (\"nan\"). Loading stopped here."})
            << true;
        QTest::addRow("comma decimal stops")
            << QByteArray("[FilterSet]\nCount=1\nKind0=1\nMin0=1,5\n") << QList<TFilter>()
            << QStringList({"Error at index 0: Min0 is not a number (\"1,5\"). Loading stopped here."})
            << true;
        QTest::addRow("errors before the stop come first")
            << QByteArray("[FilterSet]\nCount=3\nKind0=1\nKind2=1\nMin2=?\n")
            << QList<TFilter>{filter(fkMass, 0, 0, true)}
            << QStringList({"Error at index 1",
                            "Error at index 2: Min2 is not a number (\"?\"). Loading stopped here."})
            << true;
        QTest::addRow("defaults") << QByteArray("[FilterSet]\nCount=1\nKind0=0\n")
                                  << QList<TFilter>{filter(fkDate, 0, 0, true)} << QStringList() << false;
        QTest::addRow("display unknown not a number reads as 1")
            << QByteArray("[FilterSet]\nCount=1\nKind0=0\nDispUnknow0=no\n")
            << QList<TFilter>{filter(fkDate, 0, 0, true)} << QStringList() << false;
        QTest::addRow("display unknown other integer")
            << QByteArray("[FilterSet]\nCount=1\nKind0=0\nDispUnknow0=7\n")
            << QList<TFilter>{filter(fkDate, 0, 0, true)} << QStringList() << false;
        QTest::addRow("bounds with exponent and blanks")
            << QByteArray("[FilterSet]\nCount = 1\nKind0 = 1\nMin0 = 1E-3\nMax0=  2e2 \nDispUnknow0=0\n")
            << QList<TFilter>{filter(fkMass, 0.001, 200, false)} << QStringList() << false;
        QTest::addRow("entries beyond the count ignored")
            << QByteArray("[FilterSet]\nCount=1\nKind1=1\nKind5=2\n") << QList<TFilter>()
            << QStringList({"Error at index 0"}) << false;
        QTest::addRow("padded index is not an entry")
            << QByteArray("[FilterSet]\nCount=1\nKind00=1\n") << QList<TFilter>()
            << QStringList({"Error at index 0"}) << false;
        QTest::addRow("names without case")
            << QByteArray("[filterset]\ncount=1\nkind0=3\nmin0=1\nMAX0=2\ndispunknow0=0\n")
            << QList<TFilter>{filter(fkMeltingPoint, 1, 2, false)} << QStringList() << false;
        QTest::addRow("other section ignored")
            << QByteArray("[Other]\nCount=1\nKind0=3\n") << QList<TFilter>() << QStringList() << false;
        QTest::addRow("not text") << QByteArray("\x7f"
                                                "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                                                20)
                                  << QList<TFilter>() << QStringList() << false;
    }
    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<TFilter>, expected);
        QFETCH(QStringList, errors);
        QFETCH(bool, stopped);
        testsupport::LogCapture log;
        TElemList list;
        const FilterSet::ReadResult r = readText(text, list);
        QCOMPARE(describe(filtersOf(list)), describe(expected));
        // Every message shown is also an error line of the log.
        for (const QString &e : errors)
            QVERIFY2(log.text().contains("*** ERROR: uFilterSet.Read: " + e), qPrintable(log.text()));
        QCOMPARE(r.Added, expected.size());
        QCOMPARE(r.Errors, errors);
        QCOMPARE(r.Stopped, stopped);
    }

    void readAppendsAfterExistingFilters()
    {
        TElemList list;
        list.AddFilter(filter(fkMass, 1, 2, false));
        const FilterSet::ReadResult r = readText("[FilterSet]\nCount=1\nKind0=3\nMin0=5\nMax0=6\n", list);
        QCOMPARE(r.Added, 1);
        QCOMPARE(describe(filtersOf(list)),
                 describe({filter(fkMass, 1, 2, false), filter(fkMeltingPoint, 5, 6, true)}));
    }

    // A set of the largest count loads; one more filter is refused whole, whatever the file holds.
    void largestSet()
    {
        QByteArray text = "[FilterSet]\nCount=" + QByteArray::number(FilterSet::MaxFilters) + '\n';
        for (int i = 0; i < FilterSet::MaxFilters; ++i)
            text += "Kind" + QByteArray::number(i) + "=1\nMin" + QByteArray::number(i) + '=' +
                    QByteArray::number(i) + "\nMax" + QByteArray::number(i) + "=1e6\nDispUnknow" +
                    QByteArray::number(i) + "=0\n";
        TElemList list;
        FilterSet::ReadResult r = readText(text, list);
        QCOMPARE(r.Added, FilterSet::MaxFilters);
        QVERIFY(r.Errors.isEmpty());
        TFilter last;
        list.GetFilter(FilterSet::MaxFilters - 1, last);
        QCOMPARE(last.Min, double(FilterSet::MaxFilters - 1));

        testsupport::LogCapture log;
        text.replace("Count=10000\n", "Count=10001\n");
        TElemList refused;
        r = readText(text, refused);
        QCOMPARE(r.Added, 0);
        QCOMPARE(refused.FilterCount(), 0);
        QCOMPARE(r.Errors,
                 QStringList{"The filter set counts 10001 filters, more than the 10000 a filter set "
                             "can hold. Nothing was loaded."});
        QVERIFY(log.text().contains("*** ERROR: uFilterSet.Read: The filter set counts 10001"));
    }

    // A file above the size limit is refused from its size, before it is read: a sparse file
    // of 4 GB answers at once.
    void fileSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        QTest::addRow("at the limit") << FilterSet::MaxFileSize << false;
        QTest::addRow("one byte more") << FilterSet::MaxFileSize + 1 << true;
        QTest::addRow("4 GB") << qint64(4) * 1024 * 1024 * 1024 << true;
    }
    void fileSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString name = dir.filePath("big.qflt");
        // One entry, then blanks up to the size (sparse beyond the first block: NUL bytes,
        // which end no line; a last line break keeps them off the entry).
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("[FilterSet]\nCount=1\nKind0=3\nMin0=1\nMax0=2\n[Padding]\n") > 0);
        if (!f.resize(size))
            QSKIP("the file system does not take a file of this size");
        QVERIFY(f.seek(size - 1));
        QVERIFY(f.putChar('\n'));
        f.close();
        QCOMPARE(QFileInfo(name).size(), size);
        TElemList list;
        const FilterSet::ReadResult r = FilterSet::Load(name, list);
        if (refused) {
            QCOMPARE(r.Errors,
                     QStringList{"The file " + name +
                                 " is larger than 16 MB, too large for a filter set. Nothing was loaded."});
            QCOMPARE(list.FilterCount(), 0);
        } else {
            QVERIFY2(r.Errors.isEmpty(), qPrintable(r.Errors.join('\n')));
            QCOMPARE(r.Added, 1);
        }
    }

    // Line ends and byte-order marks: UTF-8 text in any of them loads; UTF-16 is refused
    // with one message and loads nothing.
    void textEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        const QByteArray lf = "[FilterSet]\nCount=2\nKind0=3\nMin0=1\nMax0=2\nKind1=1\nMin1=5\nMax1=6\n"
                              "DispUnknow1=0\n";
        QByteArray crlf = lf, cr = lf;
        crlf.replace("\n", "\r\n");
        cr.replace('\n', '\r');
        QTest::addRow("LF") << lf << true;
        QTest::addRow("CRLF") << crlf << true;
        QTest::addRow("CR") << cr << true;
        QTest::addRow("UTF-8 mark, LF") << "\xef\xbb\xbf" + lf << true;
        QTest::addRow("UTF-8 mark, CRLF") << "\xef\xbb\xbf" + crlf << true;
        QTest::addRow("UTF-8 mark, CR") << "\xef\xbb\xbf" + cr << true;
        const QString text = QString::fromLatin1(crlf);
        QByteArray le("\xff\xfe"), be("\xfe\xff"), bare;
        for (QChar c : text) {
            const char lo = char(c.unicode() & 0xff);
            le += lo;
            le += '\0';
            be += '\0';
            be += lo;
            bare += lo;
            bare += '\0';
        }
        QTest::addRow("UTF-16 LE with mark") << le << false;
        QTest::addRow("UTF-16 BE with mark") << be << false;
        QTest::addRow("UTF-16 LE without mark") << bare << false;
    }
    void textEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        const QString name = dir.filePath("set.qflt");
        QVERIFY(writeAll(name, bytes));
        testsupport::LogCapture log;
        TElemList list;
        const FilterSet::ReadResult r = FilterSet::Load(name, list);
        if (loads) {
            QVERIFY2(r.Errors.isEmpty(), qPrintable(r.Errors.join('\n')));
            QCOMPARE(describe(filtersOf(list)),
                     describe({filter(fkMeltingPoint, 1, 2, true), filter(fkMass, 5, 6, false)}));
        } else {
            QCOMPARE(r.Errors, QStringList{name + " is not a text file in UTF-8"});
            QCOMPARE(list.FilterCount(), 0);
            QVERIFY(
                log.text().contains("*** ERROR: uFilterSet.Load: " + name + " is not a text file in UTF-8"));
        }
    }

    // What a save would do to the file that is there.
    void examineTarget_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "<none>": no file, "<dir>": a folder
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<bool>("error");
        QTest::addRow("no file") << QByteArray("<none>") << false << false << false;
        QTest::addRow("plain") << QByteArray("[Notes]\na=1\n") << true << false << false;
        QTest::addRow("empty") << QByteArray() << true << false << false;
        QTest::addRow("CRLF") << QByteArray("[Notes]\r\na=1\r\n") << true << true << false;
        QTest::addRow("CR") << QByteArray("[Notes]\ra=1\r") << true << true << false;
        QTest::addRow("UTF-8 mark") << QByteArray("\xef\xbb\xbf[Notes]\na=1\n") << true << true << false;
        QTest::addRow("UTF-16") << QByteArray("\xff\xfe[\0N\0]\0") << false << false << true;
        QTest::addRow("folder") << QByteArray("<dir>") << false << false << true;
    }
    void examineTarget()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(bool, rewritten);
        QFETCH(bool, error);
        QTemporaryDir dir;
        const QString name = dir.filePath("t.qflt");
        if (bytes == "<dir>")
            QVERIFY(QDir(dir.path()).mkdir("t.qflt"));
        else if (bytes != "<none>")
            QVERIFY(writeAll(name, bytes));
        const FilterSet::SaveTarget t = FilterSet::Examine(name);
        QCOMPARE(t.Exists, exists);
        QCOMPARE(t.Rewritten, rewritten);
        QCOMPARE(!t.Error.isEmpty(), error);
        QCOMPARE(FilterSet::Examine(QStringLiteral("/dev/null")).Exists, false);
    }

    // Saving over a file with a mark and CRLF line ends writes UTF-8 with LF, other
    // sections kept; a UTF-16 file is not written over.
    void saveOverOtherTextForms()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("crlf.qflt");
        QVERIFY(writeAll(name, "\xef\xbb\xbf[Notes]\r\nauthor=me\r\n[FilterSet]\r\nCount=0\r\n"));
        TElemList list;
        list.AddFilter(filter(fkMass, 1, 2, true));
        QString error;
        QVERIFY2(FilterSet::Save(name, list, &error), qPrintable(error));
        QCOMPARE(readAll(name), QByteArray("[Notes]\nauthor=me\n[FilterSet]\nCount=1\nKind0=1\nMin0=1\n"
                                           "Max0=2\nDispUnknow0=1\n"));

        const QString wide = dir.filePath("wide.qflt");
        const QByteArray utf16("\xff\xfe[\0N\0]\0\n\0");
        QVERIFY(writeAll(wide, utf16));
        QVERIFY(!FilterSet::Save(wide, list, &error));
        QCOMPARE(error, wide + " is not a text file in UTF-8");
        QCOMPARE(readAll(wide), utf16);
    }

    void loadMissingOrUnreadableFile()
    {
        QTemporaryDir dir;
        TElemList list;
        FilterSet::ReadResult r = FilterSet::Load(dir.filePath("none.qflt"), list);
        QCOMPARE(r.Added, 0);
        QVERIFY(r.Errors.isEmpty());
        r = FilterSet::Load(dir.path(), list);
        QCOMPARE(r.Added, 0);
        QCOMPARE(r.Errors.size(), 1);
        QVERIFY(r.Errors.first().startsWith("Unable to read the filter set " + dir.path()));
    }

    void roundTrip()
    {
        QRandomGenerator rng(7);
        TElemList list;
        for (int i = 0; i < 25; ++i)
            list.AddFilter(filter(IndexToFilterKind(int(rng.bounded(11))),
                                  int(rng.bounded(200000)) / 100.0 - 1000, int(rng.bounded(200000)) / 1000.0,
                                  rng.bounded(2) == 1));
        QTemporaryDir dir;
        QString error;
        QVERIFY(FilterSet::Save(dir.filePath("r.qflt"), list, &error));
        TElemList back;
        const FilterSet::ReadResult r = FilterSet::Load(dir.filePath("r.qflt"), back);
        QVERIFY(r.Errors.isEmpty());
        QCOMPARE(describe(filtersOf(back)), describe(filtersOf(list)));
        for (int i = 0; i < list.FilterCount(); ++i) {
            TFilter a, b;
            list.GetFilter(i, a);
            back.GetFilter(i, b);
            QCOMPARE(b.Min, a.Min);
            QCOMPARE(b.Max, a.Max);
        }
    }

    // Random documents, mostly well-formed keys with bad values, some raw bytes: the
    // reader never crashes, stays bounded, and reports what it did.
    void randomInput()
    {
        testsupport::LogCapture log;
        QRandomGenerator rng(0x51f7);
        const char *const keys[] = {"Count",      "Kind", "Min",         "Max",
                                    "DispUnknow", "kind", "[FilterSet]", "[X]"};
        const char *const values[] = {"0",   "1",           "3",    "10",  "11",
                                      "-1",  "2147483647",  "abc",  "",    "1e308",
                                      "nan", "-2147483648", "0x10", "1.5", "9999999999999999999999"};
        for (int round = 0; round < 3000; ++round) {
            QByteArray text = "[FilterSet]\n";
            const int lines = int(rng.bounded(30));
            for (int l = 0; l < lines; ++l) {
                if (rng.bounded(10) == 0) {
                    const int n = int(rng.bounded(40));
                    for (int b = 0; b < n; ++b)
                        text.append(char(rng.bounded(256)));
                    text.append('\n');
                    continue;
                }
                const char *k = keys[rng.bounded(int(std::size(keys)))];
                text.append(k);
                if (k[0] == '[') {
                    text.append('\n');
                    continue;
                }
                if (qstrcmp(k, "Count") != 0)
                    text.append(QByteArray::number(rng.bounded(rng.bounded(2) ? 5 : 100000)));
                text.append('=');
                text.append(values[rng.bounded(int(std::size(values)))]);
                text.append('\n');
            }
            TElemList list;
            list.AddFilter(filter(fkMass, 1, 2, true));
            const FilterSet::ReadResult r = readText(text, list);
            QCOMPARE(list.FilterCount(), 1 + r.Added);
            QVERIFY(r.Errors.size() <= FilterSet::MaxIndexErrors + 2);
            for (const TFilter &f : filtersOf(list)) {
                QVERIFY(FilterKindToIndex(f.Kind) >= 0);
                QVERIFY(std::isfinite(f.Min) && std::isfinite(f.Max));
            }
            if (r.Stopped)
                QVERIFY(r.Errors.last().contains("Loading stopped here."));
        }
    }
};

QUELVARA_TEST_MAIN(TestFilterSet)
#include "tst_uFilterSet.moc"
