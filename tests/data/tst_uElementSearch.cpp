// Finding elements from a typed text: symbol first, then atomic number, then names that
// begin with the text, then names that contain it, in French and in English, with the
// accents of the French names left out of the comparison.
#include "corefixtures.h"
#include "testmain.h"

#include "data/uElementSearch.h"
#include "data/uElements.h"

#include <QTranslator>

static void initTranslations()
{
    Q_INIT_RESOURCE(translations);
}

class TestElementSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::initElementList());
        initTranslations();
        QVERIFY(m_french.load(QStringLiteral(":/translations/quelvara_fr.qm")));
    }
    void cleanup() { QCoreApplication::removeTranslator(&m_french); }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("symbols");
        const QStringList none;
        QTest::addRow("symbol, any case") << "fE"
                                          << "en" << QStringList{"Fe", "Fm"};
        QTest::addRow("symbol, blanks around") << "  fe  "
                                               << "en" << QStringList{"Fe", "Fm"};
        QTest::addRow("symbol in French") << "fe"
                                          << "fr" << QStringList{"Fe", "Fm"};
        QTest::addRow("symbol of another name") << "Sn"
                                                << "fr" << QStringList{"Sn"};
        QTest::addRow("atomic number") << "26"
                                       << "en" << QStringList{"Fe"};
        QTest::addRow("one digit") << "1"
                                   << "fr" << QStringList{"H"};
        QTest::addRow("leading zero") << "026"
                                      << "en" << QStringList{"Fe"};
        QTest::addRow("number 0") << "0"
                                  << "en" << none;
        QTest::addRow("number past the table") << "113"
                                               << "en" << none;
        QTest::addRow("signed number") << "-1"
                                       << "en" << none;
        QTest::addRow("symbol, then beginnings, then insides")
            << "ar"
            << "en" << QStringList{"Ar", "As", "C", "Ba", "Sm", "Ds"};
        QTest::addRow("French beginnings come in too")
            << "ar"
            << "fr" << QStringList{"Ar", "As", "Ag", "C", "Ba", "Sm", "Ds"};
        QTest::addRow("inside English names")
            << "or"
            << "en" << QStringList{"B", "F", "P", "Cl", "Th", "Cf", "Rf", "Sg"};
        QTest::addRow("French name first, insides of both")
            << "or"
            << "fr" << QStringList{"Au", "B", "F", "P", "Cl", "Th", "Cf", "Rf", "Sg"};
        QTest::addRow("without the accent") << "helium"
                                            << "fr" << QStringList{"He"};
        QTest::addRow("accent in capitals") << "HÉLIUM"
                                            << "fr" << QStringList{"He"};
        QTest::addRow("accent typed, English name") << "hélium"
                                                    << "en" << QStringList{"He"};
        QTest::addRow("first letter accented") << "etain"
                                               << "fr" << QStringList{"Sn"};
        QTest::addRow("French name") << "azote"
                                     << "fr" << QStringList{"N"};
        QTest::addRow("French name in English") << "azote"
                                                << "en" << none;
        QTest::addRow("English name in French") << "Nitrogen"
                                                << "fr" << QStringList{"N"};
        QTest::addRow("nothing") << "xyz"
                                 << "en" << none;
        QTest::addRow("empty") << ""
                               << "en" << none;
        QTest::addRow("blanks") << "   "
                                << "fr" << none;
    }

    void search()
    {
        QFETCH(QString, query);
        QFETCH(QString, language);
        QFETCH(QStringList, symbols);
        if (language == QLatin1String("fr"))
            QVERIFY(QCoreApplication::installTranslator(&m_french));
        QStringList found;
        for (int number : SearchElements(query))
            found << ElementTable()[number - 1].ShortName;
        QCOMPARE(found, symbols);
    }

    void localNames_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("french");
        QTest::addRow("H") << 1 << "Hydrogène";
        QTest::addRow("He") << 2 << "Hélium";
        QTest::addRow("N") << 7 << "Azote";
        QTest::addRow("Fe") << 26 << "Fer";
        QTest::addRow("Sn") << 50 << "Étain";
        QTest::addRow("W") << 74 << "Tungstène";
        QTest::addRow("Au") << 79 << "Or";
        QTest::addRow("Cn") << 112 << "Copernicium";
        QTest::addRow("before the table") << 0 << "";
        QTest::addRow("past the table") << 113 << "";
    }

    void localNames()
    {
        QFETCH(int, number);
        QFETCH(QString, french);
        QVERIFY(QCoreApplication::installTranslator(&m_french));
        QCOMPARE(ElementLocalName(number), french);
    }

    // Untranslated, the names are the element table's own: a name spelt differently would
    // no longer find its element in English.
    void untranslatedNamesAreTheTables()
    {
        for (int n = 1; n <= ElementCount; ++n)
            QCOMPARE(ElementLocalName(n), ElementTable()[n - 1].Name);
    }

    void folded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::addRow("acute") << "Hélium"
                               << "helium";
        QTest::addRow("grave") << "Manganèse"
                               << "manganese";
        QTest::addRow("capital with accent") << "Étain"
                                             << "etain";
        QTest::addRow("cedilla and diaeresis") << "Çaïd"
                                               << "caid";
        QTest::addRow("plain") << "IRON"
                               << "iron";
        QTest::addRow("empty") << ""
                               << "";
    }

    void folded()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(SearchFolded(text), folded);
    }

private:
    QTranslator m_french;
};

QUELVARA_TEST_MAIN(TestElementSearch)
#include "tst_uElementSearch.moc"
