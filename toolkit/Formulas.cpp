#include "toolkit/Formulas.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "toolkit/Language.h"

namespace tk {

namespace {

// The charge's words in the interface's language, translated when the
// language is first used and kept.
struct ChargeWords {
    Language language;
    std::string plus[3], minus[3];
};

const ChargeWords& chargeWords() {
    static ChargeWords words{Language::Catalan, {}, {}};
    static bool made = false;
    if (!made || words.language != currentLanguage()) {
        words.language = currentLanguage();
        words.plus[0] = translate("tk::Formulas", "una més");
        words.plus[1] = translate("tk::Formulas", "dues més");
        words.plus[2] = translate("tk::Formulas", "tres més");
        words.minus[0] = translate("tk::Formulas", "una menys");
        words.minus[1] = translate("tk::Formulas", "dues menys");
        words.minus[2] = translate("tk::Formulas", "tres menys");
        made = true;
    }
    return words;
}

// Subscripts as plain digits, and a superscript charge as one in brackets
// ("SO₄²⁻" as "SO4(2-)"), which tells it apart from the subscript.
QString plain(QString s) {
    static const QString sub = QStringLiteral("₀₁₂₃₄₅₆₇₈₉"), sup = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    static const QRegularExpression charge(QStringLiteral("([⁰¹²³⁴⁵⁶⁷⁸⁹]*)([⁺⁻])"));
    QString out;
    qsizetype done = 0;
    for (auto it = charge.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString digits = m.captured(1);
        for (int d = 0; d < 10; ++d) digits.replace(sup[d], QChar('0' + d));
        out += s.mid(done, m.capturedStart() - done) + "(" + digits +
               (m.captured(2) == QStringLiteral("⁺") ? "+" : "-") + ")";
        done = m.capturedEnd();
    }
    out += s.mid(done);
    for (int d = 0; d < 10; ++d) out.replace(sub[d], QChar('0' + d));
    out.replace(QStringLiteral("−"), QStringLiteral("-"));
    return out;
}

// The element symbols the reactions use, longest first.
const QString kSymbols = QStringLiteral("Cl|Na|Ag|Ba|Fe|Cu|Zn|Hg|H|N|O|S|I");

// "SO4" as "S O 4", symbol by symbol; false when the text is no formula.
bool spellFormula(const QString& formula, QString& out) {
    static const QRegularExpression part("(" + kSymbols + ")([0-9]*)");
    QStringList words;
    qsizetype at = 0;
    for (auto it = part.globalMatch(formula); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() != at) return false;
        words << m.captured(1);
        if (!m.captured(2).isEmpty()) words << m.captured(2);
        at = m.capturedEnd();
    }
    if (at != formula.size() || words.isEmpty()) return false;
    out = words.join(' ');
    return true;
}

// ", dues menys" for "2-"; empty for no charge.
QString spellCharge(const QString& charge) {
    if (charge.isEmpty()) return {};
    const bool negative = charge.endsWith('-');
    int n = charge.size() > 1 ? charge.left(charge.size() - 1).toInt() : 1;
    if (n < 1 || n > 3) n = 1;
    const ChargeWords& w = chargeWords();
    return ", " + QString::fromStdString(negative ? w.minus[n - 1] : w.plus[n - 1]);
}

}  // namespace

std::string spokenSpecies(const std::string& formula, const std::string& charge) {
    QString spelt;
    const QString f = plain(QString::fromStdString(formula));
    if (!spellFormula(f, spelt)) spelt = f;
    QString c = plain(QString::fromStdString(charge));
    c.remove('(').remove(')');
    return (spelt + spellCharge(c)).toStdString();
}

std::string spokenFormulas(const std::string& text) {
    // A formula, then a charge in brackets, in superscripts (made plain
    // first) or as a number and a sign; not inside a word.
    static const QRegularExpression formula(
        "(?<![\\p{L}\\p{N}])((?:(?:" + kSymbols +
        ")[0-9]*)+)(\\([0-9]?[+-]\\)|[0-9]?[+-](?![\\p{L}\\p{N}]))?(?![\\p{L}\\p{N}])");
    const QString in = plain(QString::fromStdString(text));
    QString out;
    qsizetype done = 0;
    for (auto it = formula.globalMatch(in); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString body = m.captured(1), charge = m.captured(2);
        charge.remove('(').remove(')');
        // A single element's ion: its number is its charge ("Cu2+").
        static const QRegularExpression single("^(" + kSymbols + ")([0-9]+)$");
        if (const auto one = single.match(body); one.hasMatch() && charge.size() == 1) {
            body = one.captured(1);
            charge = one.captured(2) + charge;
        }
        QString spelt;
        if (!spellFormula(body, spelt)) continue;
        // A lone symbol, or one repeated ("II" of a Roman number), is no formula.
        if (charge.isEmpty() && !body.contains(QRegularExpression("[0-9]"))) {
            QStringList symbols = spelt.split(' ');
            symbols.removeDuplicates();
            if (symbols.size() == 1) continue;
        }
        out += in.mid(done, m.capturedStart() - done) + spelt + spellCharge(charge);
        done = m.capturedEnd();
    }
    out += in.mid(done);
    return out.toStdString();
}

}  // namespace tk
