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
#include <cmath>

#include "source.h"

namespace gendocs {

namespace {

constexpr int kStepMs = 250;  // five ticks at the starting speed of the process
constexpr int kBoxes = 5;     // the counter boxes txt0..txt4
const QString kDump = QStringLiteral("dump txt0 txt1 txt2 txt3 txt4");

QJsonObject member(const QJsonObject& parent, const QString& key, const QString& what) {
    const QJsonValue v = parent.value(key);
    if (!v.isObject()) throw Error(QStringLiteral("samples: no %1 \"%2\"").arg(what, key));
    return v.toObject();
}

// "Molècules HI: 16" or "Ions Cl- (dsó)/(sol) : 7 /  13": the caption before
// the last colon, the value after it.
Counter parseCounter(const QString& text) {
    Counter c;
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) return c;
    c.label = text.left(colon).simplified();
    c.value = text.mid(colon + 1).simplified();
    static const QRegularExpression number(QStringLiteral(R"(-?\d+)"));
    const QRegularExpressionMatch m = number.match(c.value);
    if (!m.hasMatch()) throw Error(QStringLiteral("samples: counter without a number: ") + text);
    c.number = m.captured().toInt();
    return c;
}

QList<Counter> parseDump(const QString& line) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw Error(QStringLiteral("samples: the probe answered \"%1\"").arg(line.left(80)));
    QList<Counter> counters;
    for (int i = 0; i < kBoxes; ++i) {
        const QJsonObject box = doc.object().value(QStringLiteral("txt%1").arg(i)).toObject();
        counters.append(box.value(QStringLiteral("Visible")).toBool()
                            ? parseCounter(box.value(QStringLiteral("Text")).toString())
                            : Counter());
    }
    return counters;
}

QString seconds(double s) {
    return decimal(s, std::fmod(s, 1.0) == 0 ? 0 : 2);
}

}  // namespace

QString Series::label(int box) const {
    for (const QList<Counter>& sample : counters)
        if (!sample[box].label.isEmpty()) return sample[box].label;
    return QString();
}

Samples*& currentSamples() {
    static Samples* samples = nullptr;
    return samples;
}

