// brenova-gendocs: turns the text sources of the classroom documents into
// PDF and OpenDocument files at build time.
//
//   brenova-gendocs book|slides|odt|form --css FILE.css --out OUTPUT [--blank-first-line]
//   [--probe PROGRAM --samples FILE.json] SOURCE.html

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "render.h"
#include "samples.h"
#include "source.h"

// Turns one HTML source and one style sheet into a finished document. The command line is checked
// first, then both texts are read, the HTML is optionally expanded through Samples, and the result
// goes to the writer chosen by the mode. Failures inside the try block surface as exceptions and
// end in one message on stderr with exit code 1, while a wrong command line gives the help text
// and exit code 2.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the Brenova classroom documents."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("mode"),
                                 QStringLiteral("book, slides, odt or form"));
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("HTML source"));
    const QCommandLineOption style(QStringLiteral("css"), QStringLiteral("Style sheet."),
                                   QStringLiteral("file"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Output file."),
                                 QStringLiteral("file"));
    const QCommandLineOption blank(QStringLiteral("blank-first-line"),
                                   QStringLiteral("Start the text with an empty line."));
    const QCommandLineOption probe(QStringLiteral("probe"),
                                   QStringLiteral("The headless probe that runs the model."),
                                   QStringLiteral("program"));
    const QCommandLineOption samples(QStringLiteral("samples"),
                                     QStringLiteral("Runs, tables and screenshots to make."),
                                     QStringLiteral("file"));
    parser.addOptions({style, out, blank, probe, samples});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    // showHelp ends the process, so args[0] and args[1] exist in everything that follows,
    // including the catch block.
    if (args.size() != 2 || !parser.isSet(style) || !parser.isSet(out)) parser.showHelp(2);
    const QString mode = args[0];
    try {
        const QString css = gendocs::readText(parser.value(style));
        QString html = gendocs::readText(args[1]);
        // Declared outside the if that fills it, because currentSamples() receives only a raw
        // pointer: the object has to outlive the rendering calls further down. It stays null when
        // no probe is given.
        std::unique_ptr<gendocs::Samples> runs;
        // Passes when both options are given or neither is; one alone is refused before the probe
        // is used.
        if (parser.isSet(probe) != parser.isSet(samples))
            throw gendocs::Error(QStringLiteral("--probe and --samples go together"));
        if (parser.isSet(probe)) {
            runs = std::make_unique<gendocs::Samples>(parser.value(probe), parser.value(samples));
            gendocs::currentSamples() = runs.get();
            // Expansion replaces html before the mode is looked at, so all four modes work on the
            // expanded text.
            html = runs->expand(html);
        }
        // Only odt and form receive the blank-first-line flag; book and slides ignore it. An
        // unknown mode is reported only here, after the files were read and the samples expanded.
        if (mode == QLatin1String("book"))
            gendocs::renderBook(html, css, parser.value(out));
        else if (mode == QLatin1String("slides"))
            gendocs::renderSlides(gendocs::splitSlides(html), css, parser.value(out));
        else if (mode == QLatin1String("odt"))
            gendocs::writeOdt(html, css, parser.value(out), parser.isSet(blank));
        else if (mode == QLatin1String("form"))
            gendocs::writeForm(html, css, parser.value(out), parser.isSet(blank));
        else
            throw gendocs::Error(QStringLiteral("unknown mode: ") + mode);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brenova-gendocs: %s: %s\n", qPrintable(args[1]), e.what());
        return 1;
    }
    return 0;
}
