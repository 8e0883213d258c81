#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace gendocs {

// Sample data and pictures of the program, made at build time by driving the
// headless probe: the real model on a virtual clock with a fixed seed. The
// amounts come from the run's own recording, the data file the program
// saves: one row a tick.
//
// The description (a JSON file) names runs, tables and screenshots:
//   "execucions": {NAME: {"ordres": [probe commands...], "llavor": N,
//                         "particules": N, "segons": S, "grafica": [species...]}}
//   "taules": {NAME: {"execucio": RUN, "temps": [s...], "especies": [species...]}}
//   "llindars": {NAME: {"files": [{"etiqueta": T, "execucions": [RUN...]}],
//                       "especie": SPECIES, "titol": HEADING (of the species),
//                       "valor": V | "meitat": true,
//                       "interval": true (a min–max column), "resum": true
//                       (the number of repetitions, not each time), "passos": true
//                       (a column of the mean steps to the threshold)}}
//   "captures": {NAME: {"ordres": [...], "llavor": N, "segons": S,
//                       "mida": [W, H], "retall": [X, Y, W, H]}}
// A species is named as the data file's column (a counter box's caption; a
// pair box gives two, "(dsó)" and "(sol)"). A source places them with
// "<!-- taula: NAME -->", "<!-- llindar: NAME -->",
// <img src="serie:RUN?amplada=MM"> and <img src="shot:NAME?amplada=MM">.

// The amounts of one run: row 0 at the start (as the counter boxes show it;
// a pair box is empty then, -1), then one row a tick.
struct Series {
    QStringList species;
    QList<double> seconds;
    QList<long> steps;                         // the tick of each row
    QList<QList<int>> amounts;                 // [row][species]
    int column(const QString& species) const;  // throws for an unknown name
    // The first amount of a species that is known.
    int start(int column) const;
};

class Samples {
  public:
    // probe: the probe program; path: the JSON description.
    Samples(const QString& probe, const QString& path);

    // Replaces the table markers of a source by HTML tables.
    QString expand(const QString& html);

    const Series& series(const QString& run);
    // The columns a graph of the run shows: those the run names, or those that change.
    QList<int> graphColumns(const QString& run);
    QImage screenshot(const QString& name);
    bool hasRun(const QString& name) const { return runs_.contains(name); }
    bool hasScreenshot(const QString& name) const { return shots_.contains(name); }

  private:
    QString table(const QString& name);
    QString thresholds(const QString& name);
    // The row at which a species first reaches its threshold, or -1 if it never does.
    qsizetype reachRow(const QString& run, const QString& species, const QJsonObject& rule);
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

// A species' name as the data file heads its column ("Ions Cu²⁺"), as HTML
// for the documents' fonts, which lack the superscript signs: the charge in
// a <sup> of plain digits and signs ("Ions Cu<sup>2+</sup>").
QString speciesHtml(const QString& name);

}  // namespace gendocs
