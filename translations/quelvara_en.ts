<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ElementName</name>
    <message>
        <source>Hydrogen</source>
        <translation>Hydrogen</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Beryllium</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Boron</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbon</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Nitrogen</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxygen</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluorine</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicon</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Phosphorus</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Sulfur</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Chlorine</translation>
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
        <translation>Titanium</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadium</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chromium</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganese</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Iron</translation>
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
        <translation>Copper</translation>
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
        <translation>Selenium</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Bromine</translation>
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
        <translation>Molybdenum</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technetium</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruthenium</translation>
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
        <translation>Silver</translation>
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
        <translation>Tin</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimony</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellurium</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iodine</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xenon</translation>
    </message>
    <message>
        <source>Caesium</source>
        <translation>Caesium</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Barium</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lanthanum</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cerium</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praseodymium</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodymium</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Promethium</translation>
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
        <translation>Lutetium</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafnium</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantalum</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsten</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Rhenium</translation>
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
        <translation>Platinum</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Lead</translation>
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
        <translation>Astatine</translation>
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
        <translation>Americium</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curium</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkelium</translation>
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
        <translation>Mendelevium</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobelium</translation>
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
        <translation>About</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Version %1 (%2-%3)</source>
        <translation>Version %1 (%2-%3)</translation>
    </message>
    <message>
        <source>Quelvara is a complete study and analysis software for many elementary particles. It provides many functionnality for filtering, graphics and many more...</source>
        <translation>Quelvara is a complete program for studying and analysing the chemical elements. It provides many functions for filtering, charts and much more...</translation>
    </message>
    <message>
        <source>Built with %1 %2 and the %3 library %4 (revision %5).</source>
        <translation>Built with %1 %2 and the %3 library %4 (revision %5).</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>The Quelvara developers</source>
        <translation>The Quelvara developers</translation>
    </message>
    <message>
        <source>Design, programming and element data</source>
        <translation>Design, programming and element data</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Thanks to</translation>
    </message>
    <message>
        <source>The KDE community, for the Oxygen icon theme</source>
        <translation>The KDE community, for the Oxygen icon theme</translation>
    </message>
    <message>
        <source>Icons of the menus and buttons</source>
        <translation>Icons of the menus and buttons</translation>
    </message>
    <message>
        <source>Wikipedia, the free encyclopedia</source>
        <translation>Wikipedia, the free encyclopedia</translation>
    </message>
    <message>
        <source>Most of the datas and pictures comes from Wikipedia</source>
        <translation>Most of the data and pictures come from Wikipedia</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Translators</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>The French translation</source>
        <translation>The French translation</translation>
    </message>
    <message>
        <source>License</source>
        <translation>License</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation.

It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation.

It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</translation>
    </message>
    <message>
        <source>Read the full license.</source>
        <translation>Read the full license.</translation>
    </message>
    <message>
        <source>Build on %1 using %2.</source>
        <translation>Built on %1 using %2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TAddForm</name>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Adding the following element:</source>
        <translation>Adding the following element:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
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
        <translation>s-block</translation>
    </message>
    <message>
        <source>Bloc d</source>
        <translation>d-block</translation>
    </message>
    <message>
        <source>Bloc p</source>
        <translation>p-block</translation>
    </message>
    <message>
        <source>Bloc f</source>
        <translation>f-block</translation>
    </message>
