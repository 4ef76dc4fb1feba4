<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ElementName</name>
    <message>
        <source>Hydrogen</source>
        <translation>Hydrogène</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Hélium</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Béryllium</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bore</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbone</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azote</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxygène</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnésium</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicium</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Phosphore</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Chlore</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potassium</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Scandium</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titane</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadium</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganèse</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gallium</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanium</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsenic</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Sélénium</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Brome</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Krypton</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubidium</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Strontium</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Yttrium</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconium</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niobium</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molybdène</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technétium</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruthénium</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rhodium</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Palladium</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Indium</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Étain</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimoine</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellure</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iode</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xénon</translation>
    </message>
    <message>
        <source>Caesium</source>
        <translation>Césium</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Baryum</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lanthane</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cérium</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praséodyme</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Néodyme</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Prométhium</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samarium</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europium</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolinium</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terbium</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Dysprosium</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holmium</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erbium</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Thulium</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Ytterbium</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutécium</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafnium</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantale</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstène</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Rhénium</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osmium</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Plomb</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismuth</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonium</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astate</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Francium</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Radium</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Actinium</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Thorium</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protactinium</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uranium</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptunium</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutonium</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Américium</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curium</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkélium</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Californium</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einsteinium</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Fermium</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendélévium</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobélium</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Lawrencium</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>Rutherfordium</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>Dubnium</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>Seaborgium</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>Bohrium</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>Hassium</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>Meitnerium</translation>
    </message>
    <message>
        <source>Darmstadtium</source>
        <translation>Darmstadtium</translation>
    </message>
    <message>
        <source>Roentgenium</source>
        <translation>Roentgenium</translation>
    </message>
    <message>
        <source>Copernicium</source>
        <translation>Copernicium</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Version %1 (%2-%3)</source>
        <translation>Version %1 (%2-%3)</translation>
    </message>
    <message>
        <source>Quelvara is a complete study and analysis software for many elementary particles. It provides many functionnality for filtering, graphics and many more...</source>
        <translation>Quelvara est un logiciel complet d&apos;étude et d&apos;analyse des éléments chimiques. Il offre de nombreuses fonctions de filtrage, des graphiques et bien plus encore...</translation>
    </message>
    <message>
        <source>Built with %1 %2 and the %3 library %4 (revision %5).</source>
        <translation>Compilé avec %1 %2 et la bibliothèque %3 %4 (révision %5).</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Auteurs</translation>
    </message>
    <message>
        <source>The Quelvara developers</source>
        <translation>Les développeurs de Quelvara</translation>
    </message>
    <message>
        <source>Design, programming and element data</source>
        <translation>Conception, programmation et données des éléments</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>The KDE community, for the Oxygen icon theme</source>
        <translation>La communauté KDE, pour le thème d&apos;icônes Oxygen</translation>
    </message>
    <message>
        <source>Icons of the menus and buttons</source>
        <translation>Icônes des menus et des boutons</translation>
    </message>
    <message>
        <source>Wikipedia, the free encyclopedia</source>
        <translation>Wikipédia, l&apos;encyclopédie libre</translation>
    </message>
    <message>
        <source>Most of the datas and pictures comes from Wikipedia</source>
        <translation>La plupart des données et des images proviennent de Wikipédia</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traducteurs</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>The French translation</source>
        <translation>La traduction française</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation.

It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Ce programme est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU (GNU General Public License) telle que publiée par la Free Software Foundation.

Il est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE, sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER. Consultez la Licence publique générale GNU pour plus de détails.</translation>
    </message>
    <message>
        <source>Read the full license.</source>
        <translation>Lire la licence complète.</translation>
    </message>
    <message>
        <source>Build on %1 using %2.</source>
        <translation>Compilé le %1 avec %2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TAddForm</name>
    <message>
        <source>Ajouter</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Adding the following element:</source>
        <translation>Ajout de l&apos;élément suivant&#xa0;:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBlocLegendForm</name>
    <message>
        <source>Bloc s</source>
        <translation>Bloc s</translation>
    </message>
    <message>
        <source>Bloc d</source>
        <translation>Bloc d</translation>
    </message>
    <message>
        <source>Bloc p</source>
        <translation>Bloc p</translation>
    </message>
    <message>
        <source>Bloc f</source>
        <translation>Bloc f</translation>
    </message>
