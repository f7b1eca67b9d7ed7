#include "cli/ChartHelp.h"

#include "cli/ChartOptionSet.h"

#include <QStringList>

#include <vector>

namespace tolvane {
namespace {

constexpr qsizetype kWidth = 80;
constexpr qsizetype kDescriptionColumn = 25;

// An option's names and value as the help's left column writes them: "-h, --help",
// "--length <L>".
QString NamesOf(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString shown = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        shown += QStringLiteral(" <%1>").arg(option.valueName());
    return shown;
}

// How many columns a character takes on a terminal: two for the wide ones of Japanese.
int ColumnsOf(QChar c) {
    return c.unicode() >= 0x1100 && !(c.unicode() >= 0x2000 && c.unicode() < 0x2E80) ? 2 : 1;
}

// A piece of text a line may break before: a word, or one wide character with the closing
// marks after it (a line never begins with "。" or "）").
struct Piece {
    QString text;
    qsizetype columns = 0;
    bool spaced = false; // a space stood before it
};

std::vector<Piece> PiecesOf(const QString& text) {
    static const QString closing = QStringLiteral("。、）」』・：");
    std::vector<Piece> pieces;
    bool spaced = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            spaced = true;
            continue;
        }
        const bool wide = ColumnsOf(c) == 2;
        const bool joins =
            !pieces.empty() && !spaced &&
            (closing.contains(c) || (!wide && ColumnsOf(pieces.back().text.back()) == 1));
        if (!joins)
            pieces.push_back({{}, 0, spaced});
        pieces.back().text += c;
        pieces.back().columns += ColumnsOf(c);
        spaced = false;
    }
    return pieces;
}

// `text` in lines of at most kWidth columns, each after `indent` spaces but the first, whose
// indent is the caller's.
QString Wrapped(const QString& text, qsizetype indent) {
    QString wrapped;
    qsizetype column = indent;
    for (const Piece& piece : PiecesOf(text)) {
        const qsizetype space = column > indent && piece.spaced ? 1 : 0;
        if (column > indent && column + space + piece.columns > kWidth) {
            wrapped += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (space > 0) {
            wrapped += QLatin1Char(' ');
            ++column;
        }
        wrapped += piece.text;
        column += piece.columns;
    }
    return wrapped;
}

} // namespace

QList<OptionGroup> OptionGroups(const Options& o) {
    return {
        {Command::tr("The chart of a length:"),
         {o.length, o.all, o.coefficient, o.profile, o.output, o.format, o.table, o.lengthMm,
          o.flute, o.language, o.noteNames}},
        {Command::tr("A measured bore, the bench sheet and the template:"),
         {o.measured, o.sheet, o.step, o.fullSizeTemplate, o.paper, o.marks, o.makeProfile,
          o.replace}},
        {Command::tr("The family of lengths on one chart:"), {o.family, o.lengths, o.dpi}},
        {Command::tr("What the flute plays:"),
         {o.tuning, o.sensitivity, o.impedance, o.tuneLength, o.holes, o.fingerings, o.temperature,
          o.humidity, o.a4, o.utaguchi, o.outerMm, o.mouthMm}},
        {Command::tr("Played notes and recordings:"), {o.played, o.check, o.hear}},
        {Command::tr("The holes to drill and the bands to ream:"),
         {o.designHoles, o.design, o.holeMm, o.drillStep, o.lockHoles, o.kanWeight, o.reamPlan,
          o.reamBand, o.maxReam, o.allowFill}},
        {Command::tr("This help:"), {o.help, o.version}},
    };
}

QString ChartUsage() {
    const Options o;
    QString help = Command::tr("Usage: tolvane-chart [options] [FILE...]") + QLatin1Char('\n') +
                   Wrapped(o.parser.applicationDescription(), 0) + QLatin1Char('\n');
    for (const OptionGroup& group : OptionGroups(o)) {
        help += QLatin1Char('\n') + group.title + QLatin1Char('\n');
        for (const QCommandLineOption& option : group.options) {
            QString line = QStringLiteral("  ") + NamesOf(option);
            line += line.size() + 2 <= kDescriptionColumn
                        ? QString(kDescriptionColumn - line.size(), QLatin1Char(' '))
                        : QLatin1Char('\n') + QString(kDescriptionColumn, QLatin1Char(' '));
            help += line + Wrapped(option.description(), kDescriptionColumn) + QLatin1Char('\n');
        }
    }
    return help;
}

} // namespace tolvane
