// brenova-spellcheck: checks the spelling of the generated documents and of
// every text the programs show against a hunspell dictionary and a short list
// of the project's own terms.
//
//   brenova-spellcheck --words LIST --dictionary PATH [--translations] [--stamp FILE] FILE...
//
// Besides documents it reads the programs' texts: a translation file (.ts)
// gives each message's Catalan source, or with --translations its
// translation, the mnemonic ampersand of a menu caption dropped; a pictures'
// words file (.json) gives its Catalan keys, or with --translations its
// values; a prose file (.txt) is read as it is.
//
// A PDF's text is read with pdftotext in the order it was drawn (so that a
// word hyphenated at a line end keeps its hyphen), an OpenDocument text's from
// its content.xml: the check sees what a reader sees, sample data and figure
// labels included. A word with a subscript or superscript (a formula, an ion)
// is never the dictionary's to judge: it must be in the list. The check fails
// on a word that is in neither, and on a list entry that no document uses or
// that the dictionary already knows, so that the list stays short.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cstdio>
#include <stdexcept>

namespace {

struct Failure : std::runtime_error {
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QByteArray run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForStarted()) throw Failure(program + QStringLiteral(": cannot start"));
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Failure(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) +
                      QStringLiteral(": failed: ") +
                      QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return process.readAllStandardOutput();
}

QString utf8(const QByteArray& bytes, const QString& what) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError()) throw Failure(what + QStringLiteral(": not valid UTF-8"));
    return text;
}

// The paragraphs of an OpenDocument part, one a line; spans join their text.
QString odfText(const QByteArray& xmlBytes, const QString& what) {
    QXmlStreamReader xml(xmlBytes);
    QString text;
    int depth = 0;  // inside how many paragraphs or headings
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        const bool paragraph = name == QLatin1String("text:p") || name == QLatin1String("text:h");
        if (xml.isStartElement()) {
            if (paragraph) ++depth;
            if (depth > 0 &&
                (name == QLatin1String("text:s") || name == QLatin1String("text:tab") ||
                 name == QLatin1String("text:line-break")))
                text += QLatin1Char(' ');
        } else if (xml.isEndElement() && paragraph) {
            --depth;
            text += QLatin1Char('\n');
        } else if (xml.isCharacters() && depth > 0) {
            text += xml.text();
        }
    }
    if (xml.hasError()) throw Failure(what + QStringLiteral(": ") + xml.errorString());
    return text;
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(path + QStringLiteral(": ") + file.errorString());
    return file.readAll();
}

// A caption's mnemonic: "Des&plaçament" reads "Desplaçament", "&&" an ampersand.
QString withoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// The current messages of a Qt translation file, one a paragraph.
QString translationFileText(const QString& path, bool translations) {
    QXmlStreamReader xml(readWhole(path));
    QString text;
    QString source;
    bool current = false;  // the message is neither obsolete nor vanished
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            current = type != QLatin1String("obsolete") && type != QLatin1String("vanished");
            const QString translation = xml.readElementText();
            if (current) text += withoutMnemonic(translations ? translation : source) + "\n\n";
        }
    }
    if (xml.hasError()) throw Failure(path + QStringLiteral(": ") + xml.errorString());
    return text;
}

// A pictures' words file: an object of Catalan texts and their translations;
// a key that starts with an underscore is a note.
QString wordsFileText(const QString& path, bool translations) {
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(readWhole(path), &error);
    if (!json.isObject()) throw Failure(path + QStringLiteral(": ") + error.errorString());
    QString text;
    const QJsonObject words = json.object();
    for (auto it = words.begin(); it != words.end(); ++it)
        if (!it.key().startsWith(QLatin1Char('_')))
            text += (translations ? it.value().toString() : it.key()) + "\n\n";
    return text;
}

QString documentText(const QString& path, bool translations) {
    if (path.endsWith(QLatin1String(".ts"))) return translationFileText(path, translations);
    if (path.endsWith(QLatin1String(".json"))) return wordsFileText(path, translations);
    if (path.endsWith(QLatin1String(".txt"))) {
        // A placeholder the build fills in (@VERSION@) is no word of the text.
        static const QRegularExpression placeholder(QStringLiteral("@[A-Z_]+@"));
        return utf8(readWhole(path), path).replace(placeholder, QStringLiteral(" "));
    }
    if (path.endsWith(QLatin1String(".pdf")))
        return utf8(run(QStringLiteral("pdftotext"),
                        {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         QStringLiteral("-nopgbrk"), path, QStringLiteral("-")}),
                    path);
    if (path.endsWith(QLatin1String(".odt"))) {
        // The styles part, where there is one, holds the page headers and footers.
        const QStringList parts =
            utf8(run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path}), path)
                .split(QLatin1Char('\n'));
        QString text;
        for (const QString& part : {QStringLiteral("content.xml"), QStringLiteral("styles.xml")})
            if (parts.contains(part))
                text += odfText(run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part}),
                                path + QLatin1Char(':') + part);
        return text;
    }
    throw Failure(path + QStringLiteral(": neither a document nor a file of the programs' texts"));
}

