// The title window as it shows on screens wider or taller than its layout.
#include <gtest/gtest.h>

#include <QImage>

#include "launcher/Models.h"
#include "launcher/StartUp.h"
#include "launcher/tests/Support.h"
#include "tests/Env.h"
#include "toolkit/qt/FormView.h"

namespace quilmara {
namespace {

TEST(QuilmaraTitleView, TheWaterTextureReachesEveryEdgeOfTheWindow) {
    TestEnv env;
    testing::TempDir work;
    testing::WorkingDir cwd(work.path());
    std::filesystem::create_directories(work.path() / "Arxius_models");
    // A texture of one plain colour, far from the window's lilac, a little
    // larger than the layout (15 twips a pixel), as the real one is.
    QImage texture(1134, 850, QImage::Format_RGB32);
    texture.fill(QColor(0, 128, 0));
    ASSERT_TRUE(texture.save(QString::fromStdString(work.file("Arxius_models/Fons_aigua.jpg"))));
    // On the large profile the layout is larger than the texture.
    for (auto [scale, size] :
         {std::pair{1.0f, QSize(1024, 768)}, std::pair{1.125f, QSize(1920, 1080)},
          std::pair{1.125f, QSize(1366, 768)}, std::pair{1.125f, QSize(1280, 1024)}}) {
        SCOPED_TRACE(size.width());
        screenScale = scale;
        screenNonStandard = scale == 1 ? sim::False : sim::True;
        Models m;
        m.countFile = work.file("Optim_boles.txt");
        m.load();
        m.tmrRellotge.setEnabled(false);
        tk::FormWindow view(m);
        view.resize(size);
        view.sync();
        QImage img(view.size(), QImage::Format_RGB32);
        view.render(&img);
        const QRect canvas = view.canvas()->geometry();
        const QPoint corners[] = {canvas.topLeft() + QPoint(2, 2),
                                  canvas.topRight() + QPoint(-2, 2),
                                  canvas.bottomLeft() + QPoint(2, -2),
                                  canvas.bottomRight() + QPoint(-2, -2), canvas.center()};
        for (QPoint at : corners) {
            const QColor c = img.pixelColor(at);
            EXPECT_TRUE(c.green() > 100 && c.red() < 40 && c.blue() < 40)
                << at.x() << "," << at.y() << " is " << c.red() << "," << c.green() << ","
                << c.blue();
        }
    }
    screenScale = 1;
    screenNonStandard = sim::False;
}

}  // namespace
}  // namespace quilmara
