#include "data/uExport.h"

#include "base/uFormat.h"
#include "base/uSaveFile.h"
#include "data/uElements.h"
#include "data/uIniDocument.h"
#include "text/ustrings.h"

#include <QDir>
#include <filesystem>
#include <system_error>

namespace {

// Family names as written to the files. They are data, not user interface, so the
// file contents do not depend on the language the program runs in.
const char *const ExportFamilyNames[FamilyCount] = {
    "Alkaline",         // atAlkaline
    "Rare earth",       // atRareEarth
    "Non-metal",        // atNonMetal
    "Alkalie metal",    // atAlkalieMetal
    "Other metal",      // atOtherMetal
    "Halogen",          // atHalogen
    "Transition metal", // atTransMetal
    "Noble gas",        // atNobleGas
    "Metalloid",        // atMetalloid
};

QString familyText(int family)
{
    if (family < 0 || family >= FamilyCount)
        return QStringLiteral("Unknown");
    return QString::fromLatin1(ExportFamilyNames[family]);
}

// Creates `folder` and every missing folder above it; on failure `reason` says why.
bool makeFolder(const QString &folder, QString *reason)
{
    std::error_code ec;
    const std::filesystem::path p(QDir::cleanPath(folder).toStdString());
    std::filesystem::create_directories(p, ec);
    if (ec) {
        *reason = QString::fromLocal8Bit(ec.message().c_str());
        return false;
    }
    if (!std::filesystem::is_directory(p, ec)) {
        *reason = QString::fromLocal8Bit(std::make_error_code(std::errc::not_a_directory).message().c_str());
        return false;
    }
    return true;
}

void writeElement(IniDocument &doc, const TElement &e)
{
    const QString global = QStringLiteral("Global");
    doc.setValue(global, QStringLiteral("Number"), QString::number(int(e.Number)));
    doc.setValue(global, QStringLiteral("ShortName"), e.ShortName);
    doc.setValue(global, QStringLiteral("CAS"), e.CAS);
    doc.setValue(global, QStringLiteral("Name"), e.Name);
    doc.setValue(global, QStringLiteral("Bloc"), QString(QLatin1Char(e.Bloc)));
    doc.setValue(global, QStringLiteral("Family"), familyText(e.Family));
    doc.setValue(global, QStringLiteral("Wikipedia"), e.Wikipedia);

    const QString history = QStringLiteral("History");
    doc.setValue(history, QStringLiteral("Year"), QString::number(e.Year));
    doc.setValue(history, QStringLiteral("Discoverer"), e.Discoverer);
    doc.setValue(history, QStringLiteral("Etymology"), e.Etymology);

    const QString values = QStringLiteral("Values");
    doc.setValue(values, QStringLiteral("MeltingPoint"), FloatToStr(e.MeltingPoint));
    doc.setValue(values, QStringLiteral("BoilingPoint"), FloatToStr(e.BoilingPoint));
    doc.setValue(values, QStringLiteral("Mass"), FloatToStr(e.Mass));
    doc.setValue(values, QStringLiteral("CovalentRadius"), QString::number(e.CovalentRadius));
    doc.setValue(values, QStringLiteral("VanDerWaalsRadius"), QString::number(e.VanDerWaalsRadius));
    doc.setValue(values, QStringLiteral("ElectronicAffinity"), FloatToStr(e.ElectronicAffinity));
    doc.setValue(values, QStringLiteral("Electronegativity"), FloatToStr(e.Electronegativity));
    doc.setValue(values, QStringLiteral("ElectronicConf"), e.ElectronicConf);
    // The key has always been spelled so; readers of these files expect it.
    doc.setValue(values, QStringLiteral("FirstIonistionEnergy"), FloatToStr(e.IonisationEnergy.First));
    doc.setValue(values, QStringLiteral("SecondIonisationEnergy"), FloatToStr(e.IonisationEnergy.Second));
    doc.setValue(values, QStringLiteral("ThirdIonisationEnergy"), FloatToStr(e.IonisationEnergy.Third));
}

} // namespace

QString ExportFileName(const QString &folder, const QString &symbol)
{
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + symbol + QStringLiteral(".dat");
}

QString ExportElementData(const QString &folder)
{
    QString reason;
    if (!makeFolder(folder, &reason))
        return ustrings::erexportfolder().arg(folder, reason);

    const TElement *table = ElementTable();
    for (int i = 0; i < ElementCount; ++i) {
        const TElement &e = table[i];
        const QString fileName = ExportFileName(folder, e.ShortName);
        IniDocument doc;
        // A device or pipe in the file's place holds nothing to keep: it is only written.
        if (!IsSpecialFile(fileName) && !doc.load(fileName, &reason))
            return ustrings::erexportread().arg(fileName, reason);
        writeElement(doc, e);
        if (!doc.save(fileName, &reason))
            return ustrings::erexportfile().arg(fileName, reason);
    }
    return QString();
}
