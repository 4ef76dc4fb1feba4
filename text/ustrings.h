#pragma once
// Texts a user reads that are not control captions. Identifiers beginning with "rs" are
// texts, with "er" error messages. Each area of the program keeps its own block below;
// add a text to the block of the code that uses it.
#include <QCoreApplication>
#include <QString>

namespace ustrings {

inline QString tr(const char *text)
{
    return QCoreApplication::translate("ustrings", text);
}

// --- general ---
inline QString rsunknown() { return tr("Unknown"); }
inline QString rsError() { return tr("Error"); }

// --- element data ---
inline QString rsalcaline() { return tr("Alkaline"); }
inline QString rsrareearth() { return tr("Rare earth"); }
inline QString rsnonmetal() { return tr("Non-metal"); }
inline QString rsalkaliemetal() { return tr("Alkalie metal"); }
inline QString rsothermetal() { return tr("Other metal"); }
inline QString rshalogen() { return tr("Halogen"); }
inline QString rstransmetal() { return tr("Transition metal"); }
inline QString rsnoblegas() { return tr("Noble gas"); }
inline QString rsmetalloid() { return tr("Metalloid"); }

// --- desktop helpers ---
inline QString eropenurl() { return tr("Unable to start the web browser. Please check your system configuration."); }

// --- main window and table ---
inline QString rsknownfromantiq() { return tr("Known from antiquity"); }

// --- list and details ---

// --- filters ---

// --- chart ---

// --- options, discoverers, about, export ---

// --- mass calculator ---

} // namespace ustrings