</context>
<context>
    <name>TChartPage</name>
    <message>
        <source>Property chart</source>
        <translation>Graphique des propriétés</translation>
    </message>
    <message>
        <source>Zoom full</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Van Der Waals radius</source>
        <translation>Rayon de Van der Waals</translation>
    </message>
    <message>
        <source>Max value:</source>
        <translation>Valeur max&#xa0;:</translation>
    </message>
    <message>
        <source>Min value:</source>
        <translation>Valeur min&#xa0;:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>Valeur moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité&#xa0;:</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Draw lines</source>
        <translation>Tracer les lignes</translation>
    </message>
    <message>
        <source>Show atoms with unknown value</source>
        <translation>Afficher les valeurs inconnues</translation>
    </message>
    <message>
        <source>Show labels:</source>
        <translation>Étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Atom names</source>
        <translation>Noms des éléments</translation>
    </message>
    <message>
        <source>Atom symbols</source>
        <translation>Symboles des éléments</translation>
    </message>
    <message>
        <source>X values</source>
        <translation>Valeurs X</translation>
    </message>
    <message>
        <source>Y values</source>
        <translation>Valeurs Y</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>s bloc</source>
        <translation>Bloc s</translation>
    </message>
    <message>
        <source>p bloc</source>
        <translation>Bloc p</translation>
    </message>
    <message>
        <source>d bloc</source>
        <translation>Bloc d</translation>
    </message>
    <message>
        <source>f bloc</source>
        <translation>Bloc f</translation>
    </message>
    <message>
        <source>Alkalines</source>
        <translation>Métaux alcalins</translation>
    </message>
    <message>
        <source>Alkalie metals</source>
        <translation>Métaux alcalino-terreux</translation>
    </message>
    <message>
        <source>Transition metals</source>
        <translation>Métaux de transition</translation>
    </message>
    <message>
        <source>Other metals</source>
        <translation>Autres métaux</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Métalloïdes</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Non-métaux</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogènes</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Gaz nobles</translation>
    </message>
    <message>
        <source>Rare earths</source>
        <translation>Terres rares (lanthanides)</translation>
    </message>
    <message>
        <source>Apply filters</source>
        <translation>Appliquer les filtres</translation>
    </message>
    <message>
        <source>X start:</source>
        <translation>Début X&#xa0;:</translation>
    </message>
    <message>
        <source>X end:</source>
        <translation>Fin X&#xa0;:</translation>
    </message>
    <message>
        <source>Y start:</source>
        <translation>Début Y&#xa0;:</translation>
    </message>
    <message>
        <source>Y end:</source>
        <translation>Fin Y&#xa0;:</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Not applied yet: the start must be below the end</source>
        <translation>Pas encore appliqué : le début doit être inférieur à la fin</translation>
    </message>
    <message>
        <source>Not applied yet: the end must be above the start</source>
        <translation>Pas encore appliqué : la fin doit être supérieure au début</translation>
    </message>
    <message>
        <source>Discovery year</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare elements</source>
        <translation>Comparer des éléments</translation>
    </message>
    <message>
        <source>%1 and bold: the highest value of a row. Unknown values are not compared.</source>
        <translation>%1 et gras&#xa0;: la valeur la plus élevée d’une ligne. Les valeurs inconnues ne sont pas comparées.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TConsoleForm</name>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TDecimalSpinBox</name>
    <message>
        <source>&quot;%1&quot; is not a number: type digits, with &quot;.&quot; or &quot;,&quot; before the decimals</source>
        <translation>« %1 » n’est pas un nombre : tapez des chiffres, avec « . » ou « , » avant les décimales</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>Tapez un nombre entier</translation>
    </message>
    <message>
        <source>Digits after the decimal separator: at most %1</source>
        <translation>Chiffres après le séparateur décimal : %1 au plus</translation>
    </message>
    <message>
        <source>The value must lie between %1 and %2</source>
        <translation>La valeur doit être comprise entre %1 et %2</translation>
    </message>
</context>
<context>
    <name>TDiscovererListForm</name>
    <message>
        <source>Discoverer list</source>
        <translation>Liste des découvreurs</translation>
    </message>
    <message>
        <source>Discovered elements:</source>
        <translation>Éléments découverts&#xa0;:</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Wikipédia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TElecDistDisplay</name>
    <message>
        <source>Electron shell %1</source>
        <translation>Couche électronique %1</translation>
    </message>
    <message>
        <source>Nucleus</source>
        <translation>Noyau</translation>
    </message>
</context>
<context>
    <name>TElemDBPage</name>
    <message>
        <source>Apply filter(s)</source>
        <translation>Appliquer le(s) filtre(s)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
</context>
<context>
    <name>TFilterPage</name>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Display unknown</source>
        <translation>Afficher inconnus</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Discovery date</source>
        <translation>Date de découverte</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum value:</source>
        <translation>Valeur min&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Valeur max&#xa0;:</translation>
    </message>
    <message>
        <source>Display elements when value is unknown</source>
        <translation>Afficher si la valeur est inconnue</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>By state of matter</source>
        <translation>Par état physique</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Not Gas</source>
        <translation>Non gazeux</translation>
    </message>
    <message>
        <source>Not Liquid</source>
        <translation>Non liquide</translation>
    </message>
    <message>
        <source>Not Solid</source>
        <translation>Non solide</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>At temperature:</source>
        <translation>Température&#xa0;:</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Celcius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Display when value is unknown</source>
        <translation>Afficher si la valeur est inconnue</translation>
    </message>
    <message>
        <source>Add state</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save filter set...</source>
        <translation>Sauver les filtres...</translation>
    </message>
    <message>
        <source>Open filter set...</source>
        <translation>Ouvrir des filtres...</translation>
    </message>
    <message>
        <source>Add filter set...</source>
        <translation>Ajouter des filtres...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear filter set</source>
        <translation>Effacer les filtres</translation>
    </message>
</context>
<context>
    <name>TGradientLegendForm</name>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Non applyable</source>
        <translation>Non applicable</translation>
    </message>
</context>
<context>
    <name>TLegendFamilyForm</name>
    <message>
        <source>Alkalines</source>
        <translation>Métaux alcalins</translation>
    </message>
    <message>
        <source>Alkalie metals</source>
        <translation>Alcalino-terreux</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Non-métaux</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogènes</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Gaz nobles</translation>
    </message>
    <message>
        <source>Transition metals</source>
        <translation>Métaux de transition</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Métalloïdes</translation>
    </message>
    <message>
        <source>Rare earth</source>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Other metals</source>
        <translation>Autres métaux</translation>
    </message>
