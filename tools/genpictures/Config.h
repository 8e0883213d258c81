// The text sources under assets/pictures: JSON files with the picture
// descriptions, plain text files with the longer prose. Missing or malformed
// entries raise ConfigError, so that a bad edit stops the build with a message.
#pragma once

#include <QColor>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace genpictures {

struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One kind of circle the simulator draws: its label (formula markup), its
// diameter as a multiple of the base diameter, its fill and border.
struct Species {
    QString label;
    double diameter = 1;
    QColor fill;
    QColor border;
};

class Config {
  public:
    // `version` stands for every "@VERSION@" in the prose files. The pictures'
    // words are written in Catalan, the source language; for another
    // `language` ("es", "en") they come from <language>/words.json and the prose
    // files from the <language> folder, both beside the Catalan sources.
    explicit Config(const QString& assetDir, const QString& version = {},
                    const QString& language = QStringLiteral("ca"));

    QJsonObject load(const QString& fileName) const;  // one JSON file of the folder
    // One UTF-8 prose file of the folder, in the language of the pictures.
    QString readText(const QString& fileName) const;
    QString path(const QString& fileName) const { return dir_.filePath(fileName); }

    QString language() const { return language_; }
    // Whether the pictures are another language's than the source's: only
    // the pictures that carry words are drawn again for it.
    bool translated() const { return language_ != QLatin1String("ca"); }
    // A picture's words (Catalan text, in the formula markup where it has
    // formulas) in the language; a text without a translation stops the build.
    QString words(const QString& catalan) const;

    int dpi() const { return dpi_; }
    int jpegQuality() const { return jpegQuality_; }
    QStringList fonts() const { return fonts_; }
    // Narrow families, for formulas that must be large within a short width.
    QStringList narrowFonts() const { return narrowFonts_; }
    QColor colour(const QJsonValue& v) const;  // a palette name or [r, g, b(, a)]
    const Species& species(const QString& key) const;

  private:
    QDir dir_;
    QString version_;
    QString language_;
    QMap<QString, QString> words_;
    int dpi_ = 192;
    int jpegQuality_ = 92;
    QStringList fonts_, narrowFonts_;
    QMap<QString, QColor> palette_;
    QMap<QString, Species> species_;
};

// Typed access to JSON members; every getter without a default requires the key.
QJsonValue member(const QJsonObject& o, const QString& key);
double number(const QJsonObject& o, const QString& key);
double number(const QJsonObject& o, const QString& key, double fallback);
QString text(const QJsonObject& o, const QString& key);
QString text(const QJsonObject& o, const QString& key, const QString& fallback);
QJsonArray array(const QJsonObject& o, const QString& key);
QJsonObject object(const QJsonObject& o, const QString& key);
QSizeF size(const QJsonObject& o, const QString& key);  // [width, height]

}  // namespace genpictures