</context>
<context>
    <name>TChartPage</name>
    <message>
        <source>Property chart</source>
        <translation>Property chart</translation>
    </message>
    <message>
        <source>Zoom full</source>
        <translation>Zoom full</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Atomic number</translation>
    </message>
    <message>
        <source>Van Der Waals radius</source>
        <translation>Van der Waals radius</translation>
    </message>
    <message>
        <source>Max value:</source>
        <translation>Max value:</translation>
    </message>
    <message>
        <source>Min value:</source>
        <translation>Min value:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>Average value:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X-Axis</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-Axis</translation>
    </message>
    <message>
        <source>Draw lines</source>
        <translation>Draw lines</translation>
    </message>
    <message>
        <source>Show atoms with unknown value</source>
        <translation>Show unknown values</translation>
    </message>
    <message>
        <source>Show labels:</source>
        <translation>Show labels:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Atom names</source>
        <translation>Element names</translation>
    </message>
    <message>
        <source>Atom symbols</source>
        <translation>Element symbols</translation>
    </message>
    <message>
        <source>X values</source>
        <translation>X values</translation>
    </message>
    <message>
        <source>Y values</source>
        <translation>Y values</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>s bloc</source>
        <translation>s-block</translation>
    </message>
    <message>
        <source>p bloc</source>
        <translation>p-block</translation>
    </message>
    <message>
        <source>d bloc</source>
        <translation>d-block</translation>
    </message>
    <message>
        <source>f bloc</source>
        <translation>f-block</translation>
    </message>
    <message>
        <source>Alkalines</source>
        <translation>Alkali metals</translation>
    </message>
    <message>
        <source>Alkalie metals</source>
        <translation>Alkaline-earth metals</translation>
    </message>
    <message>
        <source>Transition metals</source>
        <translation>Transition metals</translation>
    </message>
    <message>
        <source>Other metals</source>
        <translation>Other metals</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metalloids</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Non-metals</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogens</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Noble gases</translation>
    </message>
    <message>
        <source>Rare earths</source>
        <translation>Rare-earth metals (lanthanides)</translation>
    </message>
    <message>
        <source>Apply filters</source>
        <translation>Apply filters</translation>
    </message>
    <message>
        <source>X start:</source>
        <translation>X start:</translation>
    </message>
    <message>
        <source>X end:</source>
        <translation>X end:</translation>
    </message>
    <message>
        <source>Y start:</source>
        <translation>Y start:</translation>
    </message>
    <message>
        <source>Y end:</source>
        <translation>Y end:</translation>
    </message>
    <message>
        <source>Not applied yet: the start must be below the end</source>
        <translation>Not applied yet: the start must be below the end</translation>
    </message>
    <message>
        <source>Not applied yet: the end must be above the start</source>
        <translation>Not applied yet: the end must be above the start</translation>
    </message>
    <message>
        <source>Discovery year</source>
        <translation>Discovery year</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare elements</source>
        <translation>Compare elements</translation>
    </message>
    <message>
        <source>%1 and bold: the highest value of a row. Unknown values are not compared.</source>
        <translation>%1 and bold: the highest value of a row. Unknown values are not compared.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TConsoleForm</name>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TDecimalSpinBox</name>
    <message>
        <source>&quot;%1&quot; is not a number: type digits, with &quot;.&quot; or &quot;,&quot; before the decimals</source>
        <translation>&quot;%1&quot; is not a number: type digits, with &quot;.&quot; or &quot;,&quot; before the decimals</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>Type a whole number</translation>
    </message>
    <message>
        <source>Digits after the decimal separator: at most %1</source>
        <translation>Digits after the decimal separator: at most %1</translation>
    </message>
    <message>
        <source>The value must lie between %1 and %2</source>
        <translation>The value must lie between %1 and %2</translation>
    </message>
</context>
<context>
    <name>TDiscovererListForm</name>
    <message>
        <source>Discoverer list</source>
        <translation>Discoverer list</translation>
    </message>
    <message>
        <source>Discovered elements:</source>
        <translation>Discovered elements:</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Wikipedia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TElecDistDisplay</name>
    <message>
        <source>Electron shell %1</source>
        <translation>Electron shell %1</translation>
    </message>
    <message>
        <source>Nucleus</source>
        <translation>Nucleus</translation>
    </message>
</context>
<context>
    <name>TElemDBPage</name>
    <message>
        <source>Apply filter(s)</source>
        <translation>Apply filter(s)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Export CSV...</translation>
    </message>
</context>
<context>
    <name>TFilterPage</name>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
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
        <translation>Display unknown</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Discovery date</source>
        <translation>Discovery date</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Minimum value:</source>
        <translation>Minimum value:</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Maximum value:</translation>
    </message>
    <message>
        <source>Display elements when value is unknown</source>
        <translation>Display elements when value is unknown</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>By state of matter</source>
        <translation>By state of matter</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Not Gas</source>
        <translation>Not Gas</translation>
    </message>
    <message>
        <source>Not Liquid</source>
        <translation>Not Liquid</translation>
    </message>
    <message>
        <source>Not Solid</source>
        <translation>Not Solid</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>At temperature:</source>
        <translation>At temperature:</translation>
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
        <translation>Display when value is unknown</translation>
    </message>
    <message>
        <source>Add state</source>
        <translation>Add state</translation>
    </message>
    <message>
        <source>Save filter set...</source>
        <translation>Save filter set...</translation>
    </message>
    <message>
        <source>Open filter set...</source>
        <translation>Open filter set...</translation>
    </message>
    <message>
        <source>Add filter set...</source>
        <translation>Add filter set...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Clear filter set</source>
        <translation>Clear filter set</translation>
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
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Non applyable</source>
        <translation>Not applicable</translation>
    </message>
</context>
<context>
    <name>TLegendFamilyForm</name>
    <message>
        <source>Alkalines</source>
        <translation>Alkali metals</translation>
    </message>
    <message>
        <source>Alkalie metals</source>
        <translation>Alkaline-earth metals</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Non-metals</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogens</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Noble gases</translation>
    </message>
    <message>
        <source>Transition metals</source>
        <translation>Transition metals</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metalloids</translation>
    </message>
    <message>
        <source>Rare earth</source>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Other metals</source>
        <translation>Other metals</translation>
    </message>
