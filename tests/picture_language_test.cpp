// Pictures by the interface's language: a picture box loads the language's
// own picture where the build drew one, else the Catalan one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "tests/Language.h"
#include "toolkit/Controls.h"

namespace {

// A picture of a width in pixels at 96 dpi: 15 twips a pixel.
void makePicture(const QString& path, int width) {
    QImage img(width, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    ASSERT_TRUE(img.save(path)) << path.toStdString();
}

TEST(PicturesByLanguage, TheLanguagesOwnPictureElseTheCatalanOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir models(dir.filePath("Arxius_models"));
    ASSERT_TRUE(QDir().mkpath(models.filePath("es")));
    makePicture(models.filePath("RT_Sinte.bmp"), 40);     // Catalan
    makePicture(models.filePath("es/RT_Sinte.bmp"), 60);  // Spanish, longer words
    makePicture(models.filePath("RT_FeO.bmp"), 30);       // no words: Catalan only
    ASSERT_TRUE(models.mkpath("es/RT_HI.bmp"));           // a folder is not a picture
    makePicture(models.filePath("RT_HI.bmp"), 20);

    const struct {
        tk::Language language;
        const char* name;
        const char* loaded;  // relative to the models folder
        float width;         // twips
    } cases[] = {
        {tk::Language::Catalan, "RT_Sinte.bmp", "RT_Sinte.bmp", 600},
        {tk::Language::Spanish, "RT_Sinte.bmp", "es/RT_Sinte.bmp", 900},
        {tk::Language::English, "RT_Sinte.bmp", "RT_Sinte.bmp", 600},  // no English one
        {tk::Language::Spanish, "RT_FeO.bmp", "RT_FeO.bmp", 450},
        {tk::Language::Spanish, "RT_HI.bmp", "RT_HI.bmp", 300},
    };
    for (const auto& c : cases) {
        ForcedLanguage language(c.language);
        SCOPED_TRACE(std::string(tk::languageCode(c.language)) + " " + c.name);
        tk::PictureBox box("picBox");
        box.autoSize = true;
        ASSERT_TRUE(box.loadPicture(models.filePath(c.name).toStdString()));
        EXPECT_EQ(box.picture, models.filePath(c.loaded).toStdString());
        EXPECT_NEAR(box.width, c.width, 1);
    }

    // Relative paths, as the programs give them from their working folder, stay relative.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(tk::pictureFor("Arxius_models/RT_Sinte.bmp", "es"), "Arxius_models/es/RT_Sinte.bmp");
    EXPECT_EQ(tk::pictureFor("Arxius_models/RT_Sinte.bmp", "ca"), "Arxius_models/RT_Sinte.bmp");
    QDir::setCurrent(saved);

    // A language's missing picture falls back; a missing Catalan one leaves the box empty.
    ForcedLanguage spanish(tk::Language::Spanish);
    tk::PictureBox box("picBox");
    EXPECT_FALSE(box.loadPicture(models.filePath("RT_NH3.bmp").toStdString()));
    EXPECT_TRUE(box.picture.empty());
}

// Every picture the build drew for a language stands for a Catalan one of the
// same name: a picture only a language has would be missing in Catalan.
TEST(PicturesByLanguage, TheBuildsPicturesOfALanguageReplaceCatalanOnes) {
    const QDir models(QString(BRENOVA_APP_DIR) + "/Arxius_models");
    if (!models.exists("RT_Sinte.bmp")) GTEST_SKIP() << "pictures not generated";
    for (const char* language : {"es", "en"}) {
        const QStringList own = QDir(models.filePath(language)).entryList(QDir::Files);
        EXPECT_TRUE(own.contains("RT_Sinte.bmp")) << language;
        for (const QString& name : own)
            EXPECT_TRUE(models.exists(name)) << language << "/" << name.toStdString();
    }
}

}  // namespace