bool isScript(char32_t c) {  // subscript and superscript digits and signs
    return (c >= 0x2070 && c <= 0x209C) || c == 0xB2 || c == 0xB3 || c == 0xB9;
}

bool hasScript(const QString& word) {
    for (const char32_t c : word.toUcs4())
        if (isScript(c)) return true;
    return false;
}

bool isWordChar(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || isScript(c) || c == U'\'' ||
           c == U'’' || c == U'·' || c == U'-';
}

struct Word {
    QString text;
    QString line;  // where it was found
};

// The words of a text. Apostrophes, middle dots and hyphens belong to a word
// only inside it; a word hyphenated at the end of a line goes on with the
// next. An ion's charge written in plain digits (Zn2+, SO₄2−) is no part of
// its symbol.
QList<Word> words(const QString& text) {
    static const QString edges = QStringLiteral("'’·-");
    static const QRegularExpression charge(
        QStringLiteral(R"(^(.*[A-Za-z\x{2080}-\x{2089})])\d+$)"));
    QList<Word> list;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString carried;
    for (const QString& line : lines) {
        QList<uint> chars = line.toUcs4();
        // The hyphen a word broken at its hyphen repeats on the next line.
        if (!carried.isEmpty() && !chars.isEmpty() && chars.front() == '-') chars.removeFirst();
        QString current = carried;
        carried.clear();
        auto finish = [&](char32_t next, bool atEnd) {
            if (atEnd && current.endsWith(QLatin1Char('-')) && current.size() > 1 &&
                current[current.size() - 2].isLower()) {
                carried = current;
                return;
            }
            while (!current.isEmpty() && edges.contains(current.front())) current.remove(0, 1);
            bool minus = false;
            while (!current.isEmpty() && edges.contains(current.back())) {
                minus = minus || current.back() == QLatin1Char('-');
                current.chop(1);
            }
            if (minus || next == U'+' || next == U'−') {
                const QRegularExpressionMatch m = charge.match(current);
                if (m.hasMatch()) current = m.captured(1);
            }
            current.replace(QChar(u'’'), QLatin1Char('\''));
            bool letters = false;
            for (const QChar c : current) letters = letters || c.isLetter();
            if (letters) list.append({current, line.simplified()});
            current.clear();
        };
        for (const uint u : chars) {
            const char32_t c = u;
            if (isWordChar(c))
                current += QString::fromUcs4(&c, 1);
            else
                finish(c, false);
        }
        finish(U'\n', true);
    }
    return list;
}

// An ordinal written with figures: 1r, 2n, 3r, 4t, 5è, 1a, 2es.
bool isOrdinal(const QString& word) {
    static const QRegularExpression ordinal(
        QStringLiteral(R"(^\d+(r|n|t|è|a|rs|ns|ts|ns|ens|es)$)"));
    return ordinal.match(word).hasMatch();
}

// The project's terms, one a line; '#' starts a comment.
QStringList readList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(path + QStringLiteral(": ") + file.errorString());
    QStringList entries;
    int number = 0;
    for (const QString& raw : utf8(file.readAll(), path).split(QLatin1Char('\n'))) {
        ++number;
        const QString entry = raw.section(QLatin1Char('#'), 0, 0).trimmed();
        if (entry.isEmpty()) continue;
        if (entry.contains(QLatin1Char(' ')))
            throw Failure(QStringLiteral("%1:%2: one word a line").arg(path).arg(number));
        if (entries.contains(entry))
            throw Failure(
                QStringLiteral("%1:%2: \"%3\" is listed twice").arg(path).arg(number).arg(entry));
        entries << entry;
    }
    return entries;
}

// The words that the dictionary does not know, from hunspell's pipe mode:
// each line is checked on its own and answered by a blank-line-ended block.
QSet<QString> unknownToDictionary(const QString& dictionary, const QStringList& candidates) {
    QByteArray input;
    for (const QString& w : candidates) input += "^" + w.toUtf8() + "\n";
    const QString answer = utf8(run(QStringLiteral("hunspell"),
                                    {QStringLiteral("-a"), QStringLiteral("-i"),
                                     QStringLiteral("UTF-8"), QStringLiteral("-d"), dictionary},
                                    input),
                                QStringLiteral("hunspell"));
    QStringList lines = answer.split(QLatin1Char('\n'));
    if (lines.isEmpty() || !lines.front().startsWith(QLatin1String("@(#)")))
        throw Failure(QStringLiteral("hunspell: unexpected answer"));
    lines.removeFirst();
    QSet<QString> unknown;
    qsizetype at = 0;
    for (const QString& w : candidates) {
        bool known = true;
        for (; at < lines.size() && !lines[at].isEmpty(); ++at)
            known = known &&
                    (lines[at] == QLatin1String("*") || lines[at].startsWith(QLatin1Char('+')) ||
                     lines[at] == QLatin1String("-"));
        if (at >= lines.size()) throw Failure(QStringLiteral("hunspell: answer cut short"));
        ++at;  // the blank line that ends this word's answer
        if (!known) unknown.insert(w);
    }
    return unknown;
}