</context>
<context>
    <name>TListPage</name>
    <message>
        <source>Discovery</source>
        <translation>Discovery</translation>
    </message>
    <message>
        <source>Van Der Waals radius</source>
        <translation>Van der Waals radius</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>List options</source>
        <translation>List options</translation>
    </message>
    <message>
        <source>Short by (change the second column display):</source>
        <translation>Sort by (also sets the third column):</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Atomic number</translation>
    </message>
    <message>
        <source>Alphabetically (Name)</source>
        <translation>Alphabetically (Name)</translation>
    </message>
    <message>
        <source>Alphabetically (Symbol)</source>
        <translation>Alphabetically (Symbol)</translation>
    </message>
    <message>
        <source>Discovery year</source>
        <translation>Discovery year</translation>
    </message>
    <message>
        <source>Apply filter(s)</source>
        <translation>Apply filter(s)</translation>
    </message>
    <message>
        <source>Unknown values comes:</source>
        <translation>Unknown values come:</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Invert sort order</source>
        <translation>Invert sort order</translation>
    </message>
    <message>
        <source>Scientific informations</source>
        <translation>Scientific information</translation>
    </message>
    <message>
        <source>Electronic Configuration</source>
        <translation>Electron configuration</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Aspect &amp;&amp; Use</source>
        <translation>Aspect &amp;&amp; Use</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>CAS Number:</source>
        <translation>CAS Number:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>Atomic Number:</translation>
    </message>
    <message>
        <source>Mass:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Melting point:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Boiling point:</translation>
    </message>
    <message>
        <source>Electronic affinity:</source>
        <translation>Electron affinity:</translation>
    </message>
    <message>
        <source>Electronic configuration:</source>
        <translation>Electron configuration:</translation>
    </message>
    <message>
        <source>Covalent radius:</source>
        <translation>Covalent radius:</translation>
    </message>
    <message>
        <source>Van der Waals radius:</source>
        <translation>Van der Waals radius:</translation>
    </message>
    <message>
        <source>Ionisation energy:</source>
        <translation>Ionisation energy:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Electronegativity:</translation>
    </message>
    <message>
        <source>Naturally radioactive:</source>
        <translation>Naturally radioactive:</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Half-life:</translation>
    </message>
    <message>
        <source>Unknow electronic distribution</source>
        <translation>Unknown electron distribution</translation>
    </message>
    <message>
        <source>Etymology</source>
        <translation>Etymology</translation>
    </message>
    <message>
        <source>Picture of the element</source>
        <translation>Picture of the element</translation>
    </message>
    <message>
        <source>No picture available... </source>
        <translation>No picture available... </translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Wikipedia</translation>
    </message>
    <message>
        <source>Isotopes of the element</source>
        <translation>Isotopes of the element</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Mass number</translation>
    </message>
    <message>
        <source>Isotopic mass (u)</source>
        <translation>Isotopic mass (u)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>Abundance (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Half-life</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Compare two to four selected elements (Ctrl+click or Shift+click to select them)</source>
        <translation>Compare two to four selected elements (Ctrl+click or Shift+click to select them)</translation>
    </message>
</context>
<context>
    <name>TManualForm</name>
    <message>
        <source>Quelvara user manual</source>
        <translation>Quelvara user manual</translation>
    </message>
</context>
<context>
    <name>TMassCalcForm</name>
    <message>
        <source>Masse Molaire</source>
        <translation>Molar mass</translation>
    </message>
    <message>
        <source>Type the formula of the molecule you want to have the molar mass 
that way:</source>
        <translation>Type the formula of the molecule whose molar mass you want 
like this:</translation>
    </message>
    <message>
        <source>For water:</source>
        <translation>For water:</translation>
    </message>
    <message>
        <source>2 Hydrogen + 1 Oxygen</source>
        <translation>2 hydrogen + 1 oxygen</translation>
    </message>
    <message>
        <source>For sodium chloridrate: </source>
        <translation>For sodium chloride: </translation>
    </message>
    <message>
        <source>1 Sodium + 1 Chlorine</source>
        <translation>1 sodium + 1 chlorine</translation>
    </message>
    <message>
        <source>Take care about the case!</source>
        <translation>Mind upper and lower case!</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formula:</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Result: </translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Save file as</translation>
    </message>
    <message>
        <source>Texte (*.txt);;Tout (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>&amp;Groups and hydrates</source>
        <translation>&amp;Groups and hydrates</translation>
    </message>
    <message>
        <source>Read brackets with a count, hydrate parts after a dot and a charge at the end</source>
        <translation>Read brackets with a count, hydrate parts after a dot and a charge at the end</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atoms</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Mass (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Mass %</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Amount:</translation>
    </message>
    <message>
        <source>Mass in g</source>
        <translation>Mass in g</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Amount in mol</source>
        <translation>Amount in mol</translation>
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
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Colour-blind safe</translation>
    </message>
    <message>
        <source>Colours that stay distinguishable with the common colour-vision deficiencies</source>
        <translation>Colours that stay distinguishable with the common colour-vision deficiencies</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Icon theme:</source>
        <translation>Icon theme:</translation>
    </message>
    <message>
        <source>Blocs colors</source>
        <translation>Block colours</translation>
    </message>
    <message>
        <source>Family colors</source>
        <translation>Family colours</translation>
    </message>
    <message>
        <source>Gradients color</source>
        <translation>Gradient colours</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Bloc S</source>
        <translation>s-block</translation>
    </message>
    <message>
        <source>Bloc P</source>
        <translation>p-block</translation>
    </message>
    <message>
        <source>Bloc F</source>
        <translation>f-block</translation>
    </message>
    <message>
        <source>Bloc D</source>
        <translation>d-block</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <translation>Alkali metal</translation>
    </message>
    <message>
        <source>Alkalie metal</source>
        <translation>Alkaline earth</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Metalloid</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Transition metal</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Other metal</translation>
    </message>
    <message>
        <source>Non metal</source>
        <translation>Non-metal</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogen</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Noble gas</translation>
    </message>
    <message>
        <source>Rare earth</source>
        <translation>Lanthanide</translation>
    </message>
    <message>
        <source>Min value</source>
        <translation>Min value</translation>
    </message>
    <message>
        <source>Max value</source>
        <translation>Max value</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Gradient text</source>
        <translation>Gradient text</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>Home directory:</source>
        <translation>Home directory:</translation>
    </message>
    <message>
        <source>Database directory:</source>
        <translation>Database directory:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Create backup of the database before saving</source>
        <translation>Create backup of the database before saving</translation>
    </message>
    <message>
        <source>Backup path:</source>
        <translation>Backup path:</translation>
    </message>
    <message>
        <source>Icons missing from this theme: %1. Oxygen&apos;s are shown in their place.</source>
        <translation>Icons missing from this theme: %1. Oxygen&apos;s are shown in their place.</translation>
    </message>
    <message>
        <source>Icons missing from this theme: %1. The Oxygen theme that would stand in for them is not installed.</source>
        <translation>Icons missing from this theme: %1. The Oxygen theme that would stand in for them is not installed.</translation>
    </message>
</context>
<context>
    <name>TPropertyInfo</name>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Melting point</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Boiling point</translation>
    </message>
    <message>
        <source>Electronic affinity</source>
        <translation>Electron affinity</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Covalent radius</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Van der Waals radius</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>First ionisation energy</translation>
    </message>
    <message>
        <source>Second ionisation energy</source>
        <translation>Second ionisation energy</translation>
    </message>
    <message>
        <source>Third ionisation energy</source>
        <translation>Third ionisation energy</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegativity</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>Pauling scale</translation>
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
        <translation>&amp;Kind of question:</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>&amp;Elements:</translation>
    </message>
    <message>
        <source>Show the &amp;table</source>
        <translation>Show the &amp;table</translation>
    </message>
    <message>
        <source>&amp;Next question</source>
        <translation>&amp;Next question</translation>
    </message>
    <message>
        <source>&amp;Mistakes:</source>
        <translation>&amp;Mistakes:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Best score for this kind and range: %1 of %2</source>
        <translation>Best score for this kind and these elements: %1 of %2</translation>
    </message>
    <message>
        <source>No best score yet for this kind and range.</source>
        <translation>No best score yet for this kind and these elements.</translation>
    </message>
    <message>
        <source>The file of best scores cannot be read (%1); it is replaced only if you agree when a new best score is to be kept.</source>
        <translation>The file of best scores cannot be read (%1); it is replaced only if you agree when a new best score is to be kept.</translation>
    </message>
    <message>
        <source>Question %1 of %2, score so far: %3</source>
        <translation>Question %1 of %2, score so far: %3</translation>
    </message>
    <message>
        <source>See the &amp;result</source>
        <translation>See the &amp;result</translation>
    </message>
    <message>
        <source>Your score: %1 of %2.</source>
        <translation>Your score: %1 of %2.</translation>
    </message>
    <message>
        <source>A new best score for this kind and range!</source>
        <translation>A new best score for this kind and these elements!</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>No mistakes.</translation>
    </message>
    <message>
        <source>&amp;Start the quiz</source>
        <translation>&amp;Start the quiz</translation>
    </message>
    <message>
        <source>The table&apos;s filters hide every element of this range: untick &quot;Apply filter(s)&quot; on the table tab to play.</source>
        <translation>The table&apos;s filters hide all of these elements: untick &quot;Apply filter(s)&quot; on the table tab to play.</translation>
    </message>
    <message>
        <source>The table&apos;s filters hide some elements: the quiz asks only for those shown and its score is not kept as a best.</source>
        <translation>The table&apos;s filters hide some elements: the quiz asks only for those shown and its score is not kept as a best.</translation>
    </message>
</context>
<context>
    <name>TTableForm</name>
    <message>
        <source> Mendeleev Table</source>
        <translation> Mendeleev Table</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Elements database</source>
        <translation>Elements database</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Table options</source>
        <translation>Table options</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Standard (electronic blocs)</source>
        <translation>Standard (electron blocks)</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Discovery year</source>
        <translation>Discovery year</translation>
    </message>
    <message>
        <source>Van Der Waals radius</source>
        <translation>Van der Waals radius</translation>
    </message>
    <message>
        <source>First ionization energy</source>
        <translation>First ionisation energy</translation>
    </message>
    <message>
        <source>Second ionization energy</source>
        <translation>Second ionisation energy</translation>
    </message>
    <message>
        <source>Third ionization energy</source>
        <translation>Third ionisation energy</translation>
    </message>
    <message>
        <source>Apply filter(s)</source>
        <translation>Apply filter(s)</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Element picture</source>
        <translation>Element picture</translation>
    </message>
    <message>
        <source>Image courtesy of the Wikipedia free encyclopedia.</source>
        <translation>Image courtesy of the Wikipedia free encyclopedia.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Heap Status...</source>
        <translation>Heap Status...</translation>
    </message>
    <message>
        <source>Show filter list...</source>
        <translation>Show filter list...</translation>
    </message>
    <message>
        <source>New Item17</source>
        <translation>New Item17</translation>
    </message>
    <message>
        <source>Open &amp;console</source>
        <translation>Open &amp;console</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Discoverer list</source>
        <translation>&amp;Discoverer list</translation>
    </message>
    <message>
        <source>&amp;Mass calculator</source>
        <translation>&amp;Mass calculator</translation>
    </message>
    <message>
        <source>&amp;Configure Quelvara...</source>
        <translation>&amp;Configure Quelvara...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Online manual</source>
        <translation>Online manual</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Temperatures in &amp;kelvin (K)</source>
        <translation>Temperatures in &amp;kelvin (K)</translation>
    </message>
    <message>
        <source>Temperatures in degrees &amp;Celsius (°C)</source>
        <translation>Temperatures in degrees &amp;Celsius (°C)</translation>
    </message>
    <message>
        <source>Temperatures in degrees &amp;Fahrenheit (°F)</source>
        <translation>Temperatures in degrees &amp;Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Energies as &amp;tabulated (ionisation kJ/mol, affinity eV)</source>
        <translation>Energies as &amp;tabulated (ionisation kJ/mol, affinity eV)</translation>
    </message>
    <message>
        <source>Energies in k&amp;J/mol</source>
        <translation>Energies in k&amp;J/mol</translation>
    </message>
    <message>
        <source>Energies in &amp;eV</source>
        <translation>Energies in &amp;eV</translation>
    </message>
    <message>
        <source>Show &amp;values</source>
        <translation>Show &amp;values</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>Search the table</translation>
    </message>
    <message>
        <source>Save table picture...</source>
        <translation>Save table picture...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Known in year</source>
        <translation>Known in year</translation>
    </message>
    <message>
        <source>State of matter at temperature</source>
        <translation>State of matter at temperature</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperature in kelvin</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
</context>
<context>
    <name>ustrings</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <translation>Alkali metal</translation>
    </message>
    <message>
        <source>Rare earth</source>
        <translation>Rare-earth metal (lanthanide)</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>Non-metal</translation>
    </message>
    <message>
        <source>Alkalie metal</source>
        <translation>Alkaline-earth metal</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Other metal</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogen</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Transition metal</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Noble gas</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Metalloid</translation>
    </message>
    <message>
        <source>Unable to start the web browser. Please check your system configuration.</source>
        <translation>Unable to start the web browser. Please check your system configuration.</translation>
    </message>
    <message>
        <source>Known from antiquity</source>
        <translation>Known from antiquity</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Quelvara Elements Studio</source>
        <translation>Quelvara Elements Studio</translation>
    </message>
    <message>
        <source>Maximum mass</source>
        <translation>Maximum mass</translation>
    </message>
    <message>
        <source>Minimum mass</source>
        <translation>Minimum mass</translation>
    </message>
    <message>
        <source>Mass are repesented with a gradient of the values in ugstrom (u).</source>
        <translation>Masses are represented by a gradient of the values in unified atomic mass units (u).</translation>
    </message>
    <message>
        <source>Maximum date</source>
        <translation>Maximum date</translation>
    </message>
    <message>
        <source>Minimum date</source>
        <translation>Minimum date</translation>
    </message>
    <message>
        <source>Dates are repesented with a gradient symbolising discovery years.</source>
        <translation>Dates are represented by a gradient of the discovery years.</translation>
    </message>
    <message>
        <source>Maximum melting point</source>
        <translation>Maximum melting point</translation>
    </message>
    <message>
        <source>Minimum melting point</source>
        <translation>Minimum melting point</translation>
    </message>
    <message>
        <source>Melting points are repesented with a gradient of the values in Kelvin (K).</source>
        <translation>Melting points are represented by a gradient of the values in kelvins (K).</translation>
    </message>
    <message>
        <source>Maximum boiling point</source>
        <translation>Maximum boiling point</translation>
    </message>
    <message>
        <source>Minimum boiling point</source>
        <translation>Minimum boiling point</translation>
    </message>
    <message>
        <source>Boiling points are repesented with a gradient of the values in Kelvin (K).</source>
        <translation>Boiling points are represented by a gradient of the values in kelvins (K).</translation>
    </message>
    <message>
        <source>Maximum electronic affinity</source>
        <translation>Maximum electron affinity</translation>
    </message>
    <message>
        <source>Minimum electronic affinity</source>
        <translation>Minimum electron affinity</translation>
    </message>
    <message>
        <source>Electronic affinities are repesented with a gradient of the values in Electrovolt (eV).</source>
        <translation>Electron affinities are represented by a gradient of the values in electronvolts (eV).</translation>
    </message>
    <message>
        <source>Maximum covalent radius</source>
        <translation>Maximum covalent radius</translation>
    </message>
    <message>
        <source>Minimum covalent radius</source>
        <translation>Minimum covalent radius</translation>
    </message>
    <message>
        <source>Covalent radius are repesented with a gradient of the values in picometer (pm).</source>
        <translation>Covalent radii are represented by a gradient of the values in picometres (pm).</translation>
    </message>
    <message>
        <source>Maximum Van Der Waals radius</source>
        <translation>Maximum van der Waals radius</translation>
    </message>
    <message>
        <source>Minimum Van Der Waals radius</source>
        <translation>Minimum van der Waals radius</translation>
    </message>
    <message>
        <source>Van Der Waals radius are repesented with a gradient of the values in picometer (pm).</source>
        <translation>Van der Waals radii are represented by a gradient of the values in picometres (pm).</translation>
    </message>
    <message>
        <source>Maximum first ionisation energy</source>
        <translation>Maximum first ionisation energy</translation>
    </message>
    <message>
        <source>Minimum first ionisation energy</source>
        <translation>Minimum first ionisation energy</translation>
    </message>
    <message>
        <source>First ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol).</source>
        <translation>First ionisation energies are represented by a gradient of the values in kilojoules per mole (kJ/mol).</translation>
    </message>
    <message>
        <source>Maximum second ionisation energy</source>
        <translation>Maximum second ionisation energy</translation>
    </message>
    <message>
        <source>Minimum second ionisation energy</source>
        <translation>Minimum second ionisation energy</translation>
    </message>
    <message>
        <source>Second ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol).</source>
        <translation>Second ionisation energies are represented by a gradient of the values in kilojoules per mole (kJ/mol).</translation>
    </message>
    <message>
        <source>Maximum third ionisation energy</source>
        <translation>Maximum third ionisation energy</translation>
    </message>
    <message>
        <source>Minimum third ionisation energy</source>
        <translation>Minimum third ionisation energy</translation>
    </message>
    <message>
        <source>Third ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol).</source>
        <translation>Third ionisation energies are represented by a gradient of the values in kilojoules per mole (kJ/mol).</translation>
    </message>
    <message>
        <source>Maximum electronegativity</source>
        <translation>Maximum electronegativity</translation>
    </message>
    <message>
        <source>Minimum electronegativity</source>
        <translation>Minimum electronegativity</translation>
    </message>
    <message>
        <source>Electronegativities are repesented with a gradient of the values.</source>
        <translation>Electronegativities (Pauling scale) are represented by a gradient of the values.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Not possible to ionise any further</source>
        <translation>Not possible to ionise any further</translation>
    </message>
    <message>
        <source>, block </source>
        <translation>, block </translation>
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
        <translation> (first)</translation>
    </message>
    <message>
        <source> (second)</source>
        <translation> (second)</translation>
    </message>
    <message>
        <source> (third)</source>
        <translation> (third)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>on the Pauling scale</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No particular radioactivity</source>
        <translation>No particular radioactivity</translation>
    </message>
    <message>
        <source>years</source>
        <translation>years</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>This element was known by ancient cultures from antiquity.</source>
        <translation>This element has been known since antiquity.</translation>
    </message>
    <message>
        <source>This element was discovered in the year %1 by %2.</source>
        <translation>This element was discovered in the year %1 by %2.</translation>
    </message>
    <message>
        <source>This element was discovered in the year %1  but the name of the discoverer is unknown. In most of the case this is meaning that the element was discovered by sovietic scientists.</source>
        <translation>This element was discovered in the year %1, but the name of its discoverer is unknown. In most cases this means that it was discovered by Soviet scientists.</translation>
    </message>
    <message>
        <source>Unknow electronic configuration and distribution</source>
        <translation>Unknown electron configuration and distribution</translation>
    </message>
    <message>
        <source>Elements whose value lies inside a filter&apos;s range are hidden.</source>
        <translation>Elements whose value lies inside a filter&apos;s range are hidden.</translation>
    </message>
    <message>
        <source>Filter sets (*.qflt);;All files (*)</source>
        <translation>Filter sets (*.qflt);;All files (*)</translation>
    </message>
    <message>
        <source>Save filter set</source>
        <translation>Save filter set</translation>
    </message>
    <message>
        <source>Open filter set</source>
        <translation>Open filter set</translation>
    </message>
    <message>
        <source>Add filter set</source>
        <translation>Add filter set</translation>
    </message>
    <message>
        <source>Error at index </source>
        <translation>Error at index </translation>
    </message>
    <message>
        <source>Error at index %1: %2 is not a number (&quot;%3&quot;). Loading stopped here.</source>
        <translation>Error at index %1: %2 is not a number (&quot;%3&quot;). Loading stopped here.</translation>
    </message>
    <message>
        <source>Error at index %1: %2 more entries up to index %3 are missing or invalid and were skipped.</source>
        <translation>Error at index %1: %2 more entries up to index %3 are missing or invalid and were skipped.</translation>
    </message>
    <message>
        <source>Unable to read the filter set %1: %2</source>
        <translation>Unable to read the filter set %1: %2</translation>
    </message>
    <message>
        <source>Unable to save the filter set %1: %2</source>
        <translation>Unable to save the filter set %1: %2</translation>
    </message>
    <message>
        <source>&quot;Not Liquid&quot; cannot be selected with filters: an element is hidden when its value lies inside a filter&apos;s range, and the filters for solids and for gases together would hide every element. No filter was added.</source>
        <translation>&quot;Not Liquid&quot; cannot be selected with filters: an element is hidden when its value lies inside a filter&apos;s range, and the filters for solids and for gases together would hide every element. No filter was added.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ugstrom (u)</source>
        <translation>unified atomic mass unit (u)</translation>
    </message>
    <message>
        <source>Kelvin (K)</source>
        <translation>kelvin (K)</translation>
    </message>
    <message>
        <source>electrovolt (eV)</source>
        <translation>electronvolt (eV)</translation>
    </message>
    <message>
        <source>picometer (pm)</source>
        <translation>picometre (pm)</translation>
    </message>
    <message>
        <source>kilojoule on mole (kJ.mol-1)</source>
        <translation>kilojoule per mole (kJ/mol)</translation>
    </message>
    <message>
        <source>%1
