/*
 * Runs the simulator's probe as a child process, as a JSON description directs, and turns what it
 * records into HTML tables and screenshots for the documents. A request starts at a table, graph
 * or screenshot name. For data, series() builds a command list, has runProbe() feed it to the
 * probe, and merges the probe's answers with the data file it wrote into one Series. Results are
 * cached by name, so runs shared between tables are simulated once. expand() ties this to the page
 * text by replacing marker comments with finished tables. Failures are thrown as Error, not
 * returned.
 */
#include "samples.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

#include "figures.h"
#include "source.h"

namespace gendocs {

namespace {

// kDump spells out the same boxes that parseDump() counts through, so a change to one needs the
// same change to the other.
constexpr int kBoxes = 5;  // the counter boxes txt0..txt4
const QString kDump = QStringLiteral("dump txt0 txt1 txt2 txt3 txt4");

// Fetches an entry that must exist. A missing key and a value that is not an object are reported
// alike, with the kind of entry named in the message.
QJsonObject member(const QJsonObject& parent, const QString& key, const QString& what) {
    const QJsonValue v = parent.value(key);
    if (!v.isObject()) throw Error(QStringLiteral("samples: no %1 \"%2\"").arg(what, key));
    return v.toObject();
}

// The boxes at the start, caption to number: "Molècules HI: 40" gives
// "Molècules HI" and 40. An empty box gives nothing.
QHash<QString, int> parseDump(const QString& line) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
    // Only the first 80 characters of a bad answer are quoted, which keeps the message readable.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw Error(QStringLiteral("samples: the probe answered \"%1\"").arg(line.left(80)));
    QHash<QString, int> boxes;
    static const QRegularExpression number(QStringLiteral(R"(^\s*(-?\d+)\s*$)"));
    for (int i = 0; i < kBoxes; ++i) {
        const QJsonObject box = doc.object().value(QStringLiteral("txt%1").arg(i)).toObject();
        const QString text = box.value(QStringLiteral("Text")).toString();
        // The last colon separates the number, so a caption may contain colons of its own.
        const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
        if (!box.value(QStringLiteral("Visible")).toBool() || colon < 0) continue;
        const QRegularExpressionMatch m = number.match(text.mid(colon + 1));
        // The caption is the key that series() looks up by exact match, hence the trimming and the
        // collapsing of repeated spaces. Text after the colon that is not a whole number leaves
        // the box out.
        if (m.hasMatch()) boxes.insert(text.left(colon).simplified(), m.captured(1).toInt());
    }
    return boxes;
}

// The data file: a byte-order mark, a header of quoted names, then
// "tick,milliseconds,amounts..." from the run start (tick 0).
void parseCsv(QString text, Series& s) {
    // A byte-order mark left in place would become part of the first column name, and the check
    // for "pas" below would fail.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty()) throw Error(QStringLiteral("samples: an empty data file"));
    QStringList header = lines.first().split(QLatin1Char(','));
    for (QString& name : header) name.remove(QLatin1Char('"'));
    // Three columns are the minimum: the two fixed ones and at least one species.
    if (header.size() < 3 || header[0] != QLatin1String("pas") ||
        header[1] != QLatin1String("temps_ms"))
        throw Error(QStringLiteral("samples: an unknown data file: ") + lines.first());
    // Species are numbered without the two leading columns, so species 0 is cell 2 of a row. The
    // rows of amounts below use the same numbering.
    s.species = header.mid(2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char(','));
        // The length check comes first, so the cells read below exist. Each conversion runs only
        // while the earlier ones succeeded, and a single bad cell rejects the whole file. The
        // steps, seconds and amounts lists grow together, so one index means the same tick in all
        // three.
        bool ok = cells.size() == header.size();
        if (ok) s.steps.append(cells[0].toLong(&ok));
        if (ok) s.seconds.append(cells[1].toLong(&ok) / 1000.0);
        QList<int> row;
        for (qsizetype c = 2; ok && c < cells.size(); ++c) row.append(cells[c].toInt(&ok));
        if (!ok) throw Error(QStringLiteral("samples: a bad row in the data file: ") + lines[i]);
        s.amounts.append(row);
    }
}

