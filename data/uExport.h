#pragma once
// Export of the built-in element table: one INI file per element, named after its symbol
// with the extension ".dat", in a folder of the caller's choice (the main window passes the
// installation prefix followed by "datas/").
#include <QString>

// Writes the files of the 112 elements into `folder`, creating it and any missing folder
// above it first. An existing file is read and updated: the exported keys are replaced in
// place and every other key and section is kept. Each file is written once, atomically.
// Returns an empty text when every file was written, otherwise a message naming the folder
// or file that failed and why; the export stops there and the files written before stay.
QString ExportElementData(const QString &folder);

// The path of one element's file in `folder` ("H" -> folder + "H.dat").
QString ExportFileName(const QString &folder, const QString &symbol);