%2: %3
%4: %5</source>
        <translation>%1
%2: %3
%4: %5</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 against %2</translation>
    </message>
    <message>
        <source>Unable to save the picture %1: %2</source>
        <translation>Unable to save the picture %1: %2</translation>
    </message>
    <message>
        <source>the name must end in .png or .svg</source>
        <translation>the name must end in .png or .svg</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>the chart could not be drawn</translation>
    </message>
    <message>
        <source>https://en.wikipedia.org/wiki/</source>
        <translation>https://en.wikipedia.org/wiki/</translation>
    </message>
    <message>
        <source>%1 (%2) in %3</source>
        <translation>%1 (%2) in %3</translation>
    </message>
    <message>
        <source>Unable to create the folder %1: %2</source>
        <translation>Unable to create the folder %1: %2</translation>
    </message>
    <message>
        <source>Unable to read the file %1: %2</source>
        <translation>Unable to read the file %1: %2</translation>
    </message>
    <message>
        <source>Unable to write the file %1: %2</source>
        <translation>Unable to write the file %1: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite %1?</source>
        <translation>Are you sure you want to overwrite %1?</translation>
    </message>
    <message>
        <source>Unable to save the report to %1: %2</source>
        <translation>Unable to save the report to %1: %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Heap Status</source>
        <translation>Heap Status</translation>
    </message>
    <message>
        <source>Resident memory: %1</source>
        <translation>Resident memory: %1</translation>
    </message>
    <message>
        <source>Peak resident memory: %1</source>
        <translation>Peak resident memory: %1</translation>
    </message>
    <message>
        <source>Windows open: %1</source>
        <translation>Windows open: %1</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>Save console log</source>
        <translation>Save console log</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Unable to save the console log to %1: %2</source>
        <translation>Unable to save the console log to %1: %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Discovery year</source>
        <translation>Discovery year</translation>
    </message>
    <message>
        <source>Discoverers</source>
        <translation>Discoverers</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Melting point</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Boiling point</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Electron affinity</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Electron configuration</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Covalent radius</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Van der Waals radius</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>First ionisation energy</translation>
    </message>
    <message>
        <source>Second ionisation energy</source>
        <translation>Second ionisation energy</translation>
    </message>
    <message>
        <source>Third ionisation energy</source>
        <translation>Third ionisation energy</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegativity</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Half-life</translation>
    </message>
    <message>
        <source>Export elements as CSV</source>
        <translation>Export elements as CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Unable to write %1: %2</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>it is a pipe or a socket, not a file; nothing was written</source>
        <translation>it is a pipe or a socket, not a file; nothing was written</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back and is kept in %2</source>
        <translation>%1; the old content could not be put back and is kept in %2</translation>
    </message>
    <message>
        <source>A formula holds at most %1 characters: what did not fit was left out.</source>
        <translation>A formula holds at most %1 characters: what did not fit was left out.</translation>
    </message>
    <message>
        <source>formula has errors: partial mass</source>
        <translation>formula has errors: partial mass</translation>
    </message>
    <message>
        <source>The range is not valid at character %1; the chart keeps the last valid range.</source>
        <translation>The range is not valid at character %1; the chart keeps the last valid range.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Traces at most</source>
        <translation>Traces at most</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, too large for a filter set. Nothing was loaded.</source>
        <translation>The file %1 is larger than %2 MB, too large for a filter set. Nothing was loaded.</translation>
    </message>
    <message>
        <source>The filter set counts %1 filters, more than the %2 a filter set can hold. Nothing was loaded.</source>
        <translation>The filter set counts %1 filters, more than the %2 a filter set can hold. Nothing was loaded.</translation>
    </message>
    <message>
        <source>%1 is not a text file in UTF-8</source>
        <translation>%1 is not a text file in UTF-8</translation>
    </message>
    <message>
        <source>%1 holds no filter set. The current filters are kept.</source>
        <translation>%1 holds no filter set. The current filters are kept.</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace its filter set?</source>
        <translation>The file %1 exists. Replace its filter set?</translation>
    </message>
    <message>
        <source>Its other sections and keys are kept, but it will be rewritten as UTF-8 with LF line ends.</source>
        <translation>Its other sections and keys are kept, but it will be rewritten as UTF-8 with LF line ends.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No group (row below the table)</source>
        <translation>No group (row below the table)</translation>
    </message>
    <message>
        <source>%1 formula units</source>
        <translation>%1 formula units</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Atomic number</translation>
    </message>
    <message>
        <source>Highest value of the compared elements</source>
        <translation>Highest value of the compared elements</translation>
    </message>
    <message>
        <source>Symbol to name</source>
        <translation>Symbol to name</translation>
    </message>
    <message>
        <source>Name to symbol</source>
        <translation>Name to symbol</translation>
    </message>
    <message>
        <source>Click the element in the table</source>
        <translation>Click the element in the table</translation>
    </message>
    <message>
        <source>Which has the higher value?</source>
        <translation>Which has the higher value?</translation>
    </message>
    <message>
        <source>Elements 1 to 20 (H to Ca)</source>
        <translation>Elements 1 to 20 (H to Ca)</translation>
    </message>
    <message>
        <source>Elements 1 to 56 (H to Ba)</source>
        <translation>Elements 1 to 56 (H to Ba)</translation>
    </message>
    <message>
        <source>All 112 elements (H to Cn)</source>
        <translation>All 112 elements (H to Cn)</translation>
    </message>
    <message>
        <source>Which element has the symbol %1?</source>
        <translation>Which element has the symbol %1?</translation>
    </message>
    <message>
        <source>What is the symbol of %1?</source>
        <translation>What is the symbol of %1?</translation>
    </message>
    <message>
        <source>Click %1 in the periodic table.</source>
        <translation>Click %1 in the periodic table.</translation>
    </message>
    <message>
        <source>Which has the higher %1: %2 or %3?</source>
        <translation>Which has the higher %1: %2 or %3?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1.</source>
        <translation>Wrong. The right answer is %1.</translation>
    </message>
    <message>
        <source>%1 Your answer: %2. Right answer: %3.</source>
        <translation>%1 Your answer: %2. Right answer: %3.</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message>
        <source>line %1 is not a section, a key or a comment</source>
        <translation>line %1 is not a section, a key or a comment</translation>
    </message>
    <message>
        <source>the score &quot;%1&quot; of %2 in [%3] is not a whole number from 0 to %4</source>
        <translation>the score &quot;%1&quot; of %2 in [%3] is not a whole number from 0 to %4</translation>
    </message>
    <message>
        <source>Unable to save the best scores to %1: %2</source>
        <translation>Unable to save the best scores to %1: %2</translation>
    </message>
    <message>
        <source>degree Celsius (°C)</source>
        <translation>degree Celsius (°C)</translation>
    </message>
    <message>
        <source>degree Fahrenheit (°F)</source>
        <translation>degree Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Melting points are represented with a gradient of the values in %1.</source>
        <translation>Melting points are represented with a gradient of the values in %1.</translation>
    </message>
    <message>
        <source>Boiling points are represented with a gradient of the values in %1.</source>
        <translation>Boiling points are represented with a gradient of the values in %1.</translation>
    </message>
    <message>
        <source>Electron affinities are represented with a gradient of the values in %1.</source>
        <translation>Electron affinities are represented with a gradient of the values in %1.</translation>
    </message>
    <message>
        <source>First ionisation energies are represented with a gradient of the values in %1.</source>
        <translation>First ionisation energies are represented with a gradient of the values in %1.</translation>
    </message>
    <message>
        <source>Second ionisation energies are represented with a gradient of the values in %1.</source>
        <translation>Second ionisation energies are represented with a gradient of the values in %1.</translation>
    </message>
    <message>
        <source>Third ionisation energies are represented with a gradient of the values in %1.</source>
        <translation>Third ionisation energies are represented with a gradient of the values in %1.</translation>
    </message>
    <message>
        <source>The best scores in %1 cannot be read: %2.

