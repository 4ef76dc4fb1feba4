// Number boxes in French and in English: both separators are read, the language's one is
// shown, nothing typed is dropped, and an entry that is not taken is marked.
#include "testfixtures.h"
#include "testmain.h"

#include "data/uElemListClass.h"
#include "data/uFilterSet.h"
#include "masscalc/frmAdd.h"
#include "masscalc/frmMassCalculator.h"
#include "ui/frmChartPage.h"
#include "ui/frmFilterPage.h"
#include "ui/uDecimalEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

QLocale language(const QString &name)
{
    return name == QLatin1String("fr") ? QLocale(QLocale::French, QLocale::France)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Replaces the box's text by typing, key by key.
void type(QAbstractSpinBox *box, const QString &text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

} // namespace

class TestDecimalEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Dialogs::setNonInteractive(true);
        if (!ElemList)
            InitElementList();
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A box with two decimals between -10000 and 10000 holding 0.
    void typedText_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping"); // the text in the box before Enter
        QTest::addColumn<bool>("marked");         // before Enter
        QTest::addColumn<double>("value");        // after Enter
        QTest::addColumn<QString>("shown");       // after Enter
        // clang-format off
        QTest::addRow("fr point") << "fr" << "250.5" << "250,5" << false << 250.5 << "250,50";
        QTest::addRow("fr comma") << "fr" << "250,5" << "250,5" << false << 250.5 << "250,50";
        QTest::addRow("en comma") << "en" << "250,5" << "250.5" << false << 250.5 << "250.50";
        QTest::addRow("en point") << "en" << "250.5" << "250.5" << false << 250.5 << "250.50";
        QTest::addRow("fr negative") << "fr" << "-3.25" << "-3,25" << false << -3.25 << "-3,25";
        QTest::addRow("en whole") << "en" << "42" << "42" << false << 42.0 << "42.00";
        QTest::addRow("fr no leading digit") << "fr" << ".5" << ",5" << false << 0.5 << "0,50";
        QTest::addRow("fr too many decimals") << "fr" << "1.234" << "1,234" << true << 1.23 << "1,23";
        QTest::addRow("en above the limit") << "en" << "20000" << "20000" << true << 10000.0 << "10000.00";
        QTest::addRow("fr below the limit") << "fr" << "-20000,5" << "-20000,5" << true << -10000.0
                                            << "-10000,00";
        // Not a number: the last number the text held while it was typed is in force.
        QTest::addRow("en letters") << "en" << "12a" << "12a" << true << 12.0 << "12.00";
        QTest::addRow("fr two separators") << "fr" << "1.2,3" << "1,2,3" << true << 1.2 << "1,20";
        QTest::addRow("en only a sign") << "en" << "-" << "-" << true << 0.0 << "0.00";
        // clang-format on
    }
    void typedText()
    {
        QFETCH(QString, lang);
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(bool, marked);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QLocale::setDefault(language(lang));
        TDecimalSpinBox box;
        box.setRange(-10000, 10000);
        box.setDecimals(2);
        box.setValue(0);
        box.show();
        QCOMPARE(box.text(), lang == "fr" ? QStringLiteral("0,00") : QStringLiteral("0.00"));

        type(&box, typed);
        QCOMPARE(box.text(), whileTyping); // every character stays
        QCOMPARE(!InputMark(&box).isEmpty(), marked);
        QCOMPARE(box.toolTip(), InputMark(&box));
        QCOMPARE(!box.styleSheet().isEmpty(), marked);

        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), value);
        QCOMPARE(box.text(), shown);
        QCOMPARE(InputMark(&box), QString()); // what is shown is what is in force
        QCOMPARE(box.toolTip(), QString());
    }

    void markNamesTheReason_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::addRow("letters")
            << 2 << "abc"
            << "\"abc\" is not a number: type digits, with \".\" or \",\" before the decimals";
        QTest::addRow("decimals") << 2 << "1.125"
                                  << "Digits after the decimal separator: at most 2";
        QTest::addRow("whole number") << 0 << "2.5"
                                      << "Type a whole number";
        QTest::addRow("limits") << 2 << "-7"
                                << "The value must lie between -5.00 and 5.00";
    }
    void markNamesTheReason()
    {
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QLocale::setDefault(language("en"));
        TDecimalSpinBox box;
        box.setDecimals(decimals);
        box.setRange(-5, 5);
        box.show();
        type(&box, typed);
        QCOMPARE(box.textProblem(), reason);
        QCOMPARE(InputMark(&box), reason);
        // A mark from outside waits behind the text's own problem and shows once it is gone.
        box.setOuterMark(QStringLiteral("outer"));
        QCOMPARE(InputMark(&box), reason);
        type(&box, QStringLiteral("1"));
        QCOMPARE(InputMark(&box), QStringLiteral("outer"));
        box.setOuterMark(QString());
        QCOMPARE(InputMark(&box), QString());
    }

    // The boxes of the windows, each typed in French and in English with either separator.
    void windowBoxes_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        for (const char *lang : {"fr", "en"}) {
            for (const char *typed : {"250.5", "250,5"}) {
                QTest::addRow("%s %s filter min", lang, typed) << lang << "sedFilterMin" << typed << 250.5;
                QTest::addRow("%s %s filter max", lang, typed) << lang << "sedFilterMax" << typed << 250.5;
                QTest::addRow("%s %s state temperature", lang, typed)
                    << lang << "sedStateTemp" << typed << 250.5;
                QTest::addRow("%s %s chart X end", lang, typed) << lang << "sedXEnd" << typed << 250.5;
                QTest::addRow("%s %s chart Y end", lang, typed) << lang << "sedYEnd" << typed << 250.5;
            }
        }
    }
    void windowBoxes()
    {
        QFETCH(QString, lang);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QLocale::setDefault(language(lang));
        std::unique_ptr<TTableForm> form = testsupport::openMainWindow();
        QVERIFY(form);
        form->filterPage()->cbFilterKind->setCurrentIndex(3); // melting point: 250.5 is inside
        // Every page made, so that every number box exists.
        QVERIFY(form->listPage() && form->chartPage() && form->elemDBPage());
        auto *sed = form->findChild<TDecimalSpinBox *>(box);
        QVERIFY(sed);
        type(sed, typed);
        QTest::keyClick(sed, Qt::Key_Return);
        QCOMPARE(sed->value(), value);
        QCOMPARE(sed->text().left(5), lang == "fr" ? QStringLiteral("250,5") : QStringLiteral("250.5"));

        // Every number box of the window reads both separators.
        for (QAbstractSpinBox *any : form->findChildren<QAbstractSpinBox *>())
            QVERIFY2(qobject_cast<TDecimalSpinBox *>(any), qPrintable(any->objectName()));
    }

    void quantity_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("formula");
        // clang-format off
        QTest::addRow("fr whole") << "fr" << "12" << true << "Fe12";
        QTest::addRow("en whole") << "en" << "3" << true << "Fe3";
        QTest::addRow("fr point without decimals") << "fr" << "4." << true << "Fe4";
        QTest::addRow("fr fraction") << "fr" << "2.5" << false << "";
        QTest::addRow("en fraction with comma") << "en" << "2,5" << false << "";
        QTest::addRow("en letters") << "en" << "x" << false << "";
        // clang-format on
    }
    void quantity()
    {
        QFETCH(QString, lang);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(QString, formula);
        QLocale::setDefault(language(lang));
        EnsureMassCalculator()->Edit->clear();
        TAddForm dlg;
        dlg.Label2->setText(QStringLiteral("Fe"));
        dlg.show();
        type(dlg.Edit, typed);
        QString shown = typed; // with the language's separator
        shown.replace(QRegularExpression(QStringLiteral("[.,]")),
                      lang == "fr" ? QStringLiteral(",") : QStringLiteral("."));
        QCOMPARE(dlg.Edit->text(), shown);
        // A quantity that is not a whole number is marked and not taken, neither rounded
        // nor lost: OK and Enter wait until it is corrected.
        QCOMPARE(dlg.btnOk->isEnabled(), taken);
        QCOMPARE(InputMark(dlg.Edit).isEmpty(), taken);
        QTest::keyClick(dlg.Edit, Qt::Key_Return);
        QCOMPARE(MassCalculator()->Edit->text(), formula);
        QCOMPARE(dlg.isVisible(), !taken);
        QCOMPARE(dlg.Edit->text().isEmpty(), typed.isEmpty());
    }

    // The filter list writes the bounds as the editor does; the file keeps the full stop.
    void filterListSeparator_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("listedMax");
        QTest::addRow("fr") << "fr"
                            << "300,5"
                            << "1000,25";
        QTest::addRow("en") << "en"
                            << "300.5"
                            << "1000.25";
    }
    void filterListSeparator()
    {
        QFETCH(QString, lang);
        QFETCH(QString, listed);
        QFETCH(QString, listedMax);
        QLocale::setDefault(language(lang));
        ElemList->ClearFilters();
        std::unique_ptr<TTableForm> form = testsupport::openMainWindow();
        QVERIFY(form);
        TFilterPage *page = form->filterPage();
        page->cbFilterKind->setCurrentIndex(3); // melting point
        type(page->sedFilterMin, QStringLiteral("300.5"));
        type(page->sedFilterMax, QStringLiteral("1000,25"));
        page->btnAddFilter->click();
        QCOMPARE(ElemList->FilterCount(), 1);
        TFilter f;
        ElemList->GetFilter(0, f);
        QCOMPARE(f.Min, 300.5);
        QCOMPARE(f.Max, 1000.25);
        QTreeWidgetItem *row = page->lvFilters->topLevelItem(0);
        QVERIFY(row);
        QCOMPARE(row->text(1), listed);
        QCOMPARE(row->text(2), listedMax);
        // Selecting the row loads the editor with the same separator.
        page->lvFilters->setCurrentItem(row);
        QVERIFY(page->sedFilterMin->text().startsWith(listed));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("set.qflt"));
        QString error;
        QVERIFY2(FilterSet::Save(file, *ElemList, &error), qPrintable(error));
        const QByteArray bytes = testsupport::readAll(file);
        QVERIFY2(bytes.contains("Min0=300.5\n") && bytes.contains("Max0=1000.25\n"), bytes.constData());
        ElemList->ClearFilters();
    }
};

QUELVARA_TEST_MAIN(TestDecimalEdit)
#include "tst_uDecimalEdit.moc"