// A sentence starts with a capital: a listed lower-case term may too.
QString listed(const QSet<QString>& list, const QString& word) {
    if (list.contains(word)) return word;
    const QString lower = word.left(1).toLower() + word.mid(1);
    if (lower != word && list.contains(lower)) return lower;
    return {};
}

// The term after an elided article or preposition: d'NH₃, l'H₂.
QString withoutElision(const QString& word) {
    const qsizetype at = word.indexOf(QLatin1Char('\''));
    if (at < 1 || at > 2) return {};
    const QString head = word.left(at).toLower();
    static const QStringList elided = {"l", "d", "s", "m", "t", "n", "qu"};
    return elided.contains(head) ? word.mid(at + 1) : QString();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks the spelling of the Brenova documents and programs' texts."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("PDF or ODT documents, translation files (.ts), pictures' words "
                       "(.json), prose (.txt)"));
    const QCommandLineOption wordsOption(QStringLiteral("words"),
                                         QStringLiteral("The project's word list."),
                                         QStringLiteral("file"));
    const QCommandLineOption dictionaryOption(
        QStringLiteral("dictionary"), QStringLiteral("hunspell dictionary, without .dic/.aff."),
        QStringLiteral("path"));
    const QCommandLineOption stampOption(QStringLiteral("stamp"),
                                         QStringLiteral("File to write when the check passes."),
                                         QStringLiteral("file"));
    const QCommandLineOption translationsOption(
        QStringLiteral("translations"),
        QStringLiteral("Check the translations of .ts and .json files, not their Catalan."));
    parser.addOptions({wordsOption, dictionaryOption, stampOption, translationsOption});
    parser.process(app);
    const QStringList documents = parser.positionalArguments();
    if (documents.isEmpty() || !parser.isSet(wordsOption) || !parser.isSet(dictionaryOption))
        parser.showHelp(2);

    try {
        const QString listPath = parser.value(wordsOption);
        const QStringList entries = readList(listPath);
        const QSet<QString> list(entries.begin(), entries.end());

        // Every word of every document, the first place each is found.
        QMap<QString, QPair<QString, QString>> found;  // word -> (document, line)
        for (const QString& path : documents)
            for (const Word& w : words(documentText(path, parser.isSet(translationsOption))))
                if (!found.contains(w.text))
                    found.insert(w.text, {QFileInfo(path).fileName(), w.line});

        // A listed term is known as it is; any other word is the dictionary's,
        // unless it has a subscript or superscript. After an elided article
        // or preposition the term that follows may be known on its own (d'NH₃).
        QSet<QString> used;
        QSet<QString> toDictionary;
        auto listedOrQueued = [&](const QString& w) {
            const QString term = listed(list, w);
            if (!term.isEmpty()) {
                used.insert(term);
                return true;
            }
            if (!hasScript(w)) toDictionary.insert(w);
            return false;
        };
        QStringList pending;  // words the dictionary decides
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            const QString& w = it.key();
            if (isOrdinal(w)) continue;
            const QString rest = withoutElision(w);
            const bool known = listedOrQueued(w) || (!rest.isEmpty() && listedOrQueued(rest));
            if (!known) pending << w;
        }
        for (const QString& e : entries)
            if (!hasScript(e)) toDictionary.insert(e);
        const QStringList asked(toDictionary.begin(), toDictionary.end());
        const QSet<QString> notInDictionary =
            unknownToDictionary(parser.value(dictionaryOption), asked);
        auto knownToDictionary = [&](const QString& w) {
            return !w.isEmpty() && !hasScript(w) && !notInDictionary.contains(w);
        };
        QStringList unknown;
        for (const QString& w : pending)
            if (!knownToDictionary(w) && !knownToDictionary(withoutElision(w))) unknown << w;

        QStringList faults;
        for (const QString& w : unknown) {
            const auto& [document, line] = found[w];
            faults << QStringLiteral("%1: \"%2\" is neither in the dictionary nor in %3: %4")
                          .arg(document, w, QFileInfo(listPath).fileName(), line.left(160));
        }
        for (const QString& e : entries) {
            if (!used.contains(e))
                faults << QStringLiteral("%1: \"%2\" is in no document").arg(listPath, e);
            else if (!hasScript(e) && !notInDictionary.contains(e))
                faults
                    << QStringLiteral("%1: \"%2\" is in the dictionary already").arg(listPath, e);
        }
        if (!faults.isEmpty()) {
            for (const QString& f : faults) std::fprintf(stderr, "%s\n", qPrintable(f));
            return 1;
        }
        if (parser.isSet(stampOption)) {
            QSaveFile stamp(parser.value(stampOption));
            if (!stamp.open(QIODevice::WriteOnly) || stamp.write("checked\n") < 0 ||
                !stamp.commit())
                throw Failure(parser.value(stampOption) + QStringLiteral(": ") +
                              stamp.errorString());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brenova-spellcheck: %s\n", e.what());
        return 2;
    }
    return 0;
}
