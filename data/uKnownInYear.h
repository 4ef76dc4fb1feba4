#pragma once
// Which elements were known in a given year: those known from antiquity and those
// discovered in or before it (the "Known in year" layout and its legend).
#include "data/uElemListClass.h"

// The years the layout's slider offers.
constexpr int KnownYearFirst = 1660;
constexpr int KnownYearLast = 2000;

// True for an element known from antiquity or discovered in `year` or before.
bool KnownInYear(const TElement &element, int year);
// How many of the elements 1..112 of `elements` were known in `year`.
int KnownElementCount(const TElemArray &elements, int year);