</context>
<context>
    <name>TListPage</name>
    <message>
        <source>Discovery</source>
        <translation>Découverte</translation>
    </message>
    <message>
        <source>Van Der Waals radius</source>
        <translation>Rayon de Van der Waals</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>List options</source>
        <translation>Options de la liste</translation>
    </message>
    <message>
        <source>Short by (change the second column display):</source>
        <translation>Trier par (modifie aussi la troisième colonne)&#xa0;:</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Alphabetically (Name)</source>
        <translation>Ordre alphabétique (nom)</translation>
    </message>
    <message>
        <source>Alphabetically (Symbol)</source>
        <translation>Ordre alphabétique (symbole)</translation>
    </message>
    <message>
        <source>Discovery year</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Apply filter(s)</source>
        <translation>Appliquer le(s) filtre(s)</translation>
    </message>
    <message>
        <source>Unknown values comes:</source>
        <translation>Valeurs inconnues&#xa0;:</translation>
    </message>
    <message>
        <source>First</source>
        <translation>En premier</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>En dernier</translation>
    </message>
    <message>
        <source>Invert sort order</source>
        <translation>Inverser l&apos;ordre de tri</translation>
    </message>
    <message>
        <source>Scientific informations</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Electronic Configuration</source>
        <translation>Configuration électronique</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Aspect &amp;&amp; Use</source>
        <translation>Aspect &amp;&amp; usages</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>CAS Number:</source>
        <translation>Numéro CAS&#xa0;:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famille&#xa0;:</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>Numéro atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Mass:</source>
        <translation>Masse&#xa0;:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Point de fusion&#xa0;:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Point d&apos;ébullition&#xa0;:</translation>
    </message>
    <message>
        <source>Electronic affinity:</source>
        <translation>Affinité électronique&#xa0;:</translation>
    </message>
    <message>
        <source>Electronic configuration:</source>
        <translation>Configuration électronique&#xa0;:</translation>
    </message>
    <message>
        <source>Covalent radius:</source>
        <translation>Rayon covalent&#xa0;:</translation>
    </message>
    <message>
        <source>Van der Waals radius:</source>
        <translation>Rayon de Van der Waals&#xa0;:</translation>
    </message>
    <message>
        <source>Ionisation energy:</source>
        <translation>Énergie d&apos;ionisation&#xa0;:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Électronégativité&#xa0;:</translation>
    </message>
    <message>
        <source>Naturally radioactive:</source>
        <translation>Radioactivité naturelle&#xa0;:</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Demi-vie&#xa0;:</translation>
    </message>
    <message>
        <source>Unknow electronic distribution</source>
        <translation>Distribution électronique inconnue</translation>
    </message>
    <message>
        <source>Etymology</source>
        <translation>Étymologie</translation>
    </message>
    <message>
        <source>Picture of the element</source>
        <translation>Image de l&apos;élément</translation>
    </message>
    <message>
        <source>No picture available... </source>
        <translation>Aucune image disponible... </translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usages</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Wikipédia</translation>
    </message>
    <message>
        <source>Isotopes of the element</source>
        <translation>Isotopes de l&apos;élément</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Nombre de masse</translation>
    </message>
    <message>
        <source>Isotopic mass (u)</source>
        <translation>Masse isotopique (u)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>Abondance (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Demi-vie</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare two to four selected elements (Ctrl+click or Shift+click to select them)</source>
        <translation>Comparer deux à quatre éléments sélectionnés (Ctrl+clic ou Maj+clic pour les sélectionner)</translation>
    </message>
</context>
<context>
    <name>TManualForm</name>
    <message>
        <source>Quelvara user manual</source>
        <translation>Manuel d&apos;utilisation de Quelvara</translation>
    </message>
</context>
<context>
    <name>TMassCalcForm</name>
    <message>
        <source>Masse Molaire</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Type the formula of the molecule you want to have the molar mass 
that way:</source>
        <translation>Saisissez la formule de la molécule pour obtenir sa masse molaire 
de cette façon&#xa0;:</translation>
    </message>
    <message>
        <source>For water:</source>
        <translation>Pour l&apos;eau&#xa0;:</translation>
    </message>
    <message>
        <source>2 Hydrogen + 1 Oxygen</source>
        <translation>2 hydrogènes + 1 oxygène</translation>
    </message>
    <message>
        <source>For sodium chloridrate: </source>
        <translation>Pour le chlorure de sodium&#xa0;: </translation>
    </message>
    <message>
        <source>1 Sodium + 1 Chlorine</source>
        <translation>1 sodium + 1 chlore</translation>
    </message>
    <message>
        <source>Take care about the case!</source>
        <translation>Respectez les majuscules et les minuscules&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formule&#xa0;:</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Résultat&#xa0;: </translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Texte (*.txt);;Tout (*.*)</source>
        <translation>Texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>&amp;Groups and hydrates</source>
        <translation>&amp;Groupes et hydrates</translation>
    </message>
    <message>
        <source>Read brackets with a count, hydrate parts after a dot and a charge at the end</source>
        <translation>Lire les parenthèses et crochets suivis d&apos;un nombre, les parties d&apos;hydrate après un point et une charge en fin de formule</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atomes</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% en masse</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Quantité&#xa0;:</translation>
    </message>
    <message>
        <source>Mass in g</source>
        <translation>Masse en g</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Amount in mol</source>
        <translation>Quantité de matière en mol</translation>
    </message>
    <message>
        <source>mol</source>
        <translation>mol</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Icon theme:</source>
        <translation>Thème&#xa0;:</translation>
    </message>
    <message>
        <source>Blocs colors</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Family colors</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Gradients color</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Bloc S</source>
        <translation>Bloc S</translation>
    </message>
    <message>
        <source>Bloc P</source>
        <translation>Bloc P</translation>
    </message>
    <message>
        <source>Bloc F</source>
        <translation>Bloc F</translation>
    </message>
    <message>
        <source>Bloc D</source>
        <translation>Bloc D</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <translation>Alcalin</translation>
    </message>
    <message>
        <source>Alkalie metal</source>
        <translation>Alcalino-terreux</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Métalloïde</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Autre métal</translation>
    </message>
    <message>
        <source>Non metal</source>
        <translation>Non-métal</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogène</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Gaz noble</translation>
    </message>
    <message>
        <source>Rare earth</source>
        <translation>Lanthanide</translation>
    </message>
    <message>
        <source>Min value</source>
        <translation>Valeur min</translation>
    </message>
    <message>
        <source>Max value</source>
        <translation>Valeur max</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Gradient text</source>
        <translation>Texte du dégradé</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Chemins</translation>
    </message>
    <message>
        <source>Home directory:</source>
        <translation>Dossier personnel&#xa0;:</translation>
    </message>
    <message>
        <source>Database directory:</source>
        <translation>Dossier de la base&#xa0;:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Create backup of the database before saving</source>
        <translation>Sauvegarder la base avant d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Backup path:</source>
        <translation>Dossier de sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Pour daltoniens</translation>
    </message>
    <message>
        <source>Colours that stay distinguishable with the common colour-vision deficiencies</source>
        <translation>Des couleurs qui restent distinctes avec les troubles courants de la vision des couleurs</translation>
    </message>
    <message>
        <source>Icons missing from this theme: %1. Oxygen&apos;s are shown in their place.</source>
        <translation>Icônes absentes de ce thème : %1. Celles d&apos;Oxygen sont affichées à leur place.</translation>
    </message>
    <message>
        <source>Icons missing from this theme: %1. The Oxygen theme that would stand in for them is not installed.</source>
        <translation>Icônes absentes de ce thème : %1. Le thème Oxygen qui les remplacerait n&apos;est pas installé.</translation>
    </message>
</context>
<context>
    <name>TPropertyInfo</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d&apos;ébullition</translation>
    </message>
    <message>
        <source>Electronic affinity</source>
        <translation>Affinité électronique</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Rayon de Van der Waals</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Énergie de première ionisation</translation>
    </message>
    <message>
        <source>Second ionisation energy</source>
        <translation>Énergie de deuxième ionisation</translation>
    </message>
    <message>
        <source>Third ionisation energy</source>
        <translation>Énergie de troisième ionisation</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>échelle de Pauling</translation>
    </message>
</context>
<context>
    <name>TQuizForm</name>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>&amp;Kind of question:</source>
        <translation>&amp;Type de question&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>É&amp;léments&#xa0;:</translation>
    </message>
    <message>
        <source>Show the &amp;table</source>
        <translation>Aller au ta&amp;bleau</translation>
    </message>
    <message>
        <source>&amp;Next question</source>
        <translation>Question &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Mistakes:</source>
        <translation>&amp;Erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Best score for this kind and range: %1 of %2</source>
        <translation>Meilleur score pour ce type et ces éléments&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>No best score yet for this kind and range.</source>
        <translation>Pas encore de meilleur score pour ce type et ces éléments.</translation>
    </message>
    <message>
        <source>The file of best scores cannot be read (%1); it is replaced only if you agree when a new best score is to be kept.</source>
        <translation>Le fichier des meilleurs scores est illisible (%1)&#xa0;; il ne sera remplacé qu&apos;avec votre accord, au moment de garder un nouveau meilleur score.</translation>
    </message>
    <message>
        <source>Question %1 of %2, score so far: %3</source>
        <translation>Question %1 sur %2, score actuel&#xa0;: %3</translation>
    </message>
    <message>
        <source>See the &amp;result</source>
        <translation>Voir le &amp;résultat</translation>
    </message>
    <message>
        <source>Your score: %1 of %2.</source>
        <translation>Votre score&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>A new best score for this kind and range!</source>
        <translation>Nouveau meilleur score pour ce type et ces éléments&#xa0;!</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>&amp;Start the quiz</source>
        <translation>&amp;Commencer le quiz</translation>
    </message>
    <message>
        <source>The table&apos;s filters hide every element of this range: untick &quot;Apply filter(s)&quot; on the table tab to play.</source>
        <translation>Les filtres du tableau masquent tous ces éléments&#xa0;: décochez «&#xa0;Appliquer le(s) filtre(s)&#xa0;» dans l&apos;onglet du tableau pour jouer.</translation>
    </message>
    <message>
        <source>The table&apos;s filters hide some elements: the quiz asks only for those shown and its score is not kept as a best.</source>
        <translation>Les filtres du tableau masquent certains éléments&#xa0;: le quiz ne porte que sur les éléments affichés et son score ne compte pas comme meilleur score.</translation>
    </message>
</context>
<context>
    <name>TTableForm</name>
    <message>
        <source> Mendeleev Table</source>
        <translation> Table de Mendeleïev</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Elements database</source>
        <translation>Base des éléments</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Table options</source>
        <translation>Options de la table</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Standard (electronic blocs)</source>
        <translation>Standard (blocs électroniques)</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Discovery year</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Van Der Waals radius</source>
        <translation>Rayon de Van der Waals</translation>
    </message>
    <message>
        <source>First ionization energy</source>
        <translation>Énergie de première ionisation</translation>
    </message>
    <message>
        <source>Second ionization energy</source>
        <translation>Énergie de deuxième ionisation</translation>
    </message>
    <message>
        <source>Third ionization energy</source>
        <translation>Énergie de troisième ionisation</translation>
    </message>
    <message>
        <source>Apply filter(s)</source>
        <translation>Appliquer le(s) filtre(s)</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Element picture</source>
        <translation>Image de l&apos;élément</translation>
    </message>
    <message>
        <source>Image courtesy of the Wikipedia free encyclopedia.</source>
        <translation>Image fournie par Wikipédia, l&apos;encyclopédie libre.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Heap Status...</source>
        <translation>État de la mémoire...</translation>
    </message>
    <message>
        <source>Show filter list...</source>
        <translation>Afficher la liste des filtres...</translation>
    </message>
    <message>
        <source>New Item17</source>
        <translation>Nouvel élément17</translation>
    </message>
    <message>
        <source>Open &amp;console</source>
        <translation>Ouvrir la &amp;console</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Discoverer list</source>
        <translation>Liste des &amp;découvreurs</translation>
    </message>
    <message>
        <source>&amp;Mass calculator</source>
        <translation>Calcul de &amp;masse molaire</translation>
    </message>
    <message>
        <source>&amp;Configure Quelvara...</source>
        <translation>&amp;Configurer Quelvara...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Online manual</source>
        <translation>Manuel en ligne</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>Temperatures in &amp;kelvin (K)</source>
        <translation>Températures en &amp;kelvins (K)</translation>
    </message>
    <message>
        <source>Temperatures in degrees &amp;Celsius (°C)</source>
        <translation>Températures en degrés &amp;Celsius (°C)</translation>
    </message>
    <message>
        <source>Temperatures in degrees &amp;Fahrenheit (°F)</source>
        <translation>Températures en degrés &amp;Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Energies as &amp;tabulated (ionisation kJ/mol, affinity eV)</source>
        <translation>Énergies telles que &amp;tabulées (ionisation en kJ/mol, affinité en eV)</translation>
    </message>
    <message>
        <source>Energies in k&amp;J/mol</source>
        <translation>Énergies en k&amp;J/mol</translation>
    </message>
    <message>
        <source>Energies in &amp;eV</source>
        <translation>Énergies en &amp;eV</translation>
    </message>
    <message>
        <source>Show &amp;values</source>
        <translation>Afficher les &amp;valeurs</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>Rechercher dans le tableau</translation>
    </message>
    <message>
        <source>Save table picture...</source>
        <translation>Enregistrer l&apos;image du tableau...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Known in year</source>
        <translation>Connus en une année donnée</translation>
    </message>
    <message>
        <source>State of matter at temperature</source>
        <translation>État physique à une température donnée</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Température en kelvins</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>ustrings</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <translation>Métal alcalin</translation>
    </message>
    <message>
        <source>Rare earth</source>
        <translation>Terre rare (lanthanide)</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>Non-métal</translation>
    </message>
    <message>
        <source>Alkalie metal</source>
        <translation>Métal alcalino-terreux</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Autre métal</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogène</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Métal de transition</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Gaz noble</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Métalloïde</translation>
    </message>
    <message>
        <source>Unable to start the web browser. Please check your system configuration.</source>
        <translation>Impossible de lancer le navigateur web. Veuillez vérifier la configuration de votre système.</translation>
    </message>
    <message>
        <source>Known from antiquity</source>
        <translation>Connu depuis l&apos;Antiquité</translation>
    </message>
    <message>
        <source>Quelvara Elements Studio</source>
        <translation>Quelvara Elements Studio</translation>
    </message>
    <message>
        <source>Maximum mass</source>
        <translation>Masse maximale</translation>
    </message>
    <message>
        <source>Minimum mass</source>
        <translation>Masse minimale</translation>
    </message>
    <message>
        <source>Mass are repesented with a gradient of the values in ugstrom (u).</source>
        <translation>Les masses sont représentées par un dégradé des valeurs en unités de masse atomique unifiées (u).</translation>
    </message>
    <message>
        <source>Maximum date</source>
        <translation>Date maximale</translation>
    </message>
    <message>
        <source>Minimum date</source>
        <translation>Date minimale</translation>
    </message>
    <message>
        <source>Dates are repesented with a gradient symbolising discovery years.</source>
        <translation>Les dates sont représentées par un dégradé symbolisant les années de découverte.</translation>
    </message>
    <message>
        <source>Maximum melting point</source>
        <translation>Point de fusion maximal</translation>
    </message>
    <message>
        <source>Minimum melting point</source>
        <translation>Point de fusion minimal</translation>
    </message>
    <message>
        <source>Melting points are repesented with a gradient of the values in Kelvin (K).</source>
        <translation>Les points de fusion sont représentés par un dégradé des valeurs en kelvins (K).</translation>
    </message>
    <message>
        <source>Maximum boiling point</source>
        <translation>Point d&apos;ébullition maximal</translation>
    </message>
    <message>
        <source>Minimum boiling point</source>
        <translation>Point d&apos;ébullition minimal</translation>
    </message>
    <message>
        <source>Boiling points are repesented with a gradient of the values in Kelvin (K).</source>
        <translation>Les points d&apos;ébullition sont représentés par un dégradé des valeurs en kelvins (K).</translation>
    </message>
    <message>
        <source>Maximum electronic affinity</source>
        <translation>Affinité électronique maximale</translation>
    </message>
    <message>
        <source>Minimum electronic affinity</source>
        <translation>Affinité électronique minimale</translation>
    </message>
    <message>
        <source>Electronic affinities are repesented with a gradient of the values in Electrovolt (eV).</source>
        <translation>Les affinités électroniques sont représentées par un dégradé des valeurs en électronvolts (eV).</translation>
    </message>
    <message>
        <source>Maximum covalent radius</source>
        <translation>Rayon covalent maximal</translation>
    </message>
    <message>
        <source>Minimum covalent radius</source>
        <translation>Rayon covalent minimal</translation>
    </message>
    <message>
        <source>Covalent radius are repesented with a gradient of the values in picometer (pm).</source>
        <translation>Les rayons covalents sont représentés par un dégradé des valeurs en picomètres (pm).</translation>
    </message>
    <message>
        <source>Maximum Van Der Waals radius</source>
        <translation>Rayon de Van der Waals maximal</translation>
    </message>
    <message>
        <source>Minimum Van Der Waals radius</source>
        <translation>Rayon de Van der Waals minimal</translation>
    </message>
    <message>
        <source>Van Der Waals radius are repesented with a gradient of the values in picometer (pm).</source>
        <translation>Les rayons de Van der Waals sont représentés par un dégradé des valeurs en picomètres (pm).</translation>
    </message>
    <message>
        <source>Maximum first ionisation energy</source>
        <translation>Énergie de première ionisation maximale</translation>
    </message>
    <message>
        <source>Minimum first ionisation energy</source>
        <translation>Énergie de première ionisation minimale</translation>
    </message>
    <message>
        <source>First ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol).</source>
        <translation>Les énergies de première ionisation sont représentées par un dégradé des valeurs en kilojoules par mole (kJ/mol).</translation>
    </message>
    <message>
        <source>Maximum second ionisation energy</source>
        <translation>Énergie de deuxième ionisation maximale</translation>
    </message>
    <message>
        <source>Minimum second ionisation energy</source>
        <translation>Énergie de deuxième ionisation minimale</translation>
    </message>
    <message>
        <source>Second ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol).</source>
        <translation>Les énergies de deuxième ionisation sont représentées par un dégradé des valeurs en kilojoules par mole (kJ/mol).</translation>
    </message>
    <message>
        <source>Maximum third ionisation energy</source>
        <translation>Énergie de troisième ionisation maximale</translation>
    </message>
    <message>
        <source>Minimum third ionisation energy</source>
        <translation>Énergie de troisième ionisation minimale</translation>
    </message>
    <message>
        <source>Third ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol).</source>
        <translation>Les énergies de troisième ionisation sont représentées par un dégradé des valeurs en kilojoules par mole (kJ/mol).</translation>
    </message>
    <message>
        <source>Maximum electronegativity</source>
        <translation>Électronégativité maximale</translation>
    </message>
    <message>
        <source>Minimum electronegativity</source>
        <translation>Électronégativité minimale</translation>
    </message>
    <message>
        <source>Electronegativities are repesented with a gradient of the values.</source>
        <translation>Les électronégativités sont représentées par un dégradé des valeurs.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Not possible to ionise any further</source>
        <translation>Ionisation supplémentaire impossible</translation>
    </message>
    <message>
        <source>, block </source>
        <translation>, bloc </translation>
    </message>
    <message>
        <source> (L = Lanthanids)</source>
        <translation> (L = lanthanides)</translation>
    </message>
    <message>
        <source> (A = Actinids)</source>
        <translation> (A = actinides)</translation>
    </message>
    <message>
        <source> (first)</source>
        <translation> (première)</translation>
    </message>
    <message>
        <source> (second)</source>
        <translation> (deuxième)</translation>
    </message>
    <message>
        <source> (third)</source>
        <translation> (troisième)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>sur l&apos;échelle de Pauling</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No particular radioactivity</source>
        <translation>Pas de radioactivité particulière</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>This element was known by ancient cultures from antiquity.</source>
        <translation>Cet élément était connu des civilisations anciennes dès l&apos;Antiquité.</translation>
    </message>
    <message>
        <source>This element was discovered in the year %1 by %2.</source>
        <translation>Cet élément a été découvert en %1 par %2.</translation>
    </message>
    <message>
        <source>This element was discovered in the year %1  but the name of the discoverer is unknown. In most of the case this is meaning that the element was discovered by sovietic scientists.</source>
        <translation>Cet élément a été découvert en %1  mais le nom de son découvreur est inconnu. Dans la plupart des cas, cela signifie que l&apos;élément a été découvert par des scientifiques soviétiques.</translation>
    </message>
    <message>
        <source>Unknow electronic configuration and distribution</source>
        <translation>Configuration et distribution électroniques inconnues</translation>
    </message>
    <message>
        <source>Elements whose value lies inside a filter&apos;s range are hidden.</source>
        <translation>Les éléments dont la valeur se trouve dans l&apos;intervalle d&apos;un filtre sont masqués.</translation>
    </message>
    <message>
        <source>Filter sets (*.qflt);;All files (*)</source>
        <translation>Jeux de filtres (*.qflt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save filter set</source>
        <translation>Enregistrer le jeu de filtres</translation>
    </message>
    <message>
        <source>Open filter set</source>
        <translation>Ouvrir un jeu de filtres</translation>
    </message>
    <message>
        <source>Add filter set</source>
        <translation>Ajouter un jeu de filtres</translation>
    </message>
    <message>
        <source>Error at index </source>
        <translation>Erreur à l&apos;indice </translation>
    </message>
    <message>
        <source>Error at index %1: %2 is not a number (&quot;%3&quot;). Loading stopped here.</source>
        <translation>Erreur à l&apos;indice %1&#xa0;: %2 n&apos;est pas un nombre («&#xa0;%3&#xa0;»). Le chargement s&apos;est arrêté là.</translation>
    </message>
    <message>
        <source>Error at index %1: %2 more entries up to index %3 are missing or invalid and were skipped.</source>
        <translation>Erreur à l&apos;indice %1&#xa0;: %2 entrées supplémentaires, jusqu&apos;à l&apos;indice %3, sont absentes ou invalides et ont été ignorées.</translation>
    </message>
    <message>
        <source>Unable to read the filter set %1: %2</source>
        <translation>Impossible de lire le jeu de filtres %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to save the filter set %1: %2</source>
        <translation>Impossible d&apos;enregistrer le jeu de filtres %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;Not Liquid&quot; cannot be selected with filters: an element is hidden when its value lies inside a filter&apos;s range, and the filters for solids and for gases together would hide every element. No filter was added.</source>
        <translation>«&#xa0;Non liquide&#xa0;» ne peut pas être obtenu avec des filtres&#xa0;: un élément est masqué quand sa valeur se trouve dans l&apos;intervalle d&apos;un filtre, et les filtres des solides et des gaz réunis masqueraient tous les éléments. Aucun filtre n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>ugstrom (u)</source>
        <translation>unité de masse atomique unifiée (u)</translation>
    </message>
    <message>
        <source>Kelvin (K)</source>
        <translation>kelvin (K)</translation>
    </message>
    <message>
        <source>electrovolt (eV)</source>
        <translation>électronvolt (eV)</translation>
    </message>
    <message>
        <source>picometer (pm)</source>
        <translation>picomètre (pm)</translation>
    </message>
    <message>
        <source>kilojoule on mole (kJ.mol-1)</source>
        <translation>kilojoule par mole (kJ/mol)</translation>
    </message>
    <message>
        <source>https://en.wikipedia.org/wiki/</source>
        <translation>https://en.wikipedia.org/wiki/</translation>
    </message>
    <message>
        <source>%1 (%2) in %3</source>
        <translation>%1 (%2) en %3</translation>
    </message>
    <message>
        <source>Unable to create the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to read the file %1: %2</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to write the file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite %1?</source>
        <translation>Voulez-vous vraiment remplacer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to save the report to %1: %2</source>
        <translation>Impossible d&apos;enregistrer le rapport dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Heap Status</source>
        <translation>État de la mémoire</translation>
    </message>
    <message>
        <source>Resident memory: %1</source>
        <translation>Mémoire résidente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Peak resident memory: %1</source>
        <translation>Pic de mémoire résidente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Windows open: %1</source>
        <translation>Fenêtres ouvertes&#xa0;: %1</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Save console log</source>
        <translation>Enregistrer le journal de la console</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to save the console log to %1: %2</source>
        <translation>Impossible d&apos;enregistrer le journal de la console dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Discovery year</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Discoverers</source>
        <translation>Découvreurs</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d&apos;ébullition</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinité électronique</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuration électronique</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Rayon de Van der Waals</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Énergie de première ionisation</translation>
    </message>
    <message>
        <source>Second ionisation energy</source>
        <translation>Énergie de deuxième ionisation</translation>
    </message>
    <message>
        <source>Third ionisation energy</source>
        <translation>Énergie de troisième ionisation</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Demi-vie</translation>
    </message>
    <message>
        <source>Export elements as CSV</source>
        <translation>Exporter les éléments en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1
%2: %3
%4: %5</source>
        <translation>%1
%2&#xa0;: %3
%4&#xa0;: %5</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 en fonction de %2</translation>
    </message>
    <message>
        <source>Unable to save the picture %1: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name must end in .png or .svg</source>
        <translation>le nom doit se terminer par .png ou .svg</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>le graphique n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>it is a pipe or a socket, not a file; nothing was written</source>
        <translation>c&apos;est un tube ou une socket, pas un fichier&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back and is kept in %2</source>
        <translation>%1&#xa0;; l&apos;ancien contenu n&apos;a pas pu être remis en place et il est conservé dans %2</translation>
    </message>
    <message>
        <source>A formula holds at most %1 characters: what did not fit was left out.</source>
        <translation>Une formule compte au plus %1&#xa0;caractères&#xa0;: ce qui ne tenait pas a été laissé de côté.</translation>
    </message>
    <message>
        <source>formula has errors: partial mass</source>
        <translation>la formule comporte des erreurs&#xa0;: masse partielle</translation>
    </message>
    <message>
        <source>The range is not valid at character %1; the chart keeps the last valid range.</source>
        <translation>La plage n’est pas valide au caractère %1 ; le graphique garde la dernière plage valide.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Traces at most</source>
        <translation>Traces au plus</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, too large for a filter set. Nothing was loaded.</source>
        <translation>Le fichier %1 dépasse %2 Mo, c&apos;est trop pour un jeu de filtres. Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The filter set counts %1 filters, more than the %2 a filter set can hold. Nothing was loaded.</source>
        <translation>Le jeu de filtres compte %1 filtres, plus que les %2 qu&apos;un jeu de filtres peut contenir. Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>%1 is not a text file in UTF-8</source>
        <translation>%1 n&apos;est pas un fichier texte en UTF-8</translation>
    </message>
    <message>
        <source>%1 holds no filter set. The current filters are kept.</source>
        <translation>%1 ne contient aucun jeu de filtres. Les filtres actuels sont conservés.</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace its filter set?</source>
        <translation>Le fichier %1 existe. Remplacer son jeu de filtres&#xa0;?</translation>
    </message>
    <message>
        <source>Its other sections and keys are kept, but it will be rewritten as UTF-8 with LF line ends.</source>
        <translation>Ses autres sections et clés sont conservées, mais il sera réécrit en UTF-8 avec des fins de ligne LF.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No group (row below the table)</source>
        <translation>Pas de groupe (ligne sous le tableau)</translation>
    </message>
    <message>
        <source>%1 formula units</source>
        <translation>%1 unités formulaires</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Highest value of the compared elements</source>
        <translation>Valeur la plus élevée des éléments comparés</translation>
    </message>
    <message>
        <source>Symbol to name</source>
        <translation>Du symbole au nom</translation>
    </message>
    <message>
        <source>Name to symbol</source>
        <translation>Du nom au symbole</translation>
    </message>
    <message>
        <source>Click the element in the table</source>
        <translation>Cliquer sur l&apos;élément dans le tableau</translation>
    </message>
    <message>
        <source>Which has the higher value?</source>
        <translation>Lequel a la valeur la plus élevée&#xa0;?</translation>
    </message>
    <message>
        <source>Elements 1 to 20 (H to Ca)</source>
        <translation>Éléments 1 à 20 (H à Ca)</translation>
    </message>
    <message>
        <source>Elements 1 to 56 (H to Ba)</source>
        <translation>Éléments 1 à 56 (H à Ba)</translation>
    </message>
    <message>
        <source>All 112 elements (H to Cn)</source>
        <translation>Les 112 éléments (H à Cn)</translation>
    </message>
    <message>
        <source>Which element has the symbol %1?</source>
        <translation>Quel élément a pour symbole %1&#xa0;?</translation>
    </message>
    <message>
        <source>What is the symbol of %1?</source>
        <translation>Quel est le symbole de l&apos;élément %1&#xa0;?</translation>
    </message>
    <message>
        <source>Click %1 in the periodic table.</source>
        <translation>Cliquez sur l&apos;élément %1 dans le tableau périodique.</translation>
    </message>
    <message>
        <source>Which has the higher %1: %2 or %3?</source>
        <translation>Lequel a la valeur la plus élevée pour «&#xa0;%1&#xa0;»&#xa0;: %2 ou %3&#xa0;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Bonne réponse&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1.</source>
        <translation>Faux. La bonne réponse est %1.</translation>
    </message>
    <message>
        <source>%1 Your answer: %2. Right answer: %3.</source>
        <translation>%1 Votre réponse&#xa0;: %2. Bonne réponse&#xa0;: %3.</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte en UTF-8</translation>
    </message>
    <message>
        <source>line %1 is not a section, a key or a comment</source>
        <translation>la ligne %1 n&apos;est ni une section, ni une clé, ni un commentaire</translation>
    </message>
    <message>
        <source>the score &quot;%1&quot; of %2 in [%3] is not a whole number from 0 to %4</source>
        <translation>le score «&#xa0;%1&#xa0;» de %2 dans [%3] n&apos;est pas un nombre entier de 0 à %4</translation>
    </message>
    <message>
        <source>Unable to save the best scores to %1: %2</source>
        <translation>Impossible d&apos;enregistrer les meilleurs scores dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>degree Celsius (°C)</source>
        <translation>degré Celsius (°C)</translation>
    </message>
    <message>
        <source>degree Fahrenheit (°F)</source>
        <translation>degré Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Melting points are represented with a gradient of the values in %1.</source>
        <translation>Les points de fusion sont représentés par un dégradé des valeurs en %1.</translation>
    </message>
    <message>
        <source>Boiling points are represented with a gradient of the values in %1.</source>
        <translation>Les points d&apos;ébullition sont représentés par un dégradé des valeurs en %1.</translation>
    </message>
    <message>
        <source>Electron affinities are represented with a gradient of the values in %1.</source>
        <translation>Les affinités électroniques sont représentées par un dégradé des valeurs en %1.</translation>
    </message>
    <message>
        <source>First ionisation energies are represented with a gradient of the values in %1.</source>
        <translation>Les premières énergies d&apos;ionisation sont représentées par un dégradé des valeurs en %1.</translation>
    </message>
    <message>
        <source>Second ionisation energies are represented with a gradient of the values in %1.</source>
        <translation>Les deuxièmes énergies d&apos;ionisation sont représentées par un dégradé des valeurs en %1.</translation>
    </message>
    <message>
        <source>Third ionisation energies are represented with a gradient of the values in %1.</source>
        <translation>Les troisièmes énergies d&apos;ionisation sont représentées par un dégradé des valeurs en %1.</translation>
    </message>
    <message>
        <source>The best scores in %1 cannot be read: %2.

Replace the file with the best scores since the program started? What it holds now will be lost.</source>
        <translation>Les meilleurs scores de %1 sont illisibles&#xa0;: %2.

Remplacer le fichier par les meilleurs scores obtenus depuis le lancement du programme&#xa0;? Son contenu actuel sera perdu.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Ant.</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>Name, symbol or atomic number</source>
        <translation>Nom, symbole ou numéro atomique</translation>
    </message>
    <message>
        <source>No element matches this text</source>
        <translation>Aucun élément ne correspond à ce texte</translation>
    </message>
    <message>
        <source>the table could not be drawn</source>
        <translation>le tableau n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>Unable to save the PDF file %1: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier PDF %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to print the table: the printer could not be started.</source>
        <translation>Impossible d&apos;imprimer le tableau&#xa0;: l&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Temperature: %1</source>
        <translation>Température : %1</translation>
    </message>
    <message>
        <source>States from the melting and boiling points.</source>
        <translation>États d&apos;après les points de fusion et d&apos;ébullition.</translation>
    </message>
    <message>
        <source>State at %1:
%2</source>
        <translation>État à %1 :
%2</translation>
    </message>
    <message>
        <source>Known by then: colour of its block</source>
        <translation>Déjà connu : couleur de son bloc</translation>
    </message>
    <message>
        <source>Discovered later</source>
        <translation>Découvert plus tard</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>%1 éléments connus en %2</translation>
    </message>
    <message>
        <source>Discovered in %1</source>
        <translation>Découvert en %1</translation>
    </message>
</context>
</TS>