// Whole seconds are written without decimals and others with two: 12 gives "12" and 0.55 gives
// "0,55".
QString seconds(double s) {
    return decimal(s, std::fmod(s, 1.0) == 0 ? 0 : 2);
}

// A negative amount marks a box that showed no number, which is printed as a dash.
QString amount(int n) {
    return n < 0 ? QStringLiteral("–") : QString::number(n);
}

}  // namespace

// Throws for an unknown name instead of returning -1, so callers can index a row with the result
// directly.
int Series::column(const QString& name) const {
    const qsizetype c = species.indexOf(name);
    if (c < 0)
        throw Error(QStringLiteral("samples: no species \"%1\" among %2")
                        .arg(name, species.join(QStringLiteral(", "))));
    return int(c);
}

// Gives the first amount that is a real number, passing over the -1 that marks a box with no
// number. A column reading -1, 0, 3 starts at 0, and so does one with no number at all.
int Series::start(int column) const {
    for (const QList<int>& row : amounts)
        if (row[column] >= 0) return row[column];
    return 0;
}

// Returns a reference to the pointer itself, so a caller can set it as well as read it. It is null
// until someone does, and nothing here deletes the object.
Samples*& currentSamples() {
    static Samples* samples = nullptr;
    return samples;
}

// QString::number writes a point whatever the locale, so replacing it is enough for the Catalan
// comma: 2.5 with one digit gives "2,5".
QString decimal(double value, int digits) {
    QString text = QString::number(value, 'f', digits);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Turns superscript characters into ordinary ones inside sup tags and escapes the rest. The two
// strings must match position by position, because an index found in one is used in the other.
QString speciesHtml(const QString& name) {
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻");
    static const QString plain = QStringLiteral("0123456789+−");
    QString html;
    bool raised = false;
    for (const QChar c : name) {
        const qsizetype at = superscripts.indexOf(c);
        // A tag is written only where raised text begins or ends, so neighbouring superscripts
        // share one pair: "SO₄²⁻" becomes "SO₄<sup>2−</sup>".
        if ((at >= 0) != raised)
            html += raised ? QStringLiteral("</sup>") : QStringLiteral("<sup>");
        raised = at >= 0;
        html += raised ? QString(plain[at]) : QString(c).toHtmlEscaped();
    }
    // A name that ends in a superscript leaves the tag open after the loop, so it is closed here.
    return raised ? html + QStringLiteral("</sup>") : html;
}

Samples::Samples(const QString& probe, const QString& path) : probe_(probe) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(path + ": " + file.errorString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw Error(path + ": " + error.errorString());
    // A section absent from the file becomes an empty object, so the constructor accepts it and
    // the error comes when a name is looked up in it. No run is started until a result is asked
    // for.
    const QJsonObject all = doc.object();
    runs_ = all.value(QStringLiteral("execucions")).toObject();
    tables_ = all.value(QStringLiteral("taules")).toObject();
    thresholds_ = all.value(QStringLiteral("llindars")).toObject();
    shots_ = all.value(QStringLiteral("captures")).toObject();
    workDir_ = QDir::tempPath();
}

// Runs the probe with the run's seed and particle count (400, what an
// ordinary machine calibrates to, unless the run says otherwise): its
// commands, then the extra ones; returns the lines it answered.
QStringList Samples::runProbe(const QJsonObject& run, const QStringList& extra) {
    const int particles = run.value(QStringLiteral("particules")).toInt(400);
    const QString countFile = QStringLiteral("%1/brenova-mostres-%2-%3.txt")
                                  .arg(workDir_)
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(particles);
    {
        // The block ends before the probe starts, and commit() has by then put the complete file
        // under its final name.
        QSaveFile count(countFile);
        if (!count.open(QIODevice::WriteOnly) ||
            // As the launcher writes it: the calibration's threshold, then the count.
            count.write(QStringLiteral(" .07\r\n %1\r\n").arg(particles).toLatin1()) < 0 ||
            !count.commit())
            throw Error(countFile + ": " + count.errorString());
    }
    QStringList commands;
    for (const QJsonValue& c : run.value(QStringLiteral("ordres")).toArray())
        commands << c.toString();
    // The extra commands follow the run's own, so they see the state those have set up, and "quit"
    // comes last to end the probe.
    commands << extra << QStringLiteral("quit");
    QProcess process;
    // The documents are Catalan whatever the desktop's language.
    process.start(probe_, {QStringLiteral("--lang"), QStringLiteral("ca"),
                           QStringLiteral("--count-file"), countFile, QStringLiteral("--seed"),
                           QString::number(run.value(QStringLiteral("llavor")).toInt(1))});
    if (!process.waitForStarted()) throw Error(probe_ + ": " + process.errorString());
    process.write((commands.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // Closing the channel marks the end of the input, after all the commands have been queued.
    process.closeWriteChannel();
    // The limit is five minutes for the whole run, as the argument is in milliseconds.
    const bool finished = process.waitForFinished(300000);
    // The file is removed before the checks below, so an error thrown by them does not leave it
    // behind.
    QFile::remove(countFile);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(probe_ + QStringLiteral(" failed: ") +
                    QString::fromUtf8(process.readAllStandardError()).left(300));
    // A command the probe refused means the description no longer fits the
    // program: a step a student could not take (a menu item or button that is
    // missing or disabled at that moment, a key that does nothing) too.
    const QString complaints = QString::fromUtf8(process.readAllStandardError());
    // The probe can refuse a command and still exit with 0, so its error output is searched too.
    // The multiline option makes ^ and $ work on each line, and other messages do not stop the
    // run.
    static const QRegularExpression refused(
        QStringLiteral(R"(^(unknown (chart )?command|no (menu item|button|key|text of) |)"
                       R"((menu item|button) .* is disabled$|key .* does nothing|cannot write |)"
                       R"(the (main|chart) window is not open|error:).*$)"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = refused.match(complaints);
    if (m.hasMatch()) throw Error(QStringLiteral("samples: the probe refused: ") + m.captured());
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Returns a reference into cache_, so it is good only while that entry stays in place. The probe
// runs on the first request for a name; later ones cost a lookup.
const Series& Samples::series(const QString& name) {
    const auto cached = cache_.find(name);
    if (cached != cache_.end()) return *cached;
    const QJsonObject run = member(runs_, name, QStringLiteral("run"));
    // The run length is in seconds, 120 if not given, and is rounded to the whole milliseconds
    // that "advance" takes: 0.5 becomes 500.
    const long ms = std::lround(run.value(QStringLiteral("segons")).toDouble(120) * 1000);
    const QString file = QStringLiteral("%1/brenova-dades-%2-%3.csv")
                             .arg(workDir_)
                             .arg(QCoreApplication::applicationPid())
                             .arg(name);
    // The order matters: the boxes are dumped before time advances, so they show the starting
    // amounts, and the data file is written last, so it covers the whole run.
    const QStringList lines =
        runProbe(run, {kDump, QStringLiteral("dump series"), QStringLiteral("advance %1").arg(ms),
                       QStringLiteral("csv ") + file});
    QFile csv(file);
    if (!csv.open(QIODevice::ReadOnly)) throw Error(file + ": " + csv.errorString());
    Series s;
    parseCsv(QString::fromUtf8(csv.readAll()), s);
    csv.close();
    QFile::remove(file);
    // The data file heads a column with the name a student reads ("Molècules
    // NH₃"); the series dump gives, in the same order, the counter box's own
    // ("Molècules NH3"), which finds the box.
    QHash<QString, int> boxes;
    QStringList captions;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char('{'))) continue;
        const QJsonObject series = QJsonDocument::fromJson(line.toUtf8())
                                       .object()
                                       .value(QStringLiteral("series"))
                                       .toObject();
        // Both dumps answer with a JSON line. One that has no "series" object is taken as the
        // boxes.
        if (series.isEmpty()) {
            boxes = parseDump(line);
            continue;
        }
        for (const QJsonValue& c : series.value(QStringLiteral("columns")).toArray())
            captions << c.toString();
        // The first two captions are dropped, like the two leading columns of the data file, which
        // leaves one for each species.
        captions = captions.mid(2);
    }
    // Captions and species are paired by position alone, so different counts would give amounts to
    // the wrong species.
    if (captions.size() != s.species.size())
        throw Error(QStringLiteral("samples: run %1 names %2 species, its data file %3")
                        .arg(name)
                        .arg(captions.size())
                        .arg(s.species.size()));
    // A caption with no matching box gets -1, the mark that start() skips and amount() prints as a
    // dash.
    QList<int> first;
    for (const QString& caption : captions) first.append(boxes.value(caption, -1));
    // The start as the boxes show it: a box not yet written has no number.
    if (s.amounts.isEmpty() || s.seconds.first() != 0)
        throw Error(QStringLiteral("samples: run %1 has no starting row").arg(name));
    s.amounts.first() = first;
    // The small tolerance keeps floating-point rounding from rejecting a run that ended exactly on
    // time.
    if (s.seconds.last() < ms / 1000.0 - 1e-9)
        throw Error(QStringLiteral("samples: run %1 was recorded only up to %2 s")
                        .arg(name)
                        .arg(s.seconds.last()));
    return *cache_.insert(name, s);
}

// Columns listed in the run's description are returned in that order, and a misspelt name throws.
QList<int> Samples::graphColumns(const QString& name) {
    const Series& s = series(name);
    QList<int> columns;
    const QJsonArray chosen =
        member(runs_, name, QStringLiteral("run")).value(QStringLiteral("grafica")).toArray();
    for (const QJsonValue& c : chosen) columns << s.column(c.toString());
    if (!chosen.isEmpty()) return columns;
    // Otherwise every species whose amount changes during the run.
    for (int c = 0; c < s.species.size(); ++c) {
        // Entries of -1 are ignored, so a box that merely gets its first number does not count as
        // a change.
        bool changes = false;
        for (const QList<int>& row : s.amounts)
            changes = changes || (row[c] >= 0 && row[c] != s.start(c));
        if (changes) columns << c;
    }
    return columns;
}

QImage Samples::screenshot(const QString& name) {
    const auto cached = shotCache_.find(name);
    if (cached != shotCache_.end()) return *cached;
    const QJsonObject shot = member(shots_, name, QStringLiteral("screenshot"));
    const QJsonArray size = shot.value(QStringLiteral("mida")).toArray();
    // A size that is not exactly two numbers falls back to 1280 by 800.
    const int w = size.size() == 2 ? size[0].toInt() : 1280;
    const int h = size.size() == 2 ? size[1].toInt() : 800;
    const QString file = QStringLiteral("%1/brenova-captura-%2-%3.png")
                             .arg(workDir_)
                             .arg(QCoreApplication::applicationPid())
                             .arg(name);
    const long ms = std::lround(shot.value(QStringLiteral("segons")).toDouble() * 1000);
    runProbe(shot, {QStringLiteral("advance %1").arg(ms),
                    QStringLiteral("shot %1 %2 %3").arg(w).arg(h).arg(file)});
    // The constructor loads the picture into memory, so the file can go at once. A missing or
    // unreadable file gives a null image, tested after the removal.
    QImage image(file);
    QFile::remove(file);
    if (image.isNull()) throw Error(QStringLiteral("samples: no screenshot for ") + name);
    // The crop is left, top, width and height in pixels. With any other number of values the whole
    // window is kept.
    const QJsonArray crop = shot.value(QStringLiteral("retall")).toArray();
    if (crop.size() == 4)
        image = image.copy(crop[0].toInt(), crop[1].toInt(), crop[2].toInt(), crop[3].toInt());
    return *shotCache_.insert(name, image);
}

// The row of the first tick at or after a time.
static qsizetype rowAt(const Series& s, double time) {
    // Relies on times in rising order. With ticks at 0, 0.5 and 1 s, a request for 0.7 gives the
    // row at 1 s; the tolerance lets a request for 0.5 match its own tick despite rounding.
    for (qsizetype i = 0; i < s.seconds.size(); ++i)
        if (s.seconds[i] >= time - 1e-9) return i;
    throw Error(QStringLiteral("samples: no data at %1 s").arg(time));
}

// Column widths in percent for a table of the report, where a word processor
// breaks a word or a sum that does not fit its column: each column gets
// room for its longest word (a sum is one) in the report's fonts, and the
// rest of the width in proportion.
static QList<double> columnPercents(const QList<QStringList>& columns) {
    // Cell 0 of each column must be the header, as it is measured with other font settings than
    // the rest.
    constexpr double kWidthMm = 168;  // the narrower of the page texts
    constexpr double kCellMm = 3;     // padding (3 pt a side) and rules
    QList<double> need;
    for (const QStringList& cells : columns) {
        double widest = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // Tags and entities must not count towards the width. toRawText() keeps non-breaking
            // spaces, where toPlainText() would make them ordinary ones, so a sum joined by them
            // survives the split below as one word.
            const QString text = QTextDocumentFragment::fromHtml(cells[i]).toRawText();
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(
                    widest, i == 0 ? textWidthMm(word, 10.5, true) : textWidthMm(word, 11, false));
        }
        need << widest + kCellMm;
    }
    double total = 0;
    for (double n : need) total += n;
    if (total > kWidthMm)
        throw Error(QStringLiteral("samples: a report table needs %1 mm, more than the page's %2")
                        .arg(total, 0, 'f', 0)
                        .arg(kWidthMm));
    QList<double> percents;
    // Since the total is at most the page width, no column gets less than it needs. Needs of 20,
    // 30 and 50 mm give 20, 30 and 50 percent, which is 33.6, 50.4 and 84 mm of 168.
    for (double n : need) percents << n / total * 100;
    return percents;
}

QString Samples::table(const QString& name) {
    const QJsonObject t = member(tables_, name, QStringLiteral("table"));
    const Series& s = series(t.value(QStringLiteral("execucio")).toString());
    QList<int> columns;
    // Headers are the species' names unless the table gives its own titles.
    const QJsonArray titles = t.value(QStringLiteral("titols")).toArray();
    QStringList headers{QStringLiteral("Temps (s)")};
    for (const QJsonValue& c : t.value(QStringLiteral("especies")).toArray()) {
        // The size of columns is still the index of this species here, so the header must be added
        // before the column. Species beyond the end of the titles use their own names.
        headers << (columns.size() < titles.size() ? titles[columns.size()].toString()
                                                   : speciesHtml(c.toString()));
        columns << s.column(c.toString());
    }
    // Atoms of an element, worked out as a student would: "2·6 + 8 = 20".
    struct Sum {
        QList<QPair<int, int>> terms;  // atoms in one unit, column
    };
    QList<Sum> sums;
    for (const QJsonValue& a : t.value(QStringLiteral("atoms")).toArray()) {
        const QJsonObject atom = a.toObject();
        Sum sum;
        for (const QJsonValue& term : atom.value(QStringLiteral("termes")).toArray())
            sum.terms.append({term.toArray()[0].toInt(), s.column(term.toArray()[1].toString())});
        sums.append(sum);
        headers << atom.value(QStringLiteral("titol")).toString();
    }
    QList<QStringList> rows;  // cells' HTML
    for (const QJsonValue& v : t.value(QStringLiteral("temps")).toArray()) {
        // The row shows the requested time, while the amounts come from the first tick at or after
        // it.
        const qsizetype i = rowAt(s, v.toDouble());
        QStringList row{seconds(v.toDouble())};
        for (int c : columns) row << amount(s.amounts[i][c]);
        for (const Sum& sum : sums) {
            QStringList parts;
            int total = 0;
            for (const auto& [atoms, c] : sum.terms) {
                const int n = s.amounts[i][c];
                total += atoms * n;
                parts << (atoms == 1 ? QString::number(n)
                                     : QStringLiteral("%1·%2").arg(atoms).arg(n));
            }
            // The non-breaking spaces keep a sum on one line and make columnPercents() measure it
            // whole.
            row << parts.join(QStringLiteral("&nbsp;+&nbsp;")) +
                       QStringLiteral("&nbsp;=&nbsp;%1").arg(total);
        }
        rows << row;
    }
    QList<double> percents;
    // Widths are worked out only for tables with sums; the others leave them to whatever lays out
    // the page.
    if (!sums.isEmpty()) {
        // Turns the rows into columns with the header first, the layout columnPercents() expects.
        QList<QStringList> cells(headers.size());
        for (qsizetype c = 0; c < headers.size(); ++c) {
            cells[c] << headers[c];
            for (const QStringList& row : rows) cells[c] << row[c];
        }
        percents = columnPercents(cells);
    }
    QString html = QStringLiteral(
        "<table class=\"dades\" width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
        "border=\"1\">\n<tr>");
    for (qsizetype c = 0; c < headers.size(); ++c)
        html += (percents.isEmpty()
                     ? QStringLiteral("<th>")
                     : QStringLiteral("<th width=\"%1%\">").arg(percents[c], 0, 'f', 1)) +
                headers[c] + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (const QStringList& row : rows)
        html += QStringLiteral("<tr><td align=\"center\">") +
                row.join(QStringLiteral("</td><td align=\"center\">")) +
                QStringLiteral("</td></tr>\n");
    return html + QStringLiteral("</table>\n");
}

// Finds the first row where a species reaches the rule's target, or -1 if it does not. The target
// is half the starting amount or a fixed value: a start of 41 gives 20.5, first met at 20 or
// fewer.
qsizetype Samples::reachRow(const QString& run, const QString& species, const QJsonObject& rule) {
    const Series& s = series(run);
    const int c = s.column(species);
    const int start = s.start(c);
    const bool half = rule.value(QStringLiteral("meitat")).toBool();
    const double target = half ? start / 2.0 : rule.value(QStringLiteral("valor")).toDouble();
    // The direction follows from the start: a target of 30 is waited for from below when the start
    // is 0, and from above when it is 50. A target equal to the start is met at the first row with
    // a number.
    const bool rising = !half && target > start;
    for (qsizetype i = 0; i < s.amounts.size(); ++i) {
        const int n = s.amounts[i][c];
        if (n >= 0 && (rising ? n >= target : n <= target)) return i;
    }
    return -1;
}

QString Samples::thresholds(const QString& name) {
    const QJsonObject t = member(thresholds_, name, QStringLiteral("threshold table"));
    const QString species = t.value(QStringLiteral("especie")).toString();
    const QJsonArray rows = t.value(QStringLiteral("files")).toArray();
    if (rows.isEmpty())
        throw Error(QStringLiteral("samples: threshold table %1 is empty").arg(name));
    const bool range = t.value(QStringLiteral("interval")).toBool();
    const bool steps = t.value(QStringLiteral("passos")).toBool();
    // A summary gives the number of repetitions in place of each one's time.
    const bool summary = t.value(QStringLiteral("resum")).toBool();
    // The row with the most runs sets the number of time columns, and shorter rows are filled with
    // dashes.
    int measures = 0;
    for (const QJsonValue& r : rows)
        measures = std::max<int>(
            measures, int(r.toObject().value(QStringLiteral("execucions")).toArray().size()));
    QString html = QStringLiteral(
                       "<table class=\"dades\" width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
                       "border=\"1\">\n<tr><th>%1</th><th>%2 al principi</th>")
                       .arg(t.value(QStringLiteral("capçalera")).toString(QStringLiteral("Opció")),
                            t.value(QStringLiteral("titol")).toString(species.toHtmlEscaped()));
    if (summary)
        html += QStringLiteral("<th>Repeticions</th>");
    else
        for (int m = 1; m <= measures; ++m) html += QStringLiteral("<th>Temps %1 (s)</th>").arg(m);
    html += QStringLiteral("<th>Mitjana (s)</th>");
    if (range) html += QStringLiteral("<th>Mínim – màxim (s)</th>");
    if (steps) html += QStringLiteral("<th>Passos (mitjana)</th>");
    html += QStringLiteral("</tr>\n");
    const auto cell = [](const QString& text) {
        return QStringLiteral("<td align=\"center\">") + text + QStringLiteral("</td>");
    };
    for (const QJsonValue& r : rows) {
        const QJsonObject row = r.toObject();
        const QJsonArray runs = row.value(QStringLiteral("execucions")).toArray();
        // The starting amount shown is that of the row's first run. This reference is used only
        // before the loop below, where series() may add other runs to the cache it points into.
        const Series& first = series(runs.first().toString());
        html += QStringLiteral("<tr><td>") + row.value(QStringLiteral("etiqueta")).toString() +
                QStringLiteral("</td>") + cell(QString::number(first.start(first.column(species))));
        QList<double> times;
        double stepSum = 0;
        for (int m = 0; m < measures; ++m) {
            const QString run = m < runs.size() ? runs[m].toString() : QString();
            // A run this row lacks and a run that misses the target both give -1, which prints a
            // dash and stays out of the averages. Repeated series() calls below are cheap, as the
            // run is cached by then.
            const qsizetype i = run.isEmpty() ? -1 : reachRow(run, species, t);
            if (i >= 0) {
                times << series(run).seconds[i];
                stepSum += series(run).steps[i];
            }
            if (!summary)
                html += cell(i >= 0 ? seconds(series(run).seconds[i]) : QStringLiteral("–"));
        }
        if (summary) html += cell(QString::number(runs.size()));
        double sum = 0;
        for (double time : times) sum += time;
        // The mean covers only runs that reached the target: 12 s, 13 s and one miss give 25 / 2,
        // printed as "12,5".
        const double mean = times.isEmpty() ? 0 : sum / times.size();
        // Tenths, or hundredths for times under a second.
        html += cell(times.isEmpty() ? QStringLiteral("–") : decimal(mean, mean < 1 ? 2 : 1));
        if (range) {
            // With no times both iterators equal end(), so they are dereferenced only in the
            // branch where the list is not empty.
            const auto [low, high] = std::minmax_element(times.begin(), times.end());
            html += cell(times.isEmpty() ? QStringLiteral("–")
                                         : seconds(*low) + QStringLiteral(" – ") + seconds(*high));
        }
        if (steps)
            html += cell(times.isEmpty() ? QStringLiteral("–")
                                         : QString::number(std::lround(stepSum / times.size())));
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

// Copies the page and puts a table in place of each marker such as "<!-- taula: name -->". Names
// may hold only word characters and hyphens; a comment that does not fit the pattern stays in the
// text. An unknown name throws.
QString Samples::expand(const QString& html) {
    static const QRegularExpression marker(
        QStringLiteral(R"(<!--\s*(taula|llindar):\s*([\w-]+)\s*-->)"));
    QString out;
    qsizetype at = 0;
    for (auto it = marker.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(at, m.capturedStart() - at);
        out += m.captured(1) == QLatin1String("taula") ? table(m.captured(2))
                                                       : thresholds(m.captured(2));
        // Matching goes on in the original text, so markers inside an inserted table would not be
        // expanded.
        at = m.capturedEnd();
    }
    return out + html.mid(at);
}

}  // namespace gendocs
