/*
 * Reads the JSON and prose sources into typed values, turning a missing key, a wrong type or an
 * unknown name into a ConfigError that names it. The free getters all go through member(), and the
 * Config constructor uses them to fill its tables once: translations first, then fonts, palette
 * and species. The order matters because species colours are looked up in the palette. Afterwards
 * the tables are only read.
 */
#include "tools/genpictures/Config.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace genpictures {

QJsonValue member(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    // Only an absent key is undefined. A JSON null passes here and is then refused by the type
    // checks of the getters.
    if (v.isUndefined()) throw ConfigError(QString("missing key \"%1\"").arg(key).toStdString());
    return v;
}

double number(const QJsonObject& o, const QString& key) {
    const QJsonValue v = member(o, key);
    if (!v.isDouble()) throw ConfigError(QString("\"%1\" is not a number").arg(key).toStdString());
    return v.toDouble();
}

double number(const QJsonObject& o, const QString& key, double fallback) {
    // The fallback covers an absent key only; a present value of the wrong type still throws, so a
    // typing mistake is not hidden by the default.
    return o.contains(key) ? number(o, key) : fallback;
}

QString text(const QJsonObject& o, const QString& key) {
    const QJsonValue v = member(o, key);
    if (!v.isString()) throw ConfigError(QString("\"%1\" is not a text").arg(key).toStdString());
    return v.toString();
}

QString text(const QJsonObject& o, const QString& key, const QString& fallback) {
    return o.contains(key) ? text(o, key) : fallback;
}

QJsonArray array(const QJsonObject& o, const QString& key) {
    const QJsonValue v = member(o, key);
    if (!v.isArray()) throw ConfigError(QString("\"%1\" is not a list").arg(key).toStdString());
    return v.toArray();
}

QJsonObject object(const QJsonObject& o, const QString& key) {
    const QJsonValue v = member(o, key);
    if (!v.isObject()) throw ConfigError(QString("\"%1\" is not an object").arg(key).toStdString());
    return v.toObject();
}

QSizeF size(const QJsonObject& o, const QString& key) {
    const QJsonArray a = array(o, key);
    if (a.size() != 2 || !a[0].isDouble() || !a[1].isDouble())
        throw ConfigError(QString("\"%1\" is not [width, height]").arg(key).toStdString());
    return {a[0].toDouble(), a[1].toDouble()};
}

Config::Config(const QString& assetDir, const QString& version, const QString& language)
    : dir_(assetDir), version_(version), language_(language) {
    // Another language cannot be built without its words.json, since load() throws when the file
    // is absent. Catalan needs no such file.
    if (translated()) {
        const QJsonObject words = load(language_ + "/words.json");
        for (auto it = words.begin(); it != words.end(); ++it)
            if (!it.key().startsWith('_')) words_[it.key()] = it.value().toString();
    }
    const QJsonObject common = load("common.json");
    dpi_ = int(number(common, "dpi"));
    // The member's initial value, 92, serves as the default here, whereas "dpi" has to be in the
    // file.
    jpegQuality_ = int(number(common, "jpegQuality", jpegQuality_));
    for (const QJsonValue& f : array(common, "fonts")) fonts_ << f.toString();
    // This list is optional: an absent key yields an empty array, and narrow fonts then use the
    // ordinary families.
    for (const QJsonValue& f : common.value("narrowFonts").toArray()) narrowFonts_ << f.toString();
    const QJsonObject pal = object(common, "palette");
    // colour() searches the palette while it is still being filled, so an entry that names another
    // colour finds only those already stored.
    for (auto it = pal.begin(); it != pal.end(); ++it) palette_[it.key()] = colour(it.value());
    const QJsonObject sp = object(common, "species");
    for (auto it = sp.begin(); it != sp.end(); ++it) {
        // An entry that is not an object becomes an empty one, so the first required member is
        // reported as missing.
        const QJsonObject s = it.value().toObject();
        // A species without a border of its own takes the palette colour named "border", which
        // must then exist.
        species_[it.key()] = {
            text(s, "label"), number(s, "diameter"), colour(member(s, "fill")),
            colour(s.value("border").isUndefined() ? QJsonValue("border") : s.value("border"))};
    }
}

QJsonObject Config::load(const QString& fileName) const {
    QFile f(path(fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw ConfigError(QString("cannot read %1").arg(f.fileName()).toStdString());
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    // Valid JSON with a list at the top level is refused too, because callers look members up by
    // key.
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw ConfigError(QString("%1: %2 at offset %3")
                              .arg(f.fileName(), err.errorString())
                              .arg(err.offset)
                              .toStdString());
    return doc.object();
}

QString Config::readText(const QString& fileName) const {
    // For "es", "sobre.txt" is read from es/sobre.txt. There is no return to the Catalan file: an
    // absent translation throws.
    QFile f(path(translated() ? language_ + "/" + fileName : fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw ConfigError(QString("cannot read %1").arg(f.fileName()).toStdString());
    QString text = QString::fromUtf8(f.readAll());
    if (text.contains("@VERSION@")) {
        // The version is needed only by texts that show it, so a Config built without one can
        // still read the others.
        if (version_.isEmpty())
            throw ConfigError(
                QString("%1 shows the version, but none was given").arg(fileName).toStdString());
        text.replace("@VERSION@", version_);
    }
    return text;
}

QString Config::words(const QString& catalan) const {
    if (!translated()) return catalan;
    const auto it = words_.find(catalan);
    // The Catalan text itself is the key and must match exactly. An empty translation counts as
    // none, so an entry left blank is reported instead of drawing nothing.
    if (it == words_.end() || it->isEmpty())
        throw ConfigError(QString("%1/words.json: no translation of \"%2\"")
                              .arg(language_, catalan)
                              .toStdString());
    return *it;
}

QColor Config::colour(const QJsonValue& v) const {
    if (v.isString()) {
        const auto it = palette_.find(v.toString());
        if (it == palette_.end())
            throw ConfigError(QString("unknown colour \"%1\"").arg(v.toString()).toStdString());
        return *it;
    }
    const QJsonArray a = v.toArray();
    // A value that is neither text nor list gives an empty array and is refused here. Three
    // numbers such as [255, 100, 0] make an opaque colour, with alpha 255.
    if (a.size() != 3 && a.size() != 4) throw ConfigError("a colour is a name or [r, g, b(, a)]");
    return QColor(a[0].toInt(), a[1].toInt(), a[2].toInt(), a.size() == 4 ? a[3].toInt() : 255);
}

// The reference points into the map, which does not change after construction, so it stays valid
// as long as this Config. layoutGroup depends on that when it stores the address.
const Species& Config::species(const QString& key) const {
    const auto it = species_.find(key);
    if (it == species_.end())
        throw ConfigError(QString("unknown species \"%1\"").arg(key).toStdString());
    return *it;
}

}  // namespace genpictures