Replace the file with the best scores since the program started? What it holds now will be lost.</source>
        <translation>The best scores in %1 cannot be read: %2.

Replace the file with the best scores since the program started? What it holds now will be lost.</translation>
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
        <translation>Name, symbol or atomic number</translation>
    </message>
    <message>
        <source>No element matches this text</source>
        <translation>No element matches this text</translation>
    </message>
    <message>
        <source>the table could not be drawn</source>
        <translation>the table could not be drawn</translation>
    </message>
    <message>
        <source>Unable to save the PDF file %1: %2</source>
        <translation>Unable to save the PDF file %1: %2</translation>
    </message>
    <message>
        <source>Unable to print the table: the printer could not be started.</source>
        <translation>Unable to print the table: the printer could not be started.</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Temperature: %1</source>
        <translation>Temperature: %1</translation>
    </message>
    <message>
        <source>States from the melting and boiling points.</source>
        <translation>States from the melting and boiling points.</translation>
    </message>
    <message>
        <source>State at %1:
%2</source>
        <translation>State at %1:
%2</translation>
    </message>
    <message>
        <source>Known by then: colour of its block</source>
        <translation>Known by then: colour of its block</translation>
    </message>
    <message>
        <source>Discovered later</source>
        <translation>Discovered later</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>%1 elements known in %2</translation>
    </message>
    <message>
        <source>Discovered in %1</source>
        <translation>Discovered in %1</translation>
    </message>
</context>
</TS>
