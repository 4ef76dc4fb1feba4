#include "corefixtures.h"
#include "testmain.h"

#include "data/uElemListClass.h"

namespace {
QString sym(int pos)
{
    return ElemList->SortedElements[size_t(pos)].ShortName;
}
int posOf(const QString &symbol)
{
    for (int p = 1; p <= 112; ++p)
        if (sym(p) == symbol)
            return p;
    return -1;
}
using testsupport::filter;
} // namespace

Q_DECLARE_METATYPE(QList<TFilter>)

Q_DECLARE_METATYPE(TPropertyId)

class TestElemList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        VerboseLevel = vlHigh;
        testsupport::LogCapture log;
        InitElementList();
        QVERIFY(TestTable());
        QVERIFY(log.text().contains(QLatin1String("Table seems to be Ok.")));
        QVERIFY(log.text().contains(QLatin1String("Element #112 added successfully")));
        // One bracket: extremes and order computed once.
        QCOMPARE(log.text().count(QLatin1String("Updating min and max values...")), 1);
        VerboseLevel = vlLow;
    }
    void init()
    {
        ElemList->ClearFilters();
        ElemList->BeginUpdate();
        ElemList->SetSortType(estNumber);
        ElemList->SetInvertSort(false);
        ElemList->SetUnknownFirst(false);
        ElemList->EndUpdate();
        LogIndent = 0;
    }

    void positionsAndStartOrder()
    {
        for (int n = 1; n <= 112; ++n) {
            QCOMPARE(int(ElemList->Elements[size_t(n)].Number), n);
            QCOMPARE(int(ElemList->SortedElements[size_t(n)].Number), n);
        }
    }

    void extremes()
    {
        const TElemMinMax &mm = ElemList->MinMax;
        QCOMPARE(mm.MinYear, 1669);
        QCOMPARE(mm.MaxYear, 1996);
        QCOMPARE(mm.MinElectronicAffinity, -0.07);
        QCOMPARE(mm.MinMass, 1.00794);
        QCOMPARE(mm.MaxMass, 285.0);
        // The not-applicable -1 is not skipped for the second and third energies.
        QCOMPARE(mm.MinSecondIonisation, -1.0);
        QCOMPARE(mm.MinThirdIonisation, -1.0);
        QVERIFY(mm.MinElectronegativity > 0.0);
        QVERIFY(mm.MinMeltingPoint > 0.0);
        QCOMPARE(mm.MinMeltingPoint, 0.95); // helium
        QVERIFY(mm.MinCovalentRadius > 0);
        QVERIFY(mm.MinVanDerWaalsRadius > 0);
        QCOMPARE(mm.Min(prYear), 1669.0);
        QCOMPARE(mm.Max(prMass), 285.0);
    }

    // The range of the known values only: no unknown and no not-applicable marker.
    void knownRange_data()
    {
        QTest::addColumn<TPropertyId>("property");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addRow("year") << prYear << 1669.0 << 1996.0;
        QTest::addRow("mass") << prMass << 1.00794 << 285.0;
        QTest::addRow("melting point") << prMeltingPoint << 0.95 << 3825.0;
        QTest::addRow("second ionisation, without -1") << prSecondIonisation << 965.2 << 7298.1;
        QTest::addRow("third ionisation, without -1")
            << prThirdIonisation << 1850.3 << 14848.7; // lanthanum, beryllium
        QTest::addRow("affinity, negative kept") << prElectronicAffinity << -0.07 << 3.61272;
    }
    void knownRange()
    {
        QFETCH(TPropertyId, property);
        QFETCH(double, min);
        QFETCH(double, max);
        double foundMin = 0, foundMax = 0;
        QVERIFY(ElemList->KnownRange(property, foundMin, foundMax));
        QCOMPARE(foundMin, min);
        QCOMPARE(foundMax, max);
    }

    void simpleOrders_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addRow("number") << int(estNumber) << false << "H"
                                << "Cn";
        QTest::addRow("number inverted") << int(estNumber) << true << "Cn"
                                         << "H";
        QTest::addRow("name") << int(estName) << false << "Ac"
                              << "Zr"; // Actinium ... Zirconium
        QTest::addRow("name inverted") << int(estName) << true << "Zr"
                                       << "Ac";
        QTest::addRow("symbol") << int(estSymbol) << false << "Ac"
                                << "Zr";
        QTest::addRow("mass") << int(estMass) << false << "H"
                              << "Cn";
        QTest::addRow("mass inverted") << int(estMass) << true << "Cn"
                                       << "H";
    }
    void simpleOrders()
    {
        QFETCH(int, sort);
        QFETCH(bool, invert);
        QFETCH(QString, first);
        QFETCH(QString, last);
        ElemList->SetInvertSort(invert);
        ElemList->SetSortType(TElemSortType(sort));
        QCOMPARE(sym(1), first);
        QCOMPARE(sym(112), last);
        QSet<int> seen;
        for (int p = 1; p <= 112; ++p)
            seen.insert(ElemList->SortedElements[size_t(p)].Number);
        QCOMPARE(seen.size(), 112);
    }

    void orderDetails()
    {
        ElemList->SetSortType(estName);
        QCOMPARE(ElemList->SortedElements[1].Name, QStringLiteral("Actinium"));
        QCOMPARE(ElemList->SortedElements[112].Name, QStringLiteral("Zirconium"));
        ElemList->SetSortType(estSymbol);
        QVERIFY(posOf("B") < posOf("Ba"));
        QVERIFY(posOf("C") < posOf("Ca"));
        ElemList->SetSortType(estMass);
        // Equal masses: the higher atomic number first.
        QCOMPARE(posOf("Bk") + 1, posOf("Cm"));
        for (int p = 2; p <= 112; ++p)
            QVERIFY(ElemList->SortedElements[size_t(p - 1)].Mass <= ElemList->SortedElements[size_t(p)].Mass);
    }

    void discoveryDate()
    {
        ElemList->SetSortType(estDiscoveryDate);
        for (int p = 1; p <= 101; ++p) {
            QVERIFY(ElemList->SortedElements[size_t(p)].Year != 0);
            if (p > 1)
                QVERIFY(ElemList->SortedElements[size_t(p - 1)].Year <=
                        ElemList->SortedElements[size_t(p)].Year);
        }
        QCOMPARE(ElemList->SortedElements[1].Year, 1669);
        for (int p = 102; p <= 112; ++p)
            QCOMPARE(ElemList->SortedElements[size_t(p)].Year, 0);
        QCOMPARE(sym(112), QStringLiteral("C"));
        QCOMPARE(sym(102), QStringLiteral("Pb"));
        // Same year: highest atomic number first.
        const QStringList y1898{"Ra", "Rn", "Po", "Xe", "Kr", "Ne"};
        const int start = posOf("Ra");
        for (int i = 0; i < y1898.size(); ++i)
            QCOMPARE(sym(start + i), y1898[i]);

        ElemList->SetUnknownFirst(true);
        QCOMPARE(sym(1), QStringLiteral("C"));
        QCOMPARE(sym(11), QStringLiteral("Pb"));
        QCOMPARE(ElemList->SortedElements[12].Year, 1669);

        ElemList->SetInvertSort(true); // block stays first, dated ones run down from 112
        QCOMPARE(sym(1), QStringLiteral("C"));
        QCOMPARE(ElemList->SortedElements[112].Year, 1669);
        QCOMPARE(ElemList->SortedElements[12].Year, 1996);

        ElemList->SetUnknownFirst(false); // block last, dated ones run down from 101
        QCOMPARE(sym(112), QStringLiteral("C"));
        QCOMPARE(ElemList->SortedElements[101].Year, 1669);
        QCOMPARE(ElemList->SortedElements[1].Year, 1996);
    }

    void propertyOrders_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("unknownCount");
        QTest::addRow("melting point") << int(estMeltingPoint) << int(prMeltingPoint) << 10;
        QTest::addRow("boiling point") << int(estBoilingPoint) << int(prBoilingPoint) << 15;
        QTest::addRow("electron affinity") << int(estElectronicAffinity) << int(prElectronicAffinity) << 39;
        QTest::addRow("covalent radius") << int(estCovalentRadius) << int(prCovalentRadius) << 16;
        QTest::addRow("van der waals radius") << int(estVanDerWaalsRadius) << int(prVanDerWaalsRadius) << 83;
        QTest::addRow("first ionisation") << int(estFirstIonisationEnergy) << int(prFirstIonisation) << 9;
        QTest::addRow("second ionisation") << int(estSecondIonisationEnergy) << int(prSecondIonisation) << 24;
        QTest::addRow("third ionisation") << int(estThirdIonisationEnergy) << int(prThirdIonisation) << 34;
        QTest::addRow("electronegativity") << int(estElectronegativity) << int(prElectronegativity) << 27;
    }
    void propertyOrders()
    {
        QFETCH(int, sort);
        QFETCH(int, property);
        QFETCH(int, unknownCount);
        const auto id = TPropertyId(property);
        for (bool unknownFirst : {false, true}) {
            for (bool invert : {false, true}) {
                ElemList->BeginUpdate();
                ElemList->SetSortType(TElemSortType(sort));
                ElemList->SetInvertSort(invert);
                ElemList->SetUnknownFirst(unknownFirst);
                ElemList->EndUpdate();
                const int u = unknownCount;
                const int knownFrom = unknownFirst ? u + 1 : 1;
                const int knownTo = unknownFirst ? 112 : 112 - u;
                QList<int> block;
                for (int p = 1; p <= 112; ++p) {
                    const TElement &e = ElemList->SortedElements[size_t(p)];
                    const bool inKnown = p >= knownFrom && p <= knownTo;
                    QCOMPARE(PropertyIsKnown(e, id), inKnown);
                    if (!inKnown)
                        block << e.Number;
                }
                // The unknown block keeps atomic-number order (reversed at the end, as
                // position 113 - k holds the k-th).
                QList<int> sortedBlock = block;
                std::sort(sortedBlock.begin(), sortedBlock.end());
                if (!unknownFirst)
                    std::reverse(sortedBlock.begin(), sortedBlock.end());
                QCOMPARE(block, sortedBlock);
                for (int p = knownFrom + 1; p <= knownTo; ++p) {
                    const double a = PropertyValue(ElemList->SortedElements[size_t(p - 1)], id);
                    const double b = PropertyValue(ElemList->SortedElements[size_t(p)], id);
                    QVERIFY2(invert ? a >= b : a <= b, qPrintable(QString::number(p)));
                }
            }
        }
    }

    void lowestAffinityFirst()
    {
        ElemList->SetSortType(estElectronicAffinity);
        QCOMPARE(sym(1), QStringLiteral("N"));
    }

    void filterOperations()
    {
        ElemList->AddFilter(filter(fkMass, 0, 1));
        ElemList->AddFilter(filter(fkMass, 1, 2));
        ElemList->AddFilter(filter(fkMass, 2, 3));
        ElemList->DeleteFilter(1);
        QCOMPARE(ElemList->FilterCount(), 2);
        TFilter f;
        ElemList->GetFilter(0, f);
        QCOMPARE(f.Min, 0.0);
        ElemList->GetFilter(1, f);
        QCOMPARE(f.Min, 2.0);
        QCOMPARE(ElemList->Filters->Next->Prev, ElemList->Filters);

        ElemList->SetFilter(1, filter(fkDate, 7, 8));
        ElemList->GetFilter(1, f);
        QCOMPARE(f.Kind, fkDate);
        QCOMPARE(f.Max, 8.0);

        // Index beyond the end: nothing changes, the caller's record is kept.
        TFilter keep = filter(fkElectronegativity, 42, 43);
        ElemList->GetFilter(5, keep);
        QCOMPARE(keep.Min, 42.0);
        ElemList->SetFilter(5, filter(fkMass, 9, 9));
        ElemList->DeleteFilter(5);
        ElemList->GetFilter(-1, keep);
        ElemList->DeleteFilter(-1);
        QCOMPARE(ElemList->FilterCount(), 2);

        ElemList->DeleteFilter(0);
        QCOMPARE(ElemList->FilterCount(), 1);
        QVERIFY(ElemList->Filters->Prev == nullptr);
        ElemList->DeleteFilter(0);
        QCOMPARE(ElemList->FilterCount(), 0);
        QVERIFY(ElemList->Filters == nullptr);
    }

    // The list remembers its end, its length and the last place reached: after any mix of
    // changes and reads, every index must still give the filter a plain list would hold,
    // and the links must run both ways.
    void filterListAgreesWithModel()
    {
        QRandomGenerator random(7);
        QVector<double> model; // each filter told apart by its Min
        for (int step = 0; step < 4000; ++step) {
            const int op = int(random.bounded(10));
            const int index = int(random.bounded(-1, model.size() + 2));
            const double tag = step;
            if (op < 4) {
                ElemList->AddFilter(filter(fkMass, tag, tag));
                model.append(tag);
            } else if (op < 6) {
                ElemList->DeleteFilter(index);
                if (index >= 0 && index < model.size())
                    model.remove(index);
            } else if (op < 8) {
                ElemList->SetFilter(index, filter(fkMass, tag, tag));
                if (index >= 0 && index < model.size())
                    model[index] = tag;
            } else if (op == 8 && random.bounded(50) == 0) {
                ElemList->ClearFilters();
                model.clear();
            } else {
                TFilter f = filter(fkDate, -1, -1);
                ElemList->GetFilter(index, f);
                QCOMPARE(f.Min, index >= 0 && index < model.size() ? model[index] : -1.0);
            }
            QCOMPARE(ElemList->FilterCount(), model.size());
        }
        for (int i = model.size() - 1; i >= 0; --i) { // backwards, then forwards
            TFilter f;
            ElemList->GetFilter(i, f);
            QCOMPARE(f.Min, model[i]);
        }
        int i = 0;
        const TFilterNode *previous = nullptr;
        for (const TFilterNode *node = ElemList->Filters; node; node = node->Next, ++i) {
            QCOMPARE(node->Prev, previous);
            QCOMPARE(node->Filter.Min, model[i]);
            previous = node;
        }
        QCOMPARE(i, model.size());
    }

    void isFiltered_data()
    {
        QTest::addColumn<QList<TFilter>>("filters");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("shown");
        using L = QList<TFilter>;
        QTest::addRow("no filter") << L{} << 26 << true;
        QTest::addRow("inside range hides") << L{filter(fkMass, 50, 60)} << 26 << false;
        QTest::addRow("outside range shows") << L{filter(fkMass, 60, 70)} << 26 << true;
        QTest::addRow("closed lower bound") << L{filter(fkMass, 1.00794, 2)} << 1 << false;
        QTest::addRow("closed upper bound") << L{filter(fkMass, 0.5, 1.00794)} << 1 << false;
        QTest::addRow("unknown hidden") << L{filter(fkMeltingPoint, 5000, 6000)} << 112 << false;
        QTest::addRow("unknown displayed") << L{filter(fkMeltingPoint, 5000, 6000, true)} << 112 << true;
        QTest::addRow("unknown inside range still displayed")
            << L{filter(fkMeltingPoint, -1, 1, true)} << 112 << true;
        QTest::addRow("not applicable counts as unknown")
            << L{filter(fkSecondIonisationEnergy, 0, 1e9)} << 1 << false;
        QTest::addRow("not applicable displayed")
            << L{filter(fkSecondIonisationEnergy, -5, 1e9, true)} << 1 << true;
        QTest::addRow("electronegativity unknown") << L{filter(fkElectronegativity, 3, 4)} << 2 << false;
        QTest::addRow("affinity zero is unknown") << L{filter(fkElectronicAffinity, 1, 2)} << 2 << false;
        QTest::addRow("affinity zero displayed") << L{filter(fkElectronicAffinity, -1, 2, true)} << 2 << true;
        QTest::addRow("antiquity year unknown") << L{filter(fkDate, 1900, 2000, true)} << 6 << true;
        QTest::addRow("any filter hiding hides")
            << L{filter(fkMass, 60, 70), filter(fkDate, 0, 3000)} << 26 << false;
        QTest::addRow("liquid at 300 K: bromine")
            << L{filter(fkMeltingPoint, 300, 1e6, true), filter(fkBoilingPoint, 0, 300, true)} << 35 << true;
        QTest::addRow("liquid at 300 K: mercury")
            << L{filter(fkMeltingPoint, 300, 1e6, true), filter(fkBoilingPoint, 0, 300, true)} << 80 << true;
        QTest::addRow("liquid at 300 K: iron is solid")
            << L{filter(fkMeltingPoint, 300, 1e6, true), filter(fkBoilingPoint, 0, 300, true)} << 26 << false;
        QTest::addRow("outside the list") << L{} << 113 << false;
    }
    void isFiltered()
    {
        QFETCH(QList<TFilter>, filters);
        QFETCH(int, number);
        QFETCH(bool, shown);
        for (const TFilter &f : filters)
            ElemList->AddFilter(f);
        QCOMPARE(ElemList->IsFiltered(number), shown);
    }

    void discovererList()
    {
        const QStringList names = ElemList->BuildDiscovererList();
        QVERIFY(names.size() > 50);
        QCOMPARE(names.size(), QSet<QString>(names.begin(), names.end()).size());
        for (const QString &name : names) {
            QVERIFY(!name.isEmpty());
            QCOMPARE(name.trimmed(), name);
            QVERIFY(!name.contains(QLatin1Char(',')));
        }
        // Known places in the order of first credit by atomic number: hydrogen's discoverer
        // first, helium's two next, Davy (sodium, potassium, calcium, ...) and Seaborg (from
        // plutonium on) once each, copernicium's last new name at the end.
        QCOMPARE(names.size(), 100);
        const QVector<QPair<int, QString>> places = {
            {0, "Henry Cavendish"},   {1, "Pierre Janssen"},
            {2, "Norman Lockyer"},    {8, "Humphry Davy"},
            {17, "Hennig Brand"},     {70, "Pierre Curie"},
            {71, "Marie Curie"},      {79, "Edwin McMillan"},
            {81, "Glenn T. Seaborg"}, {86, "Albert Ghiorso"},
            {95, "Peter Armbruster"}, {99, QString::fromUtf8("Fritz Peter Heßberger")}};
        for (const auto &place : places)
            QCOMPARE(names.at(place.first), place.second);
    }

    void discovererFixture()
    {
        TElemList list;
        const char *credits[] = {"Ann Smith, Bo Li", "", "Bo Li,  Carl\tJung , ", "Ann Smith"};
        for (int i = 0; i < 4; ++i) {
            TElement e;
            e.Number = uint8_t(i + 1);
            e.Discoverer = QString::fromLatin1(credits[i]);
            list.AddElement(e);
        }
        QCOMPARE(list.BuildDiscovererList(), (QStringList{"Ann Smith", "Bo Li", "Carl\tJung"}));
    }

    void filterDump()
    {
        QCOMPARE(ElemList->FilterListText(), QStringLiteral("0 counted filters:\n"));
        ElemList->AddFilter(filter(fkMeltingPoint, 0, 300.5));
        ElemList->AddFilter(filter(fkVanDerWaalsRadius, 1.00794, 1e21));
        QCOMPARE(ElemList->FilterListText(),
                 QStringLiteral("2 counted filters:\n"
                                "Melting Point: \t (min: 0 / max: 300.5)\n"
                                "Van Der Walls Radius: \t (min: 1.00794 / max: 1E21)\n"));
    }

    void addElementOutOfRange()
    {
        TElemList list;
        TElement e;
        e.Number = 0;
        testsupport::LogCapture log;
        QCOMPARE(int(list.AddElement(e)), 0);
        e.Number = 113;
        QCOMPARE(int(list.AddElement(e)), 0);
        QCOMPARE(log.text().count(QLatin1String("*** ERROR: uElemListClass.AddElement")), 2);
    }

    void selfTestReportsSwappedRecords()
    {
        std::swap(ElemList->Elements[3], ElemList->Elements[5]);
        testsupport::LogCapture log;
        const bool ok = TestTable();
        std::swap(ElemList->Elements[3], ElemList->Elements[5]);
        QVERIFY(!ok);
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 4);
        QVERIFY(
            lines[0].endsWith(QLatin1String("*** ERROR: uInit.TestTable: Invalid order in the list: Get 3 "
                                            "but should be 5. Please contact application developper!")));
        QVERIFY(lines[1].contains(QLatin1String("Get 5 but should be 3.")));
        QVERIFY(lines[2].endsWith(
            QLatin1String("*** uInit.TestTable: The table will probably contains errors!")));
        QVERIFY(lines[3].endsWith(
            QLatin1String("*** uInit.TestTable: Some program functionalities may be affected...")));
    }
};

QUELVARA_TEST_MAIN(TestElemList)
#include "tst_uElemListClass.moc"