QString decimal(double value, int digits) {
    QString text = QString::number(value, 'f', digits);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

Samples::Samples(const QString& probe, const QString& path) : probe_(probe) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(path + ": " + file.errorString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw Error(path + ": " + error.errorString());
    const QJsonObject all = doc.object();
    runs_ = all.value(QStringLiteral("execucions")).toObject();
    tables_ = all.value(QStringLiteral("taules")).toObject();
    thresholds_ = all.value(QStringLiteral("llindars")).toObject();
    shots_ = all.value(QStringLiteral("captures")).toObject();
    workDir_ = QDir::tempPath();
}

// Runs the probe with the run's seed and particle count: its commands, then
// the extra ones; returns the lines it answered.
QStringList Samples::runProbe(const QJsonObject& run, const QStringList& extra) {
    const int particles = run.value(QStringLiteral("particules")).toInt(81);
    const QString countFile = QStringLiteral("%1/brenova-mostres-%2-%3.txt")
                                  .arg(workDir_)
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(particles);
    {
        QSaveFile count(countFile);
        if (!count.open(QIODevice::WriteOnly) ||
            count.write(QStringLiteral("%1\n%1\n").arg(particles).toLatin1()) < 0 ||
            !count.commit())
            throw Error(countFile + ": " + count.errorString());
    }
    QStringList commands;
    for (const QJsonValue& c : run.value(QStringLiteral("ordres")).toArray())
        commands << c.toString();
    commands << extra << QStringLiteral("quit");
    QProcess process;
    process.start(probe_, {QStringLiteral("--count-file"), countFile, QStringLiteral("--seed"),
                           QString::number(run.value(QStringLiteral("llavor")).toInt(1))});
    if (!process.waitForStarted()) throw Error(probe_ + ": " + process.errorString());
    process.write((commands.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(300000);
    QFile::remove(countFile);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(probe_ + QStringLiteral(" failed: ") +
                    QString::fromUtf8(process.readAllStandardError()).left(300));
    // A command the probe refused means the description no longer fits the program.
    const QString complaints = QString::fromUtf8(process.readAllStandardError());
    static const QRegularExpression refused(
        QStringLiteral(R"(^(unknown command|no menu item|no button|error:).*$)"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = refused.match(complaints);
    if (m.hasMatch()) throw Error(QStringLiteral("samples: the probe refused: ") + m.captured());
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const Series& Samples::series(const QString& name) {
    const auto cached = cache_.find(name);
    if (cached != cache_.end()) return *cached;
    const QJsonObject run = member(runs_, name, QStringLiteral("run"));
    const double total = run.value(QStringLiteral("segons")).toDouble(120);
    QStringList extra{kDump};
    const int steps = int(std::lround(total * 1000 / kStepMs));
    for (int i = 0; i < steps; ++i) extra << QStringLiteral("advance %1").arg(kStepMs) << kDump;
    const QStringList lines = runProbe(run, extra);
    Series s;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char('{'))) continue;
        s.seconds.append(s.counters.size() * kStepMs / 1000.0);
        s.counters.append(parseDump(line));
    }
    if (s.counters.size() != steps + 1)
        throw Error(QStringLiteral("samples: run %1 gave %2 samples of %3")
                        .arg(name)
                        .arg(s.counters.size())
                        .arg(steps + 1));
    return *cache_.insert(name, s);
}

QList<int> Samples::graphCounters(const QString& name) {
    const Series& s = series(name);
    QList<int> counters;
    const QJsonArray chosen =
        member(runs_, name, QStringLiteral("run")).value(QStringLiteral("grafica")).toArray();
    for (const QJsonValue& c : chosen) counters << c.toInt();
    if (!chosen.isEmpty()) return counters;
    // Otherwise every counter that changes during the run.
    for (int c = 0; c < kBoxes; ++c) {
        bool changes = false;
        for (const QList<Counter>& sample : s.counters)
            changes = changes || sample[c].number != s.counters.first()[c].number;
        if (changes) counters << c;
    }
    return counters;
}

QImage Samples::screenshot(const QString& name) {
    const auto cached = shotCache_.find(name);
    if (cached != shotCache_.end()) return *cached;
    const QJsonObject shot = member(shots_, name, QStringLiteral("screenshot"));
    const QJsonArray size = shot.value(QStringLiteral("mida")).toArray();
    const int w = size.size() == 2 ? size[0].toInt() : 1280;
    const int h = size.size() == 2 ? size[1].toInt() : 800;
    const QString file = QStringLiteral("%1/brenova-captura-%2-%3.png")
                             .arg(workDir_)
                             .arg(QCoreApplication::applicationPid())
                             .arg(name);
    const long ms = std::lround(shot.value(QStringLiteral("segons")).toDouble() * 1000);
    runProbe(shot, {QStringLiteral("advance %1").arg(ms),
                    QStringLiteral("shot %1 %2 %3").arg(w).arg(h).arg(file)});
    QImage image(file);
    QFile::remove(file);
    if (image.isNull()) throw Error(QStringLiteral("samples: no screenshot for ") + name);
    const QJsonArray crop = shot.value(QStringLiteral("retall")).toArray();
    if (crop.size() == 4)
        image = image.copy(crop[0].toInt(), crop[1].toInt(), crop[2].toInt(), crop[3].toInt());
    return *shotCache_.insert(name, image);
}

QString Samples::table(const QString& name) {
    const QJsonObject t = member(tables_, name, QStringLiteral("table"));
    const Series& s = series(t.value(QStringLiteral("execucio")).toString());
    QList<int> columns;
    for (const QJsonValue& c : t.value(QStringLiteral("comptadors")).toArray())
        columns << c.toInt();
    QString html = QStringLiteral(
        "<table class=\"dades\" width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\">\n"
        "<tr><th>Temps (s)</th>");
    for (int c : columns) {
        if (c < 0 || c >= kBoxes || s.label(c).isEmpty())
            throw Error(QStringLiteral("samples: table %1 has no counter %2").arg(name).arg(c));
        html += QStringLiteral("<th>") + s.label(c).toHtmlEscaped() + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n");
    for (const QJsonValue& v : t.value(QStringLiteral("temps")).toArray()) {
        const qsizetype i = std::lround(v.toDouble() * 1000 / kStepMs);
        if (i < 0 || i >= s.counters.size())
            throw Error(QStringLiteral("samples: table %1 asks beyond its run").arg(name));
        html += QStringLiteral("<tr><td align=\"center\">") + seconds(s.seconds[i]) +
                QStringLiteral("</td>");
        for (int c : columns) {
            // A pair box is empty until its first precipitation.
            const QString value =
                s.counters[i][c].label.isEmpty() ? QStringLiteral("–") : s.counters[i][c].value;
            html += QStringLiteral("<td align=\"center\">") + value.toHtmlEscaped() +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

double Samples::reachTime(const QString& run, int counter, const QJsonObject& rule) {
    const Series& s = series(run);
    const int start = s.counters.first()[counter].number;
    const bool half = rule.value(QStringLiteral("meitat")).toBool();
    const double target = half ? start / 2.0 : rule.value(QStringLiteral("valor")).toDouble();
    const bool rising = !half && target > start;
    for (qsizetype i = 0; i < s.counters.size(); ++i) {
        const int n = s.counters[i][counter].number;
        if (rising ? n >= target : n <= target) return s.seconds[i];
    }
    return -1;
}

QString Samples::thresholds(const QString& name) {
    const QJsonObject t = member(thresholds_, name, QStringLiteral("threshold table"));
    const int counter = t.value(QStringLiteral("comptador")).toInt();
    const QJsonArray rows = t.value(QStringLiteral("files")).toArray();
    if (rows.isEmpty())
        throw Error(QStringLiteral("samples: threshold table %1 is empty").arg(name));
    int measures = 0;
    for (const QJsonValue& r : rows)
        measures = std::max<int>(measures,
                                 r.toObject().value(QStringLiteral("execucions")).toArray().size());
    const QString firstRun =
        rows.first().toObject().value(QStringLiteral("execucions")).toArray().first().toString();
    QString html = QStringLiteral(
                       "<table class=\"dades\" width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
                       "border=\"1\">\n<tr><th>%1</th><th>%2 al principi</th>")
                       .arg(t.value(QStringLiteral("capçalera")).toString(QStringLiteral("Opció")),
                            series(firstRun).label(counter).toHtmlEscaped());
    for (int m = 1; m <= measures; ++m) html += QStringLiteral("<th>Temps %1 (s)</th>").arg(m);
    html += QStringLiteral("<th>Mitjana (s)</th></tr>\n");
    for (const QJsonValue& r : rows) {
        const QJsonObject row = r.toObject();
        const QJsonArray runs = row.value(QStringLiteral("execucions")).toArray();
        html += QStringLiteral("<tr><td>") + row.value(QStringLiteral("etiqueta")).toString() +
                QStringLiteral("</td><td align=\"center\">") +
                QString::number(series(runs.first().toString()).counters.first()[counter].number) +
                QStringLiteral("</td>");
        double sum = 0;
        int reached = 0;
        for (int m = 0; m < measures; ++m) {
            const double time = m < runs.size() ? reachTime(runs[m].toString(), counter, t) : -1;
            if (time >= 0) {
                sum += time;
                ++reached;
            }
            html += QStringLiteral("<td align=\"center\">") +
                    (time >= 0 ? seconds(time) : QStringLiteral("–")) + QStringLiteral("</td>");
        }
        html += QStringLiteral("<td align=\"center\">") +
                (reached > 0 ? decimal(sum / reached, 1) : QStringLiteral("–")) +
                QStringLiteral("</td></tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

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
        at = m.capturedEnd();
    }
    return out + html.mid(at);
}

}  // namespace gendocs
