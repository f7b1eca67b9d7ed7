#include "export/PdfDate.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"

#include <QDateTime>
#include <QRegularExpression>

#include <ctime>

namespace tolvane {
namespace {

constexpr qint64 kLastSecond = 253402300799; // 9999-12-31 23:59:59 UTC

} // namespace

QByteArray WithSourceDate(const QByteArray& pdf) {
    if (!qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH"))
        return pdf;
    const QByteArray given = qgetenv("SOURCE_DATE_EPOCH");
    bool whole = !given.isEmpty() && given.size() <= 12;
    for (const char c : given)
        whole = whole && c >= '0' && c <= '9';
    const qint64 seconds = whole ? given.toLongLong() : -1;
    if (seconds < 0 || seconds > kLastSecond)
        throw AppError(Text("SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not "
                            "\"%1\"",
                            ShownValue(given.toStdString(), 20)));
    // "D:YYYYMMDDHHmmSS" and the zone: "Z", or "+HH'mm'" written as "+00'00'".
    static const QRegularExpression date(
        QStringLiteral("/CreationDate \\(D:(\\d{14})(Z|[+-]\\d\\d'\\d\\d'?)\\)"));
    const QRegularExpressionMatch match = date.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        return pdf;
    const QByteArray digits = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                                  .toString(QStringLiteral("yyyyMMddHHmmss"))
                                  .toLatin1();
    const QByteArray zone = match.captured(2) == QLatin1String("Z")
                                ? QByteArray("Z")
                                : QByteArray("+00'00'").left(match.capturedLength(2));
    QByteArray out = pdf;
    out.replace(match.capturedStart(1), 14, digits);
    out.replace(match.capturedStart(2), match.capturedLength(2), zone);
    return out;
}

void UseUtcForSourceDate() {
    if (!qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH"))
        return;
    qputenv("TZ", "UTC0");
    tzset();
}

} // namespace tolvane
