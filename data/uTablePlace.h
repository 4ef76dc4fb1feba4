#pragma once
// Where an element stands in the periodic table: its group (column 1 to 18) and its period
// (row 1 to 7). Lanthanum and actinium stand in group 3; cerium to lutetium and thorium to
// lawrencium sit in the two rows below the table (of periods 6 and 7) and have no group.

// The group 1..18 of the element with this atomic number; 0 for the 28 elements of the rows
// below the table and for a number outside 1..112.
int ElementGroup(int number);
// The period 1..7; 0 for a number outside 1..112.
int ElementPeriod(int number);
