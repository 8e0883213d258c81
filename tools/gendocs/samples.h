#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace gendocs {

// Sample data and pictures of the program, made at build time by driving the
// headless probe: the real model on a virtual clock with a fixed seed.
//
// The description (a JSON file) names runs, tables and screenshots:
//   "execucions": {NAME: {"ordres": [probe commands...], "llavor": N,
//                         "particules": N, "segons": S}}
//   "taules": {NAME: {"execucio": RUN, "temps": [s...], "comptadors": [i...]}}
//   "llindars": {NAME: {"files": [{"etiqueta": T, "execucions": [RUN...]}],
//                       "comptador": i, "valor": V | "meitat": true}}
//   "captures": {NAME: {"ordres": [...], "llavor": N, "segons": S,
//                       "mida": [W, H], "retall": [X, Y, W, H]}}
// A source places them with "<!-- taula: NAME -->", "<!-- llindar: NAME -->",
// <img src="serie:RUN?amplada=MM"> and <img src="shot:NAME?amplada=MM">.

// One counter box as the program writes it: its caption and its value.
struct Counter {
    QString label;
    QString value;   // as shown, e.g. "16" or "7 / 13"
    int number = 0;  // the first number of the value
};

// The counters at each sampled time of one run.
struct Series {
    QList<double> seconds;
    QList<QList<Counter>> counters;  // [sample][counter box]
    // A box's caption; a pair box has one only from the first precipitation on.
    QString label(int box) const;
};

class Samples {
  public:
    // probe: the probe program; path: the JSON description.
    Samples(const QString& probe, const QString& path);

    // Replaces the table markers of a source by HTML tables.
    QString expand(const QString& html);

    const Series& series(const QString& run);
    // The counters a graph of the run shows: those the run names, or those that change.
    QList<int> graphCounters(const QString& run);
    QImage screenshot(const QString& name);
    bool hasRun(const QString& name) const { return runs_.contains(name); }
    bool hasScreenshot(const QString& name) const { return shots_.contains(name); }

  private:
    QString table(const QString& name);
    QString thresholds(const QString& name);
    // The first time a counter reaches its threshold, or a negative time if it never does.
    double reachTime(const QString& run, int counter, const QJsonObject& rule);
    QStringList runProbe(const QJsonObject& run, const QStringList& extra);

    QString probe_;
    QString workDir_;
    QJsonObject runs_, tables_, thresholds_, shots_;
    QHash<QString, Series> cache_;
    QHash<QString, QImage> shotCache_;
};

// The samples the figures and sources of the current document draw on; null
// when the document was built without them.
Samples*& currentSamples();

// Number with a decimal comma, as the documents write them.
QString decimal(double value, int digits);

}  // namespace gendocs
