#pragma once

#include <QByteArray>

namespace tolvane {

// `pdf` as Qt wrote it, its creation date the time SOURCE_DATE_EPOCH gives (seconds since 1970,
// UTC) when that is set, so that the same inputs give the same bytes (reproducible-builds.org);
// as it is otherwise. The date keeps its length, so that the offsets of the PDF's objects hold.
// Throws AppError when SOURCE_DATE_EPOCH is not a whole number of seconds from 1970 to 9999.
QByteArray WithSourceDate(const QByteArray& pdf);

// Where SOURCE_DATE_EPOCH is set, puts the process in UTC (TZ=UTC0), as reproducible builds do:
// Qt writes a date's zone as "Z" in UTC and as "+HH'mm'" elsewhere, and the date keeps its
// length, so without it the bytes would differ from one time zone to another. Called at the
// start of a program, before any thread.
void UseUtcForSourceDate();

} // namespace tolvane
