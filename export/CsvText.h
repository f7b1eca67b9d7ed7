#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolvane {

// A text from a user's file (a mark's label, a fingering's name) as one CSV cell, shown as text
// by a spreadsheet and never run: a cell beginning with "=", "+", "-", "@", a tab or a carriage
// return gets a leading apostrophe, as spreadsheets themselves mark text, unless it is a plain
// number ("-5", "+2.5"), which stays one; a cell holding a comma, a quote or a line end is quoted,
// its quotes doubled.
QString CsvText(const QString& text);

// A figure as one CSV cell: `decimals` places, "." whatever the locale, no "-0.0" (Rounded); an
// empty cell where there is none.
QByteArray CsvFigure(std::optional<double> value, int decimals);

} // namespace tolvane
