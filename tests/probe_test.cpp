// The headless probe, driven as a developer would: commands in, JSON out.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

namespace {

struct ProbeRun {
    QStringList lines;  // answers, one a line
    QString errors;
};

ProbeRun runProbe(const QStringList& args, const QString& script,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(BRENOVA_PROBE, args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(script.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    ProbeRun r;
    r.lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.errors = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QJsonObject json(const QString& line) {
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

class Probe : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString countFile(int count) {
        QString path = dir.filePath("Optim_boles.txt");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QString(" .07\r\n %1\r\n").arg(count).toLatin1());
        return path;
    }
};

// rows sets the rows of the next csv and xlsx as the save dialog's choice
// does; a choice it does not know is refused and changes nothing.
TEST_F(Probe, RowsChoosesTheRowsOfTheDataFile) {
    const QString path = dir.filePath("dades.csv");
    struct Case {
        const char* rows;
        int lines;  // the header and the rows of 3 s of a run at 50 ms a step
        bool refused;
    } cases[] = {{"", 62, false},
                 {"rows 0.1\n", 32, false},
                 {"rows 1\n", 5, false},
                 {"rows 1\nrows step\n", 62, false},
                 {"rows 1\nrows 2\n", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        ProbeRun r =
            runProbe({"--count-file", countFile(81)},
                     "menu SintNH3\nadvance 3000\n" + QString(c.rows) + "csv " + path + "\n");
        EXPECT_EQ(r.errors.contains("rows takes step, 0.1 or 1"), c.refused)
            << r.errors.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), c.lines);
        if (c.lines == 5) {
            EXPECT_TRUE(lines[4].startsWith("60,3000,")) << lines[4].toStdString();
        }
    }
}

// Run as a developer runs it, without a runtime folder named: it answers
// and says nothing else.
TEST_F(Probe, ADefaultRunPrintsNoWarningOfItsOwn) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    env.remove("XDG_CACHE_HOME");
    env.insert("HOME", dir.path());
    ProbeRun r = runProbe({}, "dump reactionCode\n", env);
    EXPECT_EQ(r.lines, QStringList{R"({"reactionCode":""})"});
    EXPECT_EQ(r.errors.toStdString(), "");
}

// The release in the build's project() reaches the programs.
TEST_F(Probe, VersionIsTheBuildsRelease) {
    ProbeRun r = runProbe({}, "version\n");
    EXPECT_EQ(r.lines, QStringList{BRENOVA_VERSION}) << r.errors.toStdString();
}

// --help lists the options and every command with its synopsis; each command
// it lists is one the probe runs, and the README names each of them.
TEST_F(Probe, HelpListsEveryCommandItRuns) {
    QProcess p;
    p.start(BRENOVA_PROBE, {"--help"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString help = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* option : {"--width TWIPS", "--count-file PATH", "--seed N", "--lang"})
        EXPECT_TRUE(help.contains(option)) << option;
    const qsizetype at = help.indexOf("Commands:");
    ASSERT_GE(at, 0) << help.toStdString();
    QStringList names;
    for (const QString& line : help.mid(at).split('\n').mid(1))
        if (!line.trimmed().isEmpty()) names << line.trimmed().section(' ', 0, 0);
    for (const char* known : {"menu", "tick", "dump", "csv", "chart", "quit"})
        EXPECT_TRUE(names.contains(known)) << known;
    // A listed command runs (with nothing to act on it may complain, but
    // it is never unknown); "quit" ends the probe.
    names.removeAll("quit");
    ProbeRun r = runProbe({}, names.join("\n") + "\n");
    EXPECT_FALSE(r.errors.contains("unknown command")) << r.errors.toStdString();
    EXPECT_EQ(runProbe({}, "quit\nversion\n").lines, QStringList{});
    QFile readme(QString(BRENOVA_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    for (const QString& name : names)
        EXPECT_TRUE(text.contains("`" + name)) << name.toStdString() << " is not in the README";
}

// The probe speaks the language of --lang, else of the environment, as the
// simulator does, and refuses a language it does not have.
TEST_F(Probe, TakesTheLanguageOfItsOptionOrTheEnvironment) {
    struct Case {
        QStringList args;
        const char* language;  // LANGUAGE, or null for unset
        const char* caption;   // the step button's
    } cases[] = {
        {{}, nullptr, "Un pas"},         {{}, "en", "Step"},
        {{}, "es_ES:en", "Paso"},        {{"--lang", "en"}, "es", "Step"},
        {{"--lang=ca"}, "en", "Un pas"}, {{"--lang", "es"}, nullptr, "Paso"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString() +
                     " LANGUAGE=" + (c.language ? c.language : "-"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(v);
        if (c.language) env.insert("LANGUAGE", c.language);
        ProbeRun r = runProbe(c.args, "dump cmdPas\n", env);
        ASSERT_EQ(r.lines.size(), 1);
        EXPECT_EQ(json(r.lines[0])["cmdPas"].toObject()["Caption"].toString().toStdString(),
                  c.caption);
    }
    QProcess p;
    p.start(BRENOVA_PROBE, {"--lang", "fr"});
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("fr"));
}

TEST_F(Probe, ProfileAndCountFromItsOptions) {
    struct Case {
        int width, count;
        double scale;
        int side;
    } cases[] = {{16000, 250, 1, 16}, {16001, 250, 1.125, 16}, {13999, 50, 0.78125, 9}};
    for (auto c : cases) {
        ProbeRun r =
            runProbe({"--width", QString::number(c.width), "--count-file", countFile(c.count)},
                     "dump screenScale nSide nCalibrated reactionCode\n");
        ASSERT_EQ(r.lines.size(), 1) << r.errors.toStdString();
        QJsonObject o = json(r.lines[0]);
        EXPECT_DOUBLE_EQ(o["screenScale"].toDouble(), c.scale) << c.width;
        EXPECT_EQ(o["nSide"].toInt(), c.side);
        EXPECT_EQ(o["nCalibrated"].toInt(), c.side * c.side);
        EXPECT_EQ(o["reactionCode"].toString(), "");
    }
}

TEST_F(Probe, ContainerOfTheWorkedExample) {
    // FeO on the standard screen: box width, offsets, height, inset, Caja width and Left.
    struct Case {
        int count;
        double boxWidth, back, boxHeight, inset, cajaWidth, cajaLeft;
    } cases[] = {{81, 3188.8, 478.3, 6956.9, 1126.4, 6000, 1775},
                 {256, 5669.0, 850.3, 6718.8, 160, 6919.3, 1315.3},
                 {400, 7086.2, 1062.9, 6582.7, 160, 8549.2, 500.4}};
    for (auto c : cases) {
        ProbeRun r =
            runProbe({"--count-file", countFile(c.count)},
                     "menu SintFeO\n"
                     "dump boxWidth backDx backDy boxHeight boxLeftInset cajaWidth Caja\n");
        ASSERT_EQ(r.lines.size(), 1) << r.errors.toStdString();
        QJsonObject o = json(r.lines[0]);
        EXPECT_NEAR(o["boxWidth"].toDouble(), c.boxWidth, 0.05) << c.count;
        EXPECT_NEAR(o["backDx"].toDouble(), c.back, 0.05);
        EXPECT_EQ(o["backDx"].toDouble(), o["backDy"].toDouble());
        EXPECT_NEAR(o["boxHeight"].toDouble(), c.boxHeight, 0.05);
        EXPECT_NEAR(o["boxLeftInset"].toDouble(), c.inset, 0.05);
        EXPECT_NEAR(o["cajaWidth"].toDouble(), c.cajaWidth, 0.05);
        EXPECT_NEAR(o["Caja"].toObject()["Left"].toDouble(), c.cajaLeft, 0.05);
        EXPECT_NEAR(o["Caja"].toObject()["Width"].toDouble(), c.cajaWidth, 0.05);
    }
}

TEST_F(Probe, FacesReadBackWithPixel) {
    // A point inside the back wall, on the floor through the front, and outside the box.
    ProbeRun r = runProbe({"--count-file", countFile(81)},
                          "menu SintFeO\n"
                          "dump boxLeftInset backDx drawTopInset boxWidth boxHeight\n"
                          "pixel 10 10\n");
    ASSERT_EQ(r.lines.size(), 2) << r.errors.toStdString();
    EXPECT_EQ(r.lines[1], "[220, 255, 255]") << "the background outside the box";
    QJsonObject o = json(r.lines[0]);
    double x =
        o["boxLeftInset"].toDouble() + o["backDx"].toDouble() + 0.3 * o["boxWidth"].toDouble();
    double y = o["drawTopInset"].toDouble() + 0.5 * o["boxHeight"].toDouble();
    ProbeRun face =
        runProbe({"--count-file", countFile(81)},
                 QString("menu SintFeO\npixel %1 %2\n").arg(std::floor(x)).arg(std::floor(y)));
    ASSERT_EQ(face.lines.size(), 1);
    EXPECT_EQ(face.lines[0], "[255, 255, 200]") << "the back wall is filled pale yellow";
}

TEST_F(Probe, MenusClicksTimersAndRefusals) {
    // Its captions are the Catalan ones.
    ProbeRun r = runProbe({"--lang", "ca", "--count-file", countFile(81)},
                          "menu DescomHI\n"
                          "menu SintNH3\n"
                          "menu Síntesi > Amoníac\n"  // the path of captions a person reads
                          "menu Nothing > Here\n"
                          "menu AccionsCongelar\n"
                          "tick 5\n"
                          "dump tmrRellotge menus\n"
                          "menu AccionsCongelar\n"
                          "menu EinesVel\n"
                          "scroll 7\n"
                          "menu EinesCrono\n"
                          "button cmdIniciCrono\n"
                          "advance 1050\n"
                          "dump tmrRellotge lblSegons VScrollVel\n");
    ASSERT_EQ(r.lines.size(), 2) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains("menu item SintNH3 is disabled"));
    EXPECT_TRUE(r.errors.contains("menu item Síntesi > Amoníac is disabled"));
    EXPECT_TRUE(r.errors.contains("no menu item Nothing > Here"));
    QJsonObject frozen = json(r.lines[0]);
    EXPECT_FALSE(frozen["tmrRellotge"].toObject()["Enabled"].toBool());
    QJsonObject m = frozen["menus"].toObject();
    EXPECT_EQ(m["Accions > Descongelar Imatge"].toObject()["Name"].toString(), "AccionsCongelar");
    EXPECT_FALSE(m["Síntesi"].toObject()["Enabled"].toBool());
    EXPECT_TRUE(m["Descomposició"].toObject()["Enabled"].toBool());
    QJsonObject after = json(r.lines[1]);
    EXPECT_TRUE(after["tmrRellotge"].toObject()["Enabled"].toBool());
    EXPECT_EQ(after["tmrRellotge"].toObject()["Interval"].toInt(), 7);
    EXPECT_EQ(after["VScrollVel"].toObject()["Value"].toInt(), 7);
    EXPECT_EQ(after["lblSegons"].toObject()["Caption"].toString(), " 1");
}

// Keys go to the window on top as the keyboard's would, and act as their menu items.
TEST_F(Probe, KeysAndTheStepAndRestartCommands) {
    // Its captions are the Catalan ones.
    ProbeRun r = runProbe({"--lang", "ca", "--count-file", countFile(81)},
                          "menu SintNH3\n"
                          "key Right\n"
                          "menu EinesAugmentar\n"
                          "key Space\n"
                          "dump posX menus\n"
                          "key Right\n"
                          "dump posX\n"
                          "advance 2000\n"
                          "menu AccionsAvancar\n"
                          "dump posX\n"
                          "key Ctrl+R\n"
                          "menu AccionsReiniciar\n"
                          "dump nSide nReactionParticles\n"
                          "key NoSuchKey\n"
                          "key F1\n"
                          "key Escape\n"
                          "key Escape\n"
                          "key Ctrl+Q\n"
                          "dump nSide\n");
    ASSERT_EQ(r.lines.size(), 4) << r.errors.toStdString();  // Ctrl+Q ended it
    QStringList complaints;  // what the probe said of its keys, among Qt's own warnings
    for (const QString& l : r.errors.split('\n'))
        if (l.startsWith("key ") || l.startsWith("no key ")) complaints << l;
    EXPECT_EQ(complaints.join(" | ").toStdString(),
              "key Right does nothing in Reaccions | no key NoSuchKey | "
              "key Esc does nothing in Reaccions");
    const QJsonObject frozen = json(r.lines[0]);
    const QJsonObject m = frozen["menus"].toObject();
    const QJsonObject step = m["Accions > Avançar un pas"].toObject();
    EXPECT_EQ(step["Name"].toString(), "AccionsAvancar");
    EXPECT_TRUE(step["Enabled"].toBool());
    EXPECT_EQ(step["Shortcut"].toString(), "Right");
    EXPECT_EQ(m["Accions > Reiniciar la reacció"].toObject()["Shortcut"].toString(), "Ctrl+R");
    const QJsonArray x0 = frozen["posX"].toArray(), x1 = json(r.lines[1])["posX"].toArray(),
                     x2 = json(r.lines[2])["posX"].toArray();
    EXPECT_NE(x1, x0);  // one step by key
    EXPECT_NE(x2, x1);  // one by the menu; the time between moved nothing
    const QJsonObject restarted = json(r.lines[3]);
    EXPECT_EQ(restarted["nSide"].toInt(), 10);
    EXPECT_EQ(restarted["nReactionParticles"].toInt(), 100);
}

TEST_F(Probe, FullDumpHasStateControlsMenusAndDesktop) {
    ProbeRun r = runProbe({"--count-file", countFile(81)}, "menu FinGuia\ndump\n");
    ASSERT_EQ(r.lines.size(), 1);
    QJsonObject o = json(r.lines[0]);
    for (const char* key : {"nMolecules", "countNH3", "reactionCode", "controls", "menus",
                            "messages", "opened", "clipboard", "colorEdge"})
        EXPECT_TRUE(o.contains(key)) << key;
    QJsonObject controls = o["controls"].toObject();
    for (const char* c :
         {"Caja", "AtomA(0)", "lblTipus(6)", "txt4", "picIo(9)", "tmrRellotge", "Crono"})
        EXPECT_TRUE(controls.contains(c)) << c;
    EXPECT_EQ(o["opened"].toArray()[0].toString(), "Arxius_models/G_Brenova.pdf");
    EXPECT_EQ(o["colorEdge"].toArray(), (QJsonArray{150, 0, 255}));
}

}  // namespace

TEST_F(Probe, SavesTheRecordedDataAndNamesItsColumns) {
    const QString good = dir.filePath("dades.csv");
    QFile blocker(dir.filePath("fitxer"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString bad = dir.filePath("fitxer/dades.csv");  // its folder is a file
    // In Catalan: the file's header and the message are the Catalan ones.
    ProbeRun r = runProbe({"--count-file", countFile(81), "--lang", "ca"},
                          "menu DescomHgO\nadvance 600\ndump series\n"
                          "csv " +
                              good + "\ncsv " + bad + "\ndump messages\n");
    ASSERT_EQ(r.lines.size(), 2) << r.errors.toStdString();
    const QJsonObject series = json(r.lines[0])["series"].toObject();
    EXPECT_EQ(series["rows"].toInt(), 12);
    QStringList columns;
    for (const QJsonValue& v : series["columns"].toArray()) columns << v.toString();
    EXPECT_EQ(columns, (QStringList{"pas", "temps_ms", "Òxid mercúric(HgO) inicial",
                                    "Òxid mercúric(HgO) present", "Molècules oxigen (gas)",
                                    "Àtoms mercuri (gas)"}));

    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 14);
    QStringList quoted;
    for (const QString& c : columns) quoted << '"' + c + '"';
    EXPECT_EQ(lines[0], quoted.join(','));
    EXPECT_TRUE(lines[1].startsWith("0,0,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[13].startsWith("12,600,")) << lines[13].toStdString();

    // The failed write: a message, and nothing left beside the good file.
    const QJsonArray messages = json(r.lines[1])["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].toString().startsWith("El procés requerit ha fallat\n"));
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, (QStringList{"Optim_boles.txt", "dades.csv", "fitxer"}));
    EXPECT_TRUE(r.errors.contains("cannot write")) << r.errors.toStdString();
}

// The same run saved in each language: the header in that language, the
// rows the same numbers.
TEST_F(Probe, TheDataFileHeadsItsColumnsInTheInterfacesLanguage) {
    auto saved = [&](const char* language) {
        const QString path = dir.filePath(QString("dades-%1.csv").arg(language));
        ProbeRun r = runProbe({"--count-file", countFile(81), "--lang", language},
                              "menu DescomHgO\nadvance 600\ncsv " + path + "\n");
        EXPECT_TRUE(r.errors.isEmpty()) << r.errors.toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        return QString::fromUtf8(file.readAll().mid(3)).split("\r\n", Qt::SkipEmptyParts);
    };
    const QStringList ca = saved("ca"), es = saved("es"), en = saved("en");
    ASSERT_EQ(ca.size(), 14);
    EXPECT_TRUE(es[0].startsWith("\"paso\",\"tiempo_ms\",")) << es[0].toStdString();
    EXPECT_TRUE(en[0].startsWith("\"step\",\"time_ms\",")) << en[0].toStdString();
    EXPECT_TRUE(es[0].contains("mercurio")) << es[0].toStdString();
    EXPECT_TRUE(en[0].contains("Mercury")) << en[0].toStdString();
    EXPECT_EQ(es.mid(1), ca.mid(1));
    EXPECT_EQ(en.mid(1), ca.mid(1));
}

// `stall` holds the clock's timers up as a busy machine does: the animation
// catches up what it can, and a second of dropped ticks shows in `dump pace`,
// while `tick` stays one tick each.
TEST_F(Probe, AStalledLoopDropsTicksAndSaysSo) {
    QString script = "menu SintNH3\nscroll 1\nadvance 100\ndump pace series\n";
    for (int i = 0; i < 20; ++i) script += "stall 69\nadvance 1\n";
    script += "dump pace\ntick 5\ndump series\nadvance 1500\ndump pace\n";
    // In Catalan: it reads the warning's text.
    ProbeRun r = runProbe({"--count-file", countFile(400), "--lang", "ca"}, script);
    ASSERT_EQ(r.lines.size(), 4) << r.errors.toStdString();
    const QJsonObject before = json(r.lines[0])["pace"].toObject();
    EXPECT_FALSE(before["behind"].toBool());
    EXPECT_EQ(before["warning"].toString(), "");
    EXPECT_EQ(json(r.lines[0])["series"].toObject()["rows"].toInt(), 100);
    const QJsonObject slow = json(r.lines[1])["pace"].toObject();
    EXPECT_TRUE(slow["behind"].toBool());
    EXPECT_EQ(slow["dropped"].toInt(), 20 * 19);
    EXPECT_EQ(slow["warning"].toString(),
              QString("L'ordinador no arriba a aquesta velocitat: va a %1 passos per segon")
                  .arg(slow["ticksPerSecond"].toInt()));
    EXPECT_NEAR(slow["ticksPerSecond"].toInt(), 51 * 1000 / 70, 10);
    EXPECT_EQ(json(r.lines[2])["series"].toObject()["rows"].toInt(), 100 + 20 * 51 + 5);
    EXPECT_FALSE(json(r.lines[3])["pace"].toObject()["behind"].toBool());
}

// On a machine that runs fifty ticks a second and less than a frame a second,
// every timeout drops ticks: the warning shows, with the rate it runs at.
TEST_F(Probe, ALoopSlowerThanAFrameASecondSaysSoAtTheRateItRuns) {
    QString script = "menu SintFeO\nscroll 1\nadvance 100\n";
    for (int i = 0; i < 8; ++i) script += "stall 1100\nadvance 1\n";
    script += "dump pace series\n";
    ProbeRun r = runProbe({"--count-file", countFile(400), "--lang", "ca"}, script);
    ASSERT_EQ(r.lines.size(), 1) << r.errors.toStdString();
    const QJsonObject pace = json(r.lines[0])["pace"].toObject();
    EXPECT_TRUE(pace["behind"].toBool());
    EXPECT_EQ(pace["dropped"].toInt(), 8 * 1050);
    // Each 1101 ms ran a batch of 50 ticks and the tick on time after it.
    EXPECT_EQ(json(r.lines[0])["series"].toObject()["rows"].toInt(), 100 + 8 * 51);
    EXPECT_EQ(pace["ticksPerSecond"].toInt(), 51 * 1000 / 1101);
    EXPECT_EQ(pace["warning"].toString(),
              QString("L'ordinador no arriba a aquesta velocitat: va a %1 passos per segon")
                  .arg(51 * 1000 / 1101));
}

namespace {

// How many pixels of an image are exactly a colour ("#rrggbb").
int pixelsOf(const QImage& image, const QString& colour) {
    const QRgb want = QColor(colour).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) | 0xff000000) == want;
    return n;
}

}  // namespace

// "Eines > Gràfic" opens the program's chart window; `chart` reads its
// controls as the run stands, and sets its axis and whole-run choices.
TEST_F(Probe, TheChartPanelsControlsFollowTheRun) {
    // In Catalan: it reads the window's captions.
    ProbeRun r = runProbe({"--count-file", countFile(81), "--lang", "ca"},
                          "chart dump\n"
                          "menu SintNH3\nmenu EinesGrafic\nadvance 5000\n"
                          "dump countNH3 countN2 countH2\nchart dump\n"
                          "chart axis steps\nchart whole on\ndump series\nchart dump\n"
                          "chart axis time\nchart dump\n"
                          "chart axis sideways\nchart whole maybe\nchart spin\n");
    ASSERT_EQ(r.lines.size(), 5) << r.errors.toStdString();
    for (const char* refusal : {"the chart window is not open", "chart axis needs time or steps",
                                "chart whole needs on or off", "unknown chart command spin"})
        EXPECT_TRUE(r.errors.contains(refusal)) << refusal << " in " << r.errors.toStdString();

    const QJsonObject counts = json(r.lines[0]);
    const int nh3 = counts["countNH3"].toInt(), n2 = counts["countN2"].toInt(),
              h2 = counts["countH2"].toInt();
    ASSERT_GT(nh3, 0) << "no ammonia formed in five seconds";
    const QJsonObject chart = json(r.lines[1]);
    EXPECT_EQ(chart["Title"].toString(), "Evolució de la reacció");
    EXPECT_TRUE(chart["Visible"].toBool());
    EXPECT_EQ(chart["AxisLabel"].toString(), "&Eix horitzontal:");
    EXPECT_EQ(chart["AxisChoices"].toArray(),
              (QJsonArray{"Temps de l'animació (s)", "Passos de la simulació"}));
    EXPECT_EQ(chart["Axis"].toString(), "Temps de l'animació (s)");
    EXPECT_EQ(chart["XAxis"].toObject()["Title"].toString(), "Temps de l'animació (s)");
    EXPECT_EQ(chart["YAxis"].toObject()["Title"].toString(), "Nombre de partícules");
    EXPECT_EQ(chart["WholeRun"].toObject(),
              (QJsonObject{{"Caption", "Tota la &durada"}, {"Checked", false}}));
    EXPECT_EQ(chart["TableCaption"].toString(), "Àtoms de cada element");
    EXPECT_EQ(chart["Rows"].toArray(), (QJsonArray{"A l'inici", "Ara"}));
    EXPECT_EQ(chart["Columns"].toArray(), (QJsonArray{"N", "H"}));
    // The table's atoms now are those of the counters now.
    EXPECT_EQ(chart["Cells"].toArray()[1].toArray(), (QJsonArray{2 * n2 + nh3, 2 * h2 + 3 * nh3}));
    for (const char* save : {"SaveData", "SaveChart"})
        EXPECT_TRUE(chart[save].toObject()["Enabled"].toBool()) << save;
    EXPECT_EQ(chart["SaveData"].toObject()["Caption"].toString(), "Desa les dades…");
    EXPECT_EQ(chart["SaveChart"].toObject()["Caption"].toString(), "Desa el gràfic…");
    EXPECT_EQ(chart["Spoken"].toString(), "Gràfic de l'evolució de la reacció");
    EXPECT_TRUE(
        chart["Summary"].toString().contains(QString("Molècules N H 3: %1, abans 0").arg(nh3)))
        << chart["Summary"].toString().toStdString();
    QStringList legend;
    for (const QJsonValue& v : chart["Legend"].toArray()) legend << v["Name"].toString();
    EXPECT_TRUE(legend.contains("Molècules NH₃")) << legend.join(", ").toStdString();
    EXPECT_EQ(chart["Warning"].toString(), "");

    // Steps over the whole run: the axis reaches the latest tick.
    const QJsonObject steps = json(r.lines[3]);
    const int ticks = json(r.lines[2])["series"].toObject()["rows"].toInt();
    EXPECT_EQ(steps["Axis"].toString(), "Passos de la simulació");
    EXPECT_EQ(steps["XAxis"].toObject()["Title"].toString(), "Passos de la simulació");
    EXPECT_TRUE(steps["WholeRun"].toObject()["Checked"].toBool());
    EXPECT_GE(steps["XAxis"].toObject()["Range"].toArray()[1].toDouble(), ticks);
    // Back to time: the same run in seconds, a twentieth of the steps at the default speed.
    const QJsonObject time = json(r.lines[4]);
    EXPECT_EQ(time["XAxis"].toObject()["Title"].toString(), "Temps de l'animació (s)");
    EXPECT_LT(time["XAxis"].toObject()["Range"].toArray()[1].toDouble(), ticks / 10.0);
    // Every axis is labelled from 0 in steps of 1, 2 or 5 times a power of ten, up to its end,
    // with the Catalan decimal sign.
    const QLocale catalan(QLocale::Catalan);
    for (const QJsonObject& dumped : {chart, steps, time})
        for (const char* name : {"XAxis", "YAxis"}) {
            const QJsonObject a = dumped[name].toObject();
            const QJsonArray labels = a["Labels"].toArray();
            SCOPED_TRACE(std::string(name) + " " + a["Title"].toString().toStdString());
            ASSERT_GE(labels.size(), 2);
            EXPECT_EQ(catalan.toDouble(labels.first().toString()), 0);
            EXPECT_DOUBLE_EQ(catalan.toDouble(labels.last().toString()),
                             a["Range"].toArray()[1].toDouble());
            const double step = catalan.toDouble(labels[1].toString());
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                        std::abs(mantissa - 5) < 1e-6)
                << "a step of " << step;
        }
}

// The chart window says so too when the machine does not keep up.
TEST_F(Probe, TheChartPanelShowsTheSpeedWarning) {
    QString script = "menu SintNH3\nmenu EinesGrafic\nscroll 1\nadvance 100\n";
    for (int i = 0; i < 20; ++i) script += "stall 69\nadvance 1\n";
    script += "dump pace\nchart dump\n";
    ProbeRun r = runProbe({"--count-file", countFile(400), "--lang", "ca"}, script);
    ASSERT_EQ(r.lines.size(), 2) << r.errors.toStdString();
    const QString warning = json(r.lines[0])["pace"].toObject()["warning"].toString();
    ASSERT_FALSE(warning.isEmpty());
    EXPECT_EQ(json(r.lines[1])["Warning"].toString().toStdString(), warning.toStdString());
}

// `chart shot` shows the window at a size as a person would see it; `chart
// picture` writes what "Desa el gràfic…" saves, whole or not at all.
TEST_F(Probe, ShootsTheChartPanelAndWritesItsPicture) {
    const QString shot = dir.filePath("finestra.png"), picture = dir.filePath("grafic.png");
    QFile blocker(dir.filePath("fitxer"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString bad = dir.filePath("fitxer/grafic.png");  // its folder is a file
    ProbeRun r = runProbe({"--count-file", countFile(81), "--lang", "ca"},
                          "chart shot 700 500 " + shot +
                              "\n"  // refused: not open yet
                              "menu DescomHgO\nmenu EinesGrafic\nadvance 8000\n"
                              "chart shot 700 500 " +
                              shot + "\nchart dump\nchart picture " + picture + "\nchart picture " +
                              bad + "\nchart shot 0 500 " + shot + "\ndump messages\n");
    ASSERT_EQ(r.lines.size(), 2) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains("the chart window is not open"));
    EXPECT_TRUE(r.errors.contains("cannot write " + bad)) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains("chart shot needs a width, a height and a file"));
    const QJsonObject chart = json(r.lines[0]);
    // Shot, the panel is back in its band of the main window (1366x768): as
    // high as the window under its menu bar.
    EXPECT_TRUE(chart["Visible"].toBool());
    EXPECT_GT(chart["Size"].toArray()[1].toInt(), 700);
    EXPECT_LT(chart["Size"].toArray()[0].toInt(), 683);
    const QJsonArray legend = chart["Legend"].toArray();
    ASSERT_FALSE(legend.isEmpty());

    const QImage window(shot), saved(picture);
    ASSERT_FALSE(window.isNull());
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(window.size(), QSize(700, 500));
    // The picture is the plot at twice its size on screen, under a title band.
    EXPECT_GT(saved.height(), window.height());
    EXPECT_EQ(QColor(saved.pixel(0, 0)), QColor(Qt::white));
    // Every species' line shows in both.
    for (const QJsonValue& line : legend) {
        const QString colour = line["Colour"].toString();
        EXPECT_GT(pixelsOf(window, colour), 50) << line["Name"].toString().toStdString();
        EXPECT_GT(pixelsOf(saved, colour), 200) << line["Name"].toString().toStdString();
    }
    // The failed write: the program's message, and nothing left beside the good files.
    const QJsonArray messages = json(r.lines[1])["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].toString().startsWith("El procés requerit ha fallat\n"));
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, (QStringList{"Optim_boles.txt", "finestra.png", "fitxer", "grafic.png"}));
}

// A line is drawn wider only while others run along it: opened before the
// first tick, when no line has a point yet, the window draws the lines as it
// does when opened later.
TEST_F(Probe, TheChartsLinesAreAsWideWhicheverMomentItOpens) {
    QList<QJsonArray> legends;
    for (const char* order :
         {"menu EinesGrafic\nadvance 5000\n", "advance 5000\nmenu EinesGrafic\n"}) {
        ProbeRun r = runProbe({"--count-file", countFile(81)},
                              QString("menu SintNH3\n") + order + "chart dump\n");
        ASSERT_EQ(r.lines.size(), 1) << r.errors.toStdString();
        legends << json(r.lines[0])["Legend"].toArray();
    }
    ASSERT_EQ(legends[0].size(), legends[1].size());
    ASSERT_FALSE(legends[0].isEmpty());
    for (qsizetype i = 0; i < legends[0].size(); ++i)
        EXPECT_EQ(legends[0][i].toObject()["Width"].toDouble(),
                  legends[1][i].toObject()["Width"].toDouble())
            << legends[1][i].toObject()["Name"].toString().toStdString();
}
