// The built-in element table: 112 records, hydrogen to copernicium, in atomic-number order.
//
// Sources of the values: standard atomic weights as tabulated by IUPAC in 2005 (for the
// elements without a stable isotope, the mass number of a long-lived reference isotope);
// covalent radii of Cordero et al. (2008); van der Waals radii of Bondi (1964) and Mantina
// et al. (2009) where a radius is tabulated; ionisation energies and Pauling
// electronegativities as commonly tabulated (NIST, CRC Handbook); melting and boiling points
// and electron affinities from the Blue Obelisk element data and the CRC Handbook (for cerium
// to lutetium the affinity is that data's common estimate of 0.5 eV). An affinity stored as 0
// is one these sources give no value for (the anion is not stable, or it was never measured):
// the program treats it as unknown.
// The unknown markers (0, -1, empty text) are described in uElements.h.
#include "data/uElements.h"

#include "text/ustrings.h"

#include <array>
#include <iterator>

const char *const WikipediaBaseAddress = "https://en.wikipedia.org/wiki/";

namespace {

// One row of the table in plain, constant form; texts are UTF-8.
struct TElementRow {
    const char *Name;
    const char *ShortName;
    double Mass;
    const char *CAS;
    int32_t Year;
    const char *Discoverer;
    const char *Etymology;
    TElemFamily Family;
    char Bloc;
    double MeltingPoint;
    double BoilingPoint;
    double ElectronicAffinity;
    const char *ElectronicConf;
    int32_t CovalentRadius;
    int32_t VanDerWaalsRadius;
    TIonisationEnergy IonisationEnergy;
    double Electronegativity;
    const char *HalfLife;
    uint8_t Number;
};

// clang-format off
constexpr TElementRow kRows[] = {
    // Hydrogen
    {"Hydrogen", "H", 1.00794, "1333-74-0", 1766, "Henry Cavendish",
     "From the Greek \"hydro\" (water) and \"gennao\" (to form): hydrogen is the element that \"forms "
     "water\" when it burns.",
     atNonMetal, 's', 14.01, 20.28, 0.754204, "1s1",
     31, 120, {1312.0, -1.0, -1.0}, 2.2, "", 1},
    // Helium
    {"Helium", "He", 4.002602, "7440-59-7", 1895, "Pierre Janssen, Norman Lockyer, Edward Frankland",
     "From the Greek \"helios\", the sun, because its yellow line was first seen in the spectrum of the "
     "sun.",
     atNobleGas, 'p', 0.95, 4.216, 0.0, "1s2",
     28, 120, {2372.3, 5250.5, -1.0}, -1.0, "", 2},
    // Lithium
    {"Lithium", "Li", 6.941, "7439-93-2", 1817, "Johan August Arfwedson",
     "From the Greek \"lithos\", stone, because it was found in a mineral rather than in plant ashes like "
     "sodium and potassium.",
     atAlkaline, 's', 453.69, 1615.0, 0.618049, "[He] 2s1",
     128, 0, {520.2, 7298.1, 11815.0}, 0.98, "", 3},
    // Beryllium
    {"Beryllium", "Be", 9.012182, "7440-41-7", 1798, "Louis Nicolas Vauquelin",
     "Named after the mineral beryl, from the Greek \"beryllos\", the name of a pale green gem.",
     atAlkalieMetal, 's', 1560.0, 2742.0, 0.0, "[He] 2s2",
     96, 0, {899.5, 1757.1, 14848.7}, 1.57, "", 4},
    // Boron
    {"Boron", "B", 10.811, "7440-42-8", 1808,
     "Joseph Louis Gay-Lussac, Louis Jacques Thénard, Humphry Davy",
     "A blend of \"borax\", the mineral it was won from, and \"carbon\", which it resembles in some of its "
     "chemistry.",
     atMetalloid, 'p', 2349.0, 4200.0, 0.279723, "[He] 2s2 2p1",
     84, 192, {800.6, 2427.1, 3659.7}, 2.04, "", 5},
    // Carbon
    {"Carbon", "C", 12.0107, "7440-44-0", 0, "",
     "From the Latin \"carboneum\", carbon, itself taken from \"carbo\", the word for charcoal.",
     atNonMetal, 'p', 3825.0, 5100.0, 1.26212, "[He] 2s2 2p2",
     77, 185, {1086.5, 2352.6, 4620.5}, 2.55, "", 6},
    // Nitrogen
    {"Nitrogen", "N", 14.0067, "7727-37-9", 1772, "Daniel Rutherford",
     "From the Greek \"nitron\" (saltpetre) and \"gennao\" (to form): the element found in saltpetre.",
     atNonMetal, 'p', 63.15, 77.36, -0.07, "[He] 2s2 2p3",
     71, 155, {1402.3, 2856.0, 4578.1}, 3.04, "", 7},
    // Oxygen
    {"Oxygen", "O", 15.9994, "7782-44-7", 1774, "Joseph Priestley, Carl Wilhelm Scheele",
     "From the Greek \"oxys\" (sharp, acid) and \"gennao\" (to form), since it was wrongly believed to be "
     "part of every acid.",
     atNonMetal, 'p', 54.36, 90.2, 1.46111, "[He] 2s2 2p4",
     66, 152, {1313.9, 3388.3, 5300.5}, 3.44, "", 8},
    // Fluorine
    {"Fluorine", "F", 18.9984032, "7782-41-4", 1886, "Henri Moissan",
     "From the mineral fluorite, whose name comes from the Latin \"fluere\", to flow, because it was used "
     "as a flux in smelting.",
     atHalogen, 'p', 53.53, 85.03, 3.40119, "[He] 2s2 2p5",
     57, 147, {1681.0, 3374.2, 6050.4}, 3.98, "", 9},
    // Neon
    {"Neon", "Ne", 20.1797, "7440-01-9", 1898, "William Ramsay, Morris Travers",
     "From the Greek \"neos\", new: it was the new gas found in liquefied air.",
     atNobleGas, 'p', 24.56, 27.07, 0.0, "[He] 2s2 2p6",
     58, 154, {2080.7, 3952.3, 6122.0}, -1.0, "", 10},
    // Sodium
    {"Sodium", "Na", 22.98976928, "7440-23-5", 1807, "Humphry Davy",
     "From the English \"soda\"; the symbol Na stands for the Latin \"natrium\", after the Arabic "
     "\"natrun\" for soda.",
     atAlkaline, 's', 370.87, 1156.0, 0.547926, "[Ne] 3s1",
     166, 227, {495.8, 4562.0, 6910.3}, 0.93, "", 11},
    // Magnesium
    {"Magnesium", "Mg", 24.305, "7439-95-4", 1808, "Humphry Davy",
     "Named after Magnesia, a district of Thessaly in Greece where magnesia alba was found.",
     atAlkalieMetal, 's', 923.0, 1363.0, 0.0, "[Ne] 3s2",
     141, 0, {737.7, 1450.7, 7732.7}, 1.31, "", 12},
    // Aluminium
    {"Aluminium", "Al", 26.9815386, "7429-90-5", 1825, "Hans Christian Ørsted",
     "From \"alumina\", after the Latin \"alumen\" for alum, the bitter salt it was extracted from.",
     atOtherMetal, 'p', 933.47, 2792.0, 0.43283, "[Ne] 3s2 3p1",
     121, 184, {577.5, 1816.7, 2744.8}, 1.61, "", 13},
    // Silicon
    {"Silicon", "Si", 28.0855, "7440-21-3", 1824, "Jöns Jacob Berzelius",
     "From the Latin \"silex\" or \"silicis\", flint, the hard stone made of its oxide.",
     atMetalloid, 'p', 1687.0, 3538.0, 1.38952, "[Ne] 3s2 3p2",
     111, 210, {786.5, 1577.1, 3231.6}, 1.9, "", 14},
    // Phosphorus
    {"Phosphorus", "P", 30.973762, "7723-14-0", 1669, "Hennig Brand",
     "From the Greek \"phosphoros\", bringer of light, because white phosphorus glows in the dark.",
     atNonMetal, 'p', 317.3, 553.7, 0.7465, "[Ne] 3s2 3p3",
     107, 180, {1011.8, 1907.0, 2914.1}, 2.19, "", 15},
    // Sulfur
    {"Sulfur", "S", 32.065, "", 0, "",
     "From the Latin \"sulfur\" or \"sulphur\", the Roman name of the yellow mineral, possibly of Sanskrit "
     "origin.",
     atNonMetal, 'p', 388.36, 717.8, 2.0771, "[Ne] 3s2 3p4",
     105, 180, {999.6, 2252.0, 3357.0}, 2.58, "", 16},
    // Chlorine
    {"Chlorine", "Cl", 35.453, "", 1774, "Carl Wilhelm Scheele",
     "From the Greek \"chloros\", pale green or yellow-green, the colour of the gas.",
     atHalogen, 'p', 171.6, 239.11, 3.61272, "[Ne] 3s2 3p5",
     102, 175, {1251.2, 2298.0, 3822.0}, 3.16, "", 17},
    // Argon
    {"Argon", "Ar", 39.948, "7440-37-1", 1894, "Lord Rayleigh, William Ramsay",
     "From the Greek \"argos\", lazy or inactive, because it would not react with anything.",
     atNobleGas, 'p', 83.8, 87.3, 0.0, "[Ne] 3s2 3p6",
     106, 188, {1520.6, 2665.8, 3931.0}, -1.0, "", 18},
    // Potassium
    {"Potassium", "K", 39.0983, "7440-09-7", 1807, "Humphry Davy",
     "From the English \"potash\", the ash of plants soaked in pots; the symbol K comes from the Latin "
     "\"kalium\", after the Arabic \"al-qali\".",
     atAlkaline, 's', 336.53, 1032.0, 0.501459, "[Ar] 4s1",
     203, 275, {418.8, 3052.0, 4420.0}, 0.82, "", 19},
    // Calcium
    {"Calcium", "Ca", 40.078, "7440-70-2", 1808, "Humphry Davy",
     "From the Latin \"calx\", lime, the burnt limestone in which it occurs.",
     atAlkalieMetal, 's', 1115.0, 1757.0, 0.02455, "[Ar] 4s2",
     176, 0, {589.8, 1145.4, 4912.4}, 1.0, "", 20},
    // Scandium
    {"Scandium", "Sc", 44.955912, "", 1879, "Lars Fredrik Nilson",
     "From the Latin \"Scandia\", Scandinavia, where its minerals euxenite and gadolinite were found.",
     atTransMetal, 'd', 1814.0, 3109.0, 0.188, "[Ar] 3d1 4s2",
     170, 0, {633.1, 1235.0, 2388.6}, 1.36, "", 21},
    // Titanium
    {"Titanium", "Ti", 47.867, "7440-32-6", 1791, "William Gregor",
     "Named after the Titans, the powerful sons of the Earth in Greek mythology.",
     atTransMetal, 'd', 1941.0, 3560.0, 0.084, "[Ar] 3d2 4s2",
     160, 0, {658.8, 1309.8, 2652.5}, 1.54, "", 22},
    // Vanadium
    {"Vanadium", "V", 50.9415, "7440-62-2", 1801, "Andrés Manuel del Río, Nils Gabriel Sefström",
     "Named after Vanadís, a name of the Norse goddess of beauty Freyja, because of its richly coloured "
     "compounds.",
     atTransMetal, 'd', 2183.0, 3680.0, 0.525, "[Ar] 3d3 4s2",
     153, 0, {650.9, 1414.0, 2830.0}, 1.63, "", 23},
    // Chromium
    {"Chromium", "Cr", 51.9961, "7440-47-3", 1797, "Louis Nicolas Vauquelin",
     "From the Greek \"chroma\", colour, because its compounds come in many vivid colours.",
     atTransMetal, 'd', 2180.0, 2944.0, 0.67584, "[Ar] 3d5 4s1",
     139, 0, {652.9, 1590.6, 2987.0}, 1.66, "", 24},
    // Manganese
    {"Manganese", "Mn", 54.938045, "7439-96-5", 1774, "Carl Wilhelm Scheele, Johan Gottlieb Gahn",
     "From \"magnesia nigra\", the black mineral of Magnesia; the name was later changed to keep it apart "
     "from magnesium.",
     atTransMetal, 'd', 1519.0, 2334.0, 0.0, "[Ar] 3d5 4s2",
     139, 0, {717.3, 1509.0, 3248.0}, 1.55, "", 25},
    // Iron
    {"Iron", "Fe", 55.845, "7439-89-6", 0, "",
     "An Anglo-Saxon word, \"iren\"; the symbol Fe comes from the Latin \"ferrum\".",
     atTransMetal, 'd', 1811.0, 3134.0, 0.151, "[Ar] 3d6 4s2",
     132, 0, {762.5, 1561.9, 2957.0}, 1.83, "", 26},
    // Cobalt
    {"Cobalt", "Co", 58.933195, "7440-48-4", 1735, "Georg Brandt",
     "From the German \"Kobold\", a goblin that miners blamed for ores that gave no copper and poisonous "
     "fumes.",
     atTransMetal, 'd', 1768.0, 3200.0, 0.6633, "[Ar] 3d7 4s2",
     126, 0, {760.4, 1648.0, 3232.0}, 1.88, "", 27},
    // Nickel
    {"Nickel", "Ni", 58.6934, "7440-02-0", 1751, "Axel Fredrik Cronstedt",
     "From the German \"Kupfernickel\", the devil's copper, an ore that looked like copper ore but yielded "
     "none.",
     atTransMetal, 'd', 1728.0, 3186.0, 1.15716, "[Ar] 3d8 4s2",
     124, 0, {737.1, 1753.0, 3395.0}, 1.91, "", 28},
    // Copper
    {"Copper", "Cu", 63.546, "7440-50-8", 0, "",
     "From the Latin \"cuprum\", short for \"aes Cyprium\", metal of Cyprus, the island where the Romans "
     "mined it.",
     atTransMetal, 'd', 1357.77, 2835.0, 1.23578, "[Ar] 3d10 4s1",
     132, 0, {745.5, 1957.9, 3555.0}, 1.9, "", 29},
    // Zinc
    {"Zinc", "Zn", 65.409, "7440-66-6", 1746, "Andreas Sigismund Marggraf",
     "From the German \"Zink\", perhaps after \"Zinke\", a prong, for the pointed crystals the metal "
     "forms.",
     atTransMetal, 'd', 692.68, 1180.0, 0.0, "[Ar] 3d10 4s2",
     122, 0, {906.4, 1733.3, 3833.0}, 1.65, "", 30},
    // Gallium
    {"Gallium", "Ga", 69.723, "", 1875, "Paul-Émile Lecoq de Boisbaudran",
     "From the Latin \"Gallia\", France, the home country of its discoverer.",
     atOtherMetal, 'p', 302.91, 2477.0, 0.41, "[Ar] 3d10 4s2 4p1",
     122, 0, {578.8, 1979.3, 2963.0}, 1.81, "", 31},
    // Germanium
    {"Germanium", "Ge", 72.64, "7440-56-4", 1886, "Clemens Winkler",
     "From the Latin \"Germania\", Germany, where it was discovered.",
     atMetalloid, 'p', 1211.4, 3106.0, 1.23271, "[Ar] 3d10 4s2 4p2",
     120, 0, {762.0, 1537.5, 3302.1}, 2.01, "", 32},
    // Arsenic (melts only under pressure; sublimes at the boiling point given)
    {"Arsenic", "As", 74.9216, "7440-38-2", 0, "",
     "From the Greek \"arsenikon\", the yellow pigment orpiment, a word that was linked to \"arsenikos\", "
     "potent or male.",
     atMetalloid, 'p', 1090.0, 887.0, 0.814, "[Ar] 3d10 4s2 4p3",
     119, 185, {944.5, 1798.0, 2735.0}, 2.18, "", 33},
    // Selenium
    {"Selenium", "Se", 78.96, "7782-49-2", 1817, "Jöns Jacob Berzelius, Johan Gottlieb Gahn",
     "From the Greek \"selene\", the moon, chosen to pair it with tellurium, named after the earth.",
     atNonMetal, 'p', 494.0, 958.0, 2.02067, "[Ar] 3d10 4s2 4p4",
     120, 190, {941.0, 2045.0, 2973.7}, 2.55, "", 34},
    // Bromine
    {"Bromine", "Br", 79.904, "7726-95-6", 1826, "Antoine Jérôme Balard, Carl Jacob Löwig",
     "From the Greek \"bromos\", stench, for the sharp smell of its vapour.",
     atHalogen, 'p', 265.8, 332.0, 3.36359, "[Ar] 3d10 4s2 4p5",
     120, 185, {1139.9, 2103.0, 3470.0}, 2.96, "", 35},
    // Krypton
    {"Krypton", "Kr", 83.798, "7439-90-9", 1898, "William Ramsay, Morris Travers",
     "From the Greek \"kryptos\", hidden, since it lay hidden in the residue of liquefied air.",
     atNobleGas, 'p', 115.79, 119.93, 0.0, "[Ar] 3d10 4s2 4p6",
     116, 202, {1350.8, 2350.4, 3565.0}, -1.0, "", 36},
    // Rubidium
    {"Rubidium", "Rb", 85.4678, "7440-17-7", 1861, "Robert Bunsen, Gustav Kirchhoff",
     "From the Latin \"rubidus\", deep red, the colour of the lines in its spectrum.",
     atAlkaline, 's', 312.46, 961.0, 0.485916, "[Kr] 5s1",
     220, 303, {403.0, 2633.0, 3860.0}, 0.82, "", 37},
    // Strontium
    {"Strontium", "Sr", 87.62, "7440-24-6", 1790, "Adair Crawford",
     "Named after Strontian, a village in Scotland where the mineral strontianite was mined.",
     atAlkalieMetal, 's', 1050.0, 1655.0, 0.05206, "[Kr] 5s2",
     195, 0, {549.5, 1064.2, 4138.0}, 0.95, "", 38},
    // Yttrium
    {"Yttrium", "Y", 88.90585, "7440-65-5", 1794, "Johan Gadolin",
     "Named after Ytterby, a village near Stockholm whose quarry gave its name to four elements.",
     atTransMetal, 'd', 1799.0, 3609.0, 0.307, "[Kr] 4d1 5s2",
     190, 0, {600.0, 1180.0, 1980.0}, 1.22, "", 39},
    // Zirconium
    {"Zirconium", "Zr", 91.224, "7440-67-7", 1789, "Martin Heinrich Klaproth",
     "From the mineral zircon, whose name goes back to the Persian \"zargun\", gold-coloured.",
     atTransMetal, 'd', 2128.0, 4682.0, 0.426, "[Kr] 4d2 5s2",
     175, 0, {640.1, 1270.0, 2218.0}, 1.33, "", 40},
    // Niobium
    {"Niobium", "Nb", 92.90638, "7440-03-1", 1801, "Charles Hatchett",
     "Named after Niobe, daughter of Tantalus in Greek mythology, because it is always found together with "
     "tantalum.",
     atTransMetal, 'd', 2750.0, 5017.0, 0.893, "[Kr] 4d4 5s1",
     164, 0, {652.1, 1380.0, 2416.0}, 1.6, "", 41},
    // Molybdenum
    {"Molybdenum", "Mo", 95.94, "7439-98-7", 1778, "Carl Wilhelm Scheele",
     "From the Greek \"molybdos\", lead, because its ore molybdenite was long mistaken for lead ore.",
     atTransMetal, 'd', 2896.0, 4912.0, 0.7472, "[Kr] 4d5 5s1",
     154, 0, {684.3, 1560.0, 2618.0}, 2.16, "", 42},
    // Technetium
    {"Technetium", "Tc", 98.0, "7440-26-8", 1937, "Carlo Perrier, Emilio Segrè",
     "From the Greek \"technetos\", artificial: it was the first element made artificially.",
     atTransMetal, 'd', 2430.0, 4538.0, 0.55, "[Kr] 4d5 5s2",
     147, 0, {702.0, 1470.0, 2850.0}, 2.1, "2.6*10^6 y", 43},
    // Ruthenium
    {"Ruthenium", "Ru", 101.07, "7440-18-8", 1844, "Karl Ernst Claus",
     "From \"Ruthenia\", the Latin name for Russia, where its discoverer worked.",
     atTransMetal, 'd', 2607.0, 4423.0, 1.04638, "[Kr] 4d7 5s1",
     146, 0, {710.2, 1620.0, 2747.0}, 2.2, "", 44},
    // Rhodium
    {"Rhodium", "Rh", 102.9055, "7440-16-6", 1803, "William Hyde Wollaston",
     "From the Greek \"rhodon\", rose, for the rose-red colour of its salts.",
     atTransMetal, 'd', 2237.0, 3968.0, 1.14289, "[Kr] 4d8 5s1",
     142, 0, {719.7, 1740.0, 2997.0}, 2.28, "", 45},
    // Palladium
    {"Palladium", "Pd", 106.42, "7440-05-3", 1803, "William Hyde Wollaston",
     "Named after the asteroid Pallas, discovered shortly before, which bears a name of the goddess "
     "Athena.",
     atTransMetal, 'd', 1828.05, 3236.0, 0.56214, "[Kr] 4d10",
     139, 0, {804.4, 1870.0, 3177.0}, 2.2, "", 46},
    // Silver
    {"Silver", "Ag", 107.8682, "7440-22-4", 0, "",
     "An Anglo-Saxon word, \"seolfor\"; the symbol Ag comes from the Latin \"argentum\", from a root "
     "meaning shining or white.",
     atTransMetal, 'd', 1234.93, 2435.0, 1.30447, "[Kr] 4d10 5s1",
     145, 0, {731.0, 2070.0, 3361.0}, 1.93, "", 47},
    // Cadmium
    {"Cadmium", "Cd", 112.411, "7440-43-9", 1817, "Friedrich Stromeyer",
     "From the Latin \"cadmia\", calamine, the zinc ore in which it was found, named after the Greek hero "
     "Cadmus.",
     atTransMetal, 'd', 594.22, 1040.0, 0.0, "[Kr] 4d10 5s2",
     144, 0, {867.8, 1631.4, 3616.0}, 1.69, "", 48},
    // Indium
    {"Indium", "In", 114.818, "7440-74-6", 1863, "Ferdinand Reich, Hieronymus Theodor Richter",
     "From \"indigo\", the colour of the bright line by which it was found in the spectrum of zinc ore.",
     atOtherMetal, 'p', 429.75, 2345.0, 0.404, "[Kr] 4d10 5s2 5p1",
     142, 0, {558.3, 1820.7, 2704.0}, 1.78, "", 49},
    // Tin
    {"Tin", "Sn", 118.71, "7440-31-5", 0, "",
     "An Anglo-Saxon word, \"tin\"; the symbol Sn comes from the Latin \"stannum\".",
     atOtherMetal, 'p', 505.08, 2875.0, 1.11207, "[Kr] 4d10 5s2 5p2",
     139, 0, {708.6, 1411.8, 2943.0}, 1.96, "", 50},
    // Antimony
    {"Antimony", "Sb", 121.76, "7440-36-0", 0, "",
     "Of uncertain origin, perhaps the Greek \"anti monos\", not found alone; the symbol Sb comes from the "
     "Latin \"stibium\".",
     atMetalloid, 'p', 903.78, 1860.0, 1.0474, "[Kr] 4d10 5s2 5p3",
     139, 206, {830.6, 1594.9, 2440.0}, 2.05, "", 51},
    // Tellurium
    {"Tellurium", "Te", 127.6, "13494-80-9", 1782, "Franz-Joseph Müller von Reichenstein",
     "From the Latin \"tellus\", the earth.",
     atMetalloid, 'p', 722.66, 1261.0, 1.97088, "[Kr] 4d10 5s2 5p4",
     138, 206, {869.3, 1790.0, 2698.0}, 2.1, "", 52},
    // Iodine
    {"Iodine", "I", 126.90447, "7553-56-2", 1811, "Bernard Courtois",
     "From the Greek \"iodes\", violet, the colour of its vapour.",
     atHalogen, 'p', 386.85, 457.4, 3.05904, "[Kr] 4d10 5s2 5p5",
     139, 198, {1008.4, 1845.9, 3180.0}, 2.66, "", 53},
    // Xenon
    {"Xenon", "Xe", 131.293, "7440-63-3", 1898, "William Ramsay, Morris Travers",
     "From the Greek \"xenos\", stranger, because it was the strange gas left over from krypton.",
     atNobleGas, 'p', 161.4, 165.03, 0.0, "[Kr] 4d10 5s2 5p6",
     140, 216, {1170.4, 2046.4, 3099.4}, 2.6, "", 54},
    // Caesium
    {"Caesium", "Cs", 132.9054519, "7440-46-2", 1860, "Robert Bunsen, Gustav Kirchhoff",
     "From the Latin \"caesius\", sky blue, the colour of the two lines by which it was found in spring "
     "water.",
     atAlkaline, 's', 301.59, 944.0, 0.471626, "[Xe] 6s1",
     244, 343, {375.7, 2234.3, 3400.0}, 0.79, "", 55},
    // Barium
    {"Barium", "Ba", 137.327, "7440-39-3", 1808, "Humphry Davy",
     "From the Greek \"barys\", heavy, after the dense mineral baryte.",
     atAlkalieMetal, 's', 1000.0, 2118.0, 0.14462, "[Xe] 6s2",
     215, 0, {502.9, 965.2, 3600.0}, 0.89, "", 56},
    // Lanthanum
    {"Lanthanum", "La", 138.90547, "7439-91-0", 1839, "Carl Gustaf Mosander",
     "From the Greek \"lanthanein\", to lie hidden, because it was hidden in cerium oxide.",
     atRareEarth, 'f', 1193.0, 3737.0, 0.47, "[Xe] 5d1 6s2",
     207, 0, {538.1, 1067.0, 1850.3}, 1.1, "", 57},
    // Cerium
    {"Cerium", "Ce", 140.116, "7440-45-1", 1803,
     "Jöns Jacob Berzelius, Wilhelm Hisinger, Martin Heinrich Klaproth",
     "Named after the dwarf planet Ceres, found two years before the element.",
     atRareEarth, 'f', 1068.0, 3716.0, 0.5, "[Xe] 4f1 5d1 6s2",
     204, 0, {534.4, 1050.0, 1949.0}, 1.12, "", 58},
    // Praseodymium
    {"Praseodymium", "Pr", 140.90765, "7440-10-0", 1885, "Carl Auer von Welsbach",
     "From the Greek \"prasios didymos\", green twin, for its green salts and its separation from "
     "\"didymium\".",
     atRareEarth, 'f', 1208.0, 3793.0, 0.5, "[Xe] 4f3 6s2",
     203, 0, {528.1, 1020.0, 2086.0}, 1.13, "", 59},
    // Neodymium
    {"Neodymium", "Nd", 144.242, "7440-00-8", 1885, "Carl Auer von Welsbach",
     "From the Greek \"neos didymos\", new twin, the second element split out of \"didymium\".",
     atRareEarth, 'f', 1297.0, 3347.0, 0.5, "[Xe] 4f4 6s2",
     201, 0, {533.1, 1040.0, 2130.0}, 1.14, "", 60},
    // Promethium
    {"Promethium", "Pm", 145.0, "7440-12-2", 1945,
     "Jacob A. Marinsky, Lawrence E. Glendenin, Charles D. Coryell",
     "Named after Prometheus, the Titan who stole fire from the gods, as a reminder of the power and the "
     "danger of nuclear energy.",
     atRareEarth, 'f', 1315.0, 3273.0, 0.5, "[Xe] 4f5 6s2",
     199, 0, {538.6, 1050.0, 2150.0}, -1.0, "17.7 y", 61},
    // Samarium
    {"Samarium", "Sm", 150.36, "7440-19-9", 1879, "Paul-Émile Lecoq de Boisbaudran",
     "From the mineral samarskite, named after the Russian mining officer Vasili Samarsky-Bykhovets.",
     atRareEarth, 'f', 1345.0, 2067.0, 0.5, "[Xe] 4f6 6s2",
     198, 0, {544.5, 1070.0, 2260.0}, 1.17, "", 62},
    // Europium
    {"Europium", "Eu", 151.964, "7440-53-1", 1901, "Eugène-Anatole Demarçay",
     "Named after the continent of Europe.",
     atRareEarth, 'f', 1099.0, 1802.0, 0.5, "[Xe] 4f7 6s2",
     198, 0, {547.1, 1085.0, 2404.0}, -1.0, "", 63},
    // Gadolinium
    {"Gadolinium", "Gd", 157.25, "7440-54-2", 1880, "Jean Charles Galissard de Marignac",
     "From the mineral gadolinite, named after the Finnish chemist Johan Gadolin.",
     atRareEarth, 'f', 1585.0, 3546.0, 0.5, "[Xe] 4f7 5d1 6s2",
     196, 0, {593.4, 1170.0, 1990.0}, 1.2, "", 64},
    // Terbium
    {"Terbium", "Tb", 158.92535, "7440-27-9", 1843, "Carl Gustaf Mosander",
     "Named after Ytterby, the Swedish village whose mineral gave yttrium, erbium and ytterbium too.",
     atRareEarth, 'f', 1629.0, 3503.0, 0.5, "[Xe] 4f9 6s2",
     194, 0, {565.8, 1110.0, 2114.0}, -1.0, "", 65},
    // Dysprosium
    {"Dysprosium", "Dy", 162.5, "7429-91-6", 1886, "Paul-Émile Lecoq de Boisbaudran",
     "From the Greek \"dysprositos\", hard to get at, because separating it took many attempts.",
     atRareEarth, 'f', 1680.0, 2840.0, 0.5, "[Xe] 4f10 6s2",
     192, 0, {573.0, 1130.0, 2200.0}, 1.22, "", 66},
    // Holmium
    {"Holmium", "Ho", 164.93032, "7440-60-0", 1878,
     "Jacques-Louis Soret, Marc Delafontaine, Per Teodor Cleve",
     "From \"Holmia\", the Latin name of Stockholm, the home town of one of its discoverers.",
     atRareEarth, 'f', 1734.0, 2993.0, 0.5, "[Xe] 4f11 6s2",
     192, 0, {581.0, 1140.0, 2204.0}, 1.23, "", 67},
    // Erbium
    {"Erbium", "Er", 167.259, "7440-52-0", 1843, "Carl Gustaf Mosander",
     "Named after Ytterby in Sweden, the source of the mineral in which it was found.",
     atRareEarth, 'f', 1802.0, 3141.0, 0.5, "[Xe] 4f12 6s2",
     189, 0, {589.3, 1150.0, 2194.0}, 1.24, "", 68},
    // Thulium
    {"Thulium", "Tm", 168.93421, "7440-30-4", 1879, "Per Teodor Cleve",
     "From \"Thule\", the ancient name of a land in the far north, often taken to mean Scandinavia.",
     atRareEarth, 'f', 1818.0, 2223.0, 0.5, "[Xe] 4f13 6s2",
     190, 0, {596.7, 1160.0, 2285.0}, 1.25, "", 69},
    // Ytterbium
    {"Ytterbium", "Yb", 173.04, "7440-64-4", 1878, "Jean Charles Galissard de Marignac",
     "Named after Ytterby, the Swedish village that also gave its name to yttrium, terbium and erbium.",
     atRareEarth, 'f', 1097.0, 1469.0, 0.5, "[Xe] 4f14 6s2",
     187, 0, {603.4, 1174.8, 2417.0}, -1.0, "", 70},
    // Lutetium
    {"Lutetium", "Lu", 174.967, "7439-94-3", 1907, "Georges Urbain, Carl Auer von Welsbach",
     "From \"Lutetia\", the Latin name of Paris, the home city of one of its discoverers.",
     atRareEarth, 'f', 1925.0, 3675.0, 0.5, "[Xe] 4f14 5d1 6s2",
     187, 0, {523.5, 1340.0, 2022.3}, 1.27, "", 71},
    // Hafnium
    {"Hafnium", "Hf", 178.49, "7440-58-6", 1923, "Dirk Coster, George de Hevesy",
     "From \"Hafnia\", the Latin name of Copenhagen, where it was discovered.",
     atTransMetal, 'd', 2506.0, 4876.0, 0.0, "[Xe] 4f14 5d2 6s2",
     175, 0, {658.5, 1440.0, 2250.0}, 1.3, "", 72},
    // Tantalum
    {"Tantalum", "Ta", 180.94788, "7440-25-7", 1802, "Anders Gustaf Ekeberg",
     "Named after Tantalus of Greek myth, who stood in water he could never drink, because the oxide does "
     "not take up acid.",
     atTransMetal, 'd', 3290.0, 5731.0, 0.322, "[Xe] 4f14 5d3 6s2",
     170, 0, {728.4, 1500.0, 0.0}, 1.5, "", 73},
    // Tungsten
    {"Tungsten", "W", 183.84, "7440-33-7", 1783, "Juan José Elhuyar, Fausto Elhuyar",
     "From the Swedish \"tung sten\", heavy stone; the symbol W comes from wolframite, its other ore.",
     atTransMetal, 'd', 3695.0, 5828.0, 0.815, "[Xe] 4f14 5d4 6s2",
     162, 0, {758.8, 1700.0, 0.0}, 2.36, "", 74},
    // Rhenium
    {"Rhenium", "Re", 186.207, "7440-15-5", 1925, "Walter Noddack, Ida Noddack, Otto Berg",
     "From \"Rhenus\", the Latin name of the river Rhine.",
     atTransMetal, 'd', 3459.0, 5869.0, 0.15, "[Xe] 4f14 5d5 6s2",
     151, 0, {755.8, 1260.0, 2510.0}, 1.9, "", 75},
    // Osmium
    {"Osmium", "Os", 190.23, "7440-04-2", 1803, "Smithson Tennant",
     "From the Greek \"osme\", smell, because its volatile oxide has a strong, pungent odour.",
     atTransMetal, 'd', 3306.0, 5285.0, 1.0778, "[Xe] 4f14 5d6 6s2",
     144, 0, {814.2, 1600.0, 0.0}, 2.2, "", 76},
    // Iridium
    {"Iridium", "Ir", 192.217, "7439-88-5", 1803, "Smithson Tennant",
     "From the Greek \"iris\", rainbow, for the many colours of its salts.",
     atTransMetal, 'd', 2719.0, 4701.0, 1.56436, "[Xe] 4f14 5d7 6s2",
     141, 0, {865.2, 1600.0, 0.0}, 2.2, "", 77},
    // Platinum
    {"Platinum", "Pt", 195.084, "7440-06-4", 1735, "Antonio de Ulloa",
     "From the Spanish \"platina\", little silver, the name the Spanish in South America gave the grey "
     "metal.",
     atTransMetal, 'd', 2041.4, 4098.0, 2.1251, "[Xe] 4f14 5d9 6s1",
     136, 0, {864.4, 1791.0, 0.0}, 2.28, "", 78},
    // Gold
    {"Gold", "Au", 196.966569, "7440-57-5", 0, "",
     "An Anglo-Saxon word, \"gold\"; the symbol Au comes from the Latin \"aurum\", shining dawn.",
     atTransMetal, 'd', 1337.33, 3129.0, 2.30861, "[Xe] 4f14 5d10 6s1",
     136, 0, {890.1, 1980.0, 0.0}, 2.54, "", 79},
    // Mercury
    {"Mercury", "Hg", 200.59, "7439-97-6", 0, "",
     "Named after the planet and quick messenger god Mercury; the symbol Hg comes from the Greek "
     "\"hydrargyros\", liquid silver.",
     atTransMetal, 'd', 234.32, 629.88, 0.0, "[Xe] 4f14 5d10 6s2",
     132, 0, {1007.1, 1810.0, 3300.0}, 2.0, "", 80},
    // Thallium
    {"Thallium", "Tl", 204.3833, "7440-28-0", 1861, "William Crookes",
     "From the Greek \"thallos\", a green shoot, for the bright green line of its spectrum.",
     atOtherMetal, 'p', 577.0, 1746.0, 0.377, "[Xe] 4f14 5d10 6s2 6p1",
     145, 0, {589.4, 1971.0, 2878.0}, 1.62, "", 81},
    // Lead
    {"Lead", "Pb", 207.2, "7439-92-1", 0, "",
     "An Anglo-Saxon word, \"lead\"; the symbol Pb comes from the Latin \"plumbum\".",
     atOtherMetal, 'p', 600.61, 2022.0, 0.364, "[Xe] 4f14 5d10 6s2 6p2",
     146, 0, {715.6, 1450.5, 3081.5}, 2.33, "", 82},
    // Bismuth
    {"Bismuth", "Bi", 208.9804, "7440-69-9", 1753, "Claude François Geoffroy",
     "From the old German \"Wismuth\", perhaps \"weisse Masse\", white mass, later latinised to "
     "\"bisemutum\".",
     atOtherMetal, 'p', 544.7, 1837.0, 0.942363, "[Xe] 4f14 5d10 6s2 6p3",
     148, 207, {703.0, 1610.0, 2466.0}, 2.02, "", 83},
    // Polonium
    {"Polonium", "Po", 209.0, "7440-08-6", 1898, "Pierre Curie, Marie Curie",
     "Named after Poland, the native country of Marie Curie.",
     atMetalloid, 'p', 527.0, 1235.0, 1.9, "[Xe] 4f14 5d10 6s2 6p4",
     140, 0, {812.1, 0.0, 0.0}, 2.0, "103 y", 84},
    // Astatine
    {"Astatine", "At", 210.0, "7440-68-8", 1940, "Dale R. Corson, Kenneth Ross MacKenzie, Emilio Segrè",
     "From the Greek \"astatos\", unstable, because all its isotopes decay quickly.",
     atHalogen, 'p', 575.0, 610.0, 2.8, "[Xe] 4f14 5d10 6s2 6p5",
     150, 0, {899.0, 0.0, 0.0}, 2.2, "8.1 h", 85},
    // Radon
    {"Radon", "Rn", 222.0, "10043-92-2", 1898, "Friedrich Ernst Dorn",
     "Named after radium, from whose decay it comes; the ending \"-on\" marks it as a noble gas.",
     atNobleGas, 'p', 202.0, 211.3, 0.0, "[Xe] 4f14 5d10 6s2 6p6",
     150, 0, {1037.0, 0.0, 0.0}, -1.0, "3.8 d", 86},
    // Francium
    {"Francium", "Fr", 223.0, "7440-73-5", 1939, "Marguerite Perey",
     "Named after France, the native country of its discoverer.",
     atAlkaline, 's', 300.0, 950.0, 0.0, "[Rn] 7s1",
     260, 0, {393.0, 0.0, 0.0}, 0.7, "22 m", 87},
    // Radium
    {"Radium", "Ra", 226.0, "7440-14-4", 1898, "Pierre Curie, Marie Curie",
     "From the Latin \"radius\", ray, for the strong rays it gives off.",
     atAlkalieMetal, 's', 973.0, 2010.0, 0.0, "[Rn] 7s2",
     221, 0, {509.3, 979.0, 0.0}, 0.9, "1600 y", 88},
    // Actinium
    {"Actinium", "Ac", 227.0, "7440-34-8", 1899, "André-Louis Debierne",
     "From the Greek \"aktis\" or \"aktinos\", ray or beam, for its radioactivity.",
     atOtherMetal, 'f', 1323.0, 3471.0, 0.0, "[Rn] 6d1 7s2",
     215, 0, {499.0, 1170.0, 0.0}, 1.1, "21.8 y", 89},
    // Thorium
    {"Thorium", "Th", 232.03806, "7440-29-1", 1829, "Jöns Jacob Berzelius",
     "Named after Thor, the Norse god of thunder.",
     atOtherMetal, 'f', 2023.0, 5061.0, 0.0, "[Rn] 6d2 7s2",
     206, 0, {608.5, 1110.0, 1930.0}, 1.3, "1.4*10^10 y", 90},
    // Protactinium
    {"Protactinium", "Pa", 231.03588, "7440-13-3", 1913, "Kasimir Fajans, Oswald Helmuth Göhring",
     "From the Greek \"protos\", first, and actinium: it decays into actinium, so it stands before it in "
     "the decay chain.",
     atOtherMetal, 'f', 1841.0, 4300.0, 0.0, "[Rn] 5f2 6d1 7s2",
     200, 0, {568.0, 0.0, 0.0}, 1.5, "3.3*10^4 y", 91},
    // Uranium
    {"Uranium", "U", 238.02891, "7440-61-1", 1789, "Martin Heinrich Klaproth",
     "Named after the planet Uranus, discovered eight years earlier.",
     atOtherMetal, 'f', 1405.3, 4404.0, 0.0, "[Rn] 5f3 6d1 7s2",
     196, 186, {597.6, 1420.0, 0.0}, 1.38, "4.5*10^9 y", 92},
    // Neptunium
    {"Neptunium", "Np", 237.0, "7439-99-8", 1940, "Edwin McMillan, Philip H. Abelson",
     "Named after the planet Neptune, the next planet beyond Uranus, as the element comes next after "
     "uranium.",
     atOtherMetal, 'f', 912.0, 4447.0, 0.0, "[Rn] 5f4 6d1 7s2",
     190, 0, {604.5, 0.0, 0.0}, 1.36, "2.1*10^6 y", 93},
    // Plutonium
    {"Plutonium", "Pu", 244.0, "7440-07-5", 1940,
     "Glenn T. Seaborg, Arthur Wahl, Joseph W. Kennedy, Edwin McMillan",
     "Named after Pluto, then counted as the planet beyond Neptune, following uranium and neptunium.",
     atOtherMetal, 'f', 912.5, 3505.0, 0.0, "[Rn] 5f6 7s2",
     187, 0, {581.4, 0.0, 0.0}, 1.28, "8.1*10^7 y", 94},
    // Americium
    {"Americium", "Am", 243.0, "7440-35-9", 1944,
     "Glenn T. Seaborg, Ralph A. James, Leon O. Morgan, Albert Ghiorso",
     "Named after the Americas, in the same way as europium, its lanthanide counterpart, is named after "
     "Europe.",
     atOtherMetal, 'f', 1449.0, 2880.0, 0.0, "[Rn] 5f7 7s2",
     180, 0, {576.4, 0.0, 0.0}, -1.0, "7370 y", 95},
    // Curium
    {"Curium", "Cm", 247.0, "7440-51-9", 1944, "Glenn T. Seaborg, Ralph A. James, Albert Ghiorso",
     "Named in honour of Marie and Pierre Curie, as gadolinium above it honours Johan Gadolin.",
     atOtherMetal, 'f', 1613.0, 3383.0, 0.0, "[Rn] 5f7 6d1 7s2",
     169, 0, {578.1, 0.0, 0.0}, -1.0, "1.6*10^7 y", 96},
    // Berkelium
    {"Berkelium", "Bk", 247.0, "7440-40-6", 1949, "Stanley G. Thompson, Albert Ghiorso, Glenn T. Seaborg",
     "Named after Berkeley, California, the home of the laboratory where it was made.",
     atOtherMetal, 'f', 1259.0, 0.0, 0.0, "[Rn] 5f9 7s2",
     0, 0, {598.0, 0.0, 0.0}, -1.0, "1380 y", 97},
    // Californium
    {"Californium", "Cf", 251.0, "7440-71-3", 1950,
     "Stanley G. Thompson, Kenneth Street Jr., Albert Ghiorso, Glenn T. Seaborg",
     "Named after California, the state of its university, where it was first made.",
     atOtherMetal, 'f', 1173.0, 1743.0, 0.0, "[Rn] 5f10 7s2",
     0, 0, {606.1, 0.0, 0.0}, -1.0, "898 y", 98},
    // Einsteinium
    {"Einsteinium", "Es", 252.0, "7429-92-7", 1952, "Albert Ghiorso",
     "Named in honour of the physicist Albert Einstein.",
     atOtherMetal, 'f', 1133.0, 0.0, 0.0, "[Rn] 5f11 7s2",
     0, 0, {619.0, 0.0, 0.0}, -1.0, "472 d", 99},
    // Fermium
    {"Fermium", "Fm", 257.0, "7440-72-4", 1952, "Albert Ghiorso",
     "Named in honour of the physicist Enrico Fermi.",
     atOtherMetal, 'f', 1800.0, 0.0, 0.0, "[Rn] 5f12 7s2",
     0, 0, {627.0, 0.0, 0.0}, -1.0, "100.5 d", 100},
    // Mendelevium
    {"Mendelevium", "Md", 258.0, "7440-11-1", 1955,
     "Albert Ghiorso, Bernard G. Harvey, Gregory R. Choppin, Stanley G. Thompson, Glenn T. Seaborg",
     "Named in honour of Dmitri Mendeleev, the father of the periodic table.",
     atOtherMetal, 'f', 1100.0, 0.0, 0.0, "[Rn] 5f13 7s2",
     0, 0, {635.0, 0.0, 0.0}, -1.0, "51.5 d", 101},
    // Nobelium
    {"Nobelium", "No", 259.0, "10028-14-5", 1958,
     "Albert Ghiorso, Torbjørn Sikkeland, John R. Walton, Glenn T. Seaborg",
     "Named in honour of Alfred Nobel, the inventor of dynamite and founder of the Nobel prizes.",
     atOtherMetal, 'f', 1100.0, 0.0, 0.0, "[Rn] 5f14 7s2",
     0, 0, {641.6, 1254.3, 2605.1}, -1.0, "58 m", 102},
    // Lawrencium
    {"Lawrencium", "Lr", 262.0, "22537-19-5", 1961,
     "Albert Ghiorso, Torbjørn Sikkeland, Almon Larsh, Robert M. Latimer",
     "Named in honour of Ernest Lawrence, the inventor of the cyclotron.",
     atOtherMetal, 'f', 0.0, 0.0, 0.0, "[Rn] 5f14 7s2 7p1",
     0, 0, {478.6, 1428.0, 2219.1}, -1.0, "3.6 h", 103},
    // Rutherfordium
    {"Rutherfordium", "Rf", 267.0, "53850-36-5", 1964, "",
     "Named in honour of Ernest Rutherford, who explained the structure of the atom with its small "
     "nucleus.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "[Rn] 5f14 6d2 7s2",
     0, 0, {0.0, 0.0, 0.0}, -1.0, "1.3 h", 104},
    // Dubnium
    {"Dubnium", "Db", 268.0, "53850-35-4", 1968, "",
     "Named after Dubna, the Russian town of the nuclear research institute where it was first made.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "[Rn] 5f14 6d3 7s2",
     0, 0, {0.0, 0.0, 0.0}, -1.0, "29 h", 105},
    // Seaborgium
    {"Seaborgium", "Sg", 271.0, "54038-81-2", 1974, "Albert Ghiorso, Glenn T. Seaborg",
     "Named in honour of Glenn T. Seaborg, the discoverer of plutonium and several other transuranium "
     "elements, while he was still alive.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "[Rn] 5f14 6d4 7s2",
     0, 0, {0.0, 0.0, 0.0}, -1.0, "1.9 m", 106},
    // Bohrium
    {"Bohrium", "Bh", 272.0, "54037-14-8", 1981, "Peter Armbruster, Gottfried Münzenberg",
     "Named in honour of Niels Bohr, one of the founders of quantum theory.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "[Rn] 5f14 6d5 7s2",
     0, 0, {0.0, 0.0, 0.0}, -1.0, "9.8 s", 107},
    // Hassium (van der Waals radius estimated, no measurement exists)
    {"Hassium", "Hs", 270.0, "54037-57-9", 1984, "Peter Armbruster, Gottfried Münzenberg",
     "From \"Hassia\", the Latin name of the German state of Hesse, where it was first made.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "[Rn] 5f14 6d6 7s2",
     0, 200, {0.0, 0.0, 0.0}, -1.0, "3.6 s", 108},
    // Meitnerium
    {"Meitnerium", "Mt", 276.0, "54038-01-6", 1982, "Peter Armbruster, Gottfried Münzenberg",
     "Named in honour of Lise Meitner, who gave the first explanation of nuclear fission.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "",
     0, 0, {0.0, 0.0, 0.0}, -1.0, "0.72 s", 109},
    // Darmstadtium
    {"Darmstadtium", "Ds", 281.0, "54083-77-1", 1994,
     "Sigurd Hofmann, Victor Ninov, Fritz Peter Heßberger, Peter Armbruster",
     "Named after Darmstadt, the German city of the heavy ion research laboratory where it was first made.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "",
     0, 0, {0.0, 0.0, 0.0}, -1.0, "11 s", 110},
    // Roentgenium
    {"Roentgenium", "Rg", 280.0, "54386-24-2", 1994,
     "Sigurd Hofmann, Victor Ninov, Fritz Peter Heßberger, Peter Armbruster",
     "Named in honour of Wilhelm Conrad Röntgen, who discovered X-rays.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "",
     0, 0, {0.0, 0.0, 0.0}, -1.0, "3.6 s", 111},
    // Copernicium
    {"Copernicium", "Cn", 285.0, "54084-26-3", 1996,
     "Sigurd Hofmann, Victor Ninov, Fritz Peter Heßberger, Peter Armbruster",
     "Named in honour of the astronomer Nicolaus Copernicus, who placed the sun at the centre of the "
     "planetary system.",
     atTransMetal, 'd', 0.0, 0.0, 0.0, "[Rn] 5f14 6d10 7s2",
     0, 0, {0.0, 0.0, 0.0}, -1.0, "8.9 m", 112},
};
// clang-format on

static_assert(std::size(kRows) == ElementCount, "the table holds one row per element");

constexpr bool rowsInAtomicNumberOrder()
{
    for (int i = 0; i < ElementCount; ++i)
        if (kRows[i].Number != i + 1)
            return false;
    return true;
}
static_assert(rowsInAtomicNumberOrder(), "row k must hold atomic number k + 1");

TElement toElement(const TElementRow &r)
{
    TElement e;
    e.Name = QString::fromUtf8(r.Name);
    e.ShortName = QString::fromUtf8(r.ShortName);
    e.Mass = r.Mass;
    e.CAS = QString::fromUtf8(r.CAS);
    e.Year = r.Year;
    e.Discoverer = QString::fromUtf8(r.Discoverer);
    e.Etymology = QString::fromUtf8(r.Etymology);
    e.Family = r.Family;
    e.Bloc = r.Bloc;
    e.MeltingPoint = r.MeltingPoint;
    e.BoilingPoint = r.BoilingPoint;
    e.ElectronicAffinity = r.ElectronicAffinity;
    e.ElectronicConf = QString::fromUtf8(r.ElectronicConf);
    e.CovalentRadius = r.CovalentRadius;
    e.VanDerWaalsRadius = r.VanDerWaalsRadius;
    e.IonisationEnergy = r.IonisationEnergy;
    e.Electronegativity = r.Electronegativity;
    e.HalfLife = QString::fromUtf8(r.HalfLife);
    e.Number = r.Number;
    // The article is named after the element, except where that title belongs to a
    // disambiguation page.
    e.Wikipedia = QString::fromLatin1(WikipediaBaseAddress) +
                  (e.Name == QLatin1String("Mercury") ? QStringLiteral("Mercury_(element)") : e.Name);
    return e;
}

} // namespace

const TElement *ElementTable()
{
    // Built on first use, so callers never depend on the order of static initialisation.
    static const std::array<TElement, ElementCount> table = [] {
        std::array<TElement, ElementCount> t;
        for (int i = 0; i < ElementCount; ++i)
            t[i] = toElement(kRows[i]);
        return t;
    }();
    return table.data();
}

QString FamilyName(int family)
{
    switch (family) {
    case atAlkaline:
        return ustrings::rsalcaline();
    case atRareEarth:
        return ustrings::rsrareearth();
    case atNonMetal:
        return ustrings::rsnonmetal();
    case atAlkalieMetal:
        return ustrings::rsalkaliemetal();
    case atOtherMetal:
        return ustrings::rsothermetal();
    case atHalogen:
        return ustrings::rshalogen();
    case atTransMetal:
        return ustrings::rstransmetal();
    case atNobleGas:
        return ustrings::rsnoblegas();
    case atMetalloid:
        return ustrings::rsmetalloid();
    default:
        return ustrings::rsunknown();
    }
}
