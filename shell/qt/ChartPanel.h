#pragma once
// "Evolució de la reacció", the main window's chart panel: draws the chart
// model with Qt Charts, the table of atoms of each element under it, the two
// save buttons and the warning that the machine does not keep the speed.
#include <QPen>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "shell/Chart.h"

class QChart;
class QBoxLayout;
class QChartView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineSeries;
class QPushButton;
class QSpacerItem;
class QTableWidget;
class QValueAxis;

namespace tk {
class FormWindow;
}

namespace shell {

class ChartPanel : public QWidget {
  public:
    // How the parts lie: under the plot or beside it; the legend in two columns or one; the axis
    // choices in a row or one over the other; the save buttons beside the table of atoms or under
    // it.
    struct Arrangement {
        bool plotBeside;
        int legendColumns;
        bool choicesInARow, buttonsBeside;
    };

    explicit ChartPanel(Reaccions& f, QWidget* parent = nullptr);

    // Follows the recording (at most ten times a second, while shown).
    void refresh();
    // The same at once, whatever the time (the probe reads the window between updates).
    void catchUp();
    const ChartModel& model() const { return model_; }
    // The horizontal axis as drawn: its end, steps and decimals.
    const AxisRange& xRange() const { return xRange_; }
    const std::vector<QLineSeries*>& series() const { return series_; }
    QTableWidget* table() const { return table_; }
    QLabel* warning() const { return warning_; }
    QChartView* view() const { return view_; }
    QComboBox* axisChoice() const { return axisChoice_; }
    QCheckBox* wholeRunBox() const { return wholeRun_; }
    QWidget* legend() const { return legend_; }
    QLabel* axisLabel() const { return axisLabel_; }
    QLabel* tableCaption() const { return caption_; }
    QPushButton* saveDataButton() const { return saveData_; }
    QPushButton* saveChartButton() const { return saveChart_; }
    // The picture "Desa el gràfic…" saves: a title band with the reaction, its
    // equation and the date, above the chart at twice its size on screen.
    QImage picture() const;
    // That picture as a PNG file at path, whole or not at all, as "Desa el gràfic…" writes it.
    bool savePicture(const std::string& path) const;
    // The least width at which every text shows whole in a panel of this
    // height, at the largest text it takes there (the main window gives it
    // that band).
    int leastWidth(int height);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void draw();
    void redrawAll();
    void fillLegend(const QFont& text, double penWidth);
    // The lines' pens and the legend's samples, as wide as the lines they run along ask.
    void drawPens();
    void arrange(const Arrangement& a);
    // Texts of `pixels` (the axes' and the table's in proportion).
    void scaleFonts(int pixels);
    // The largest text and the first arrangement at which every part has
    // room in the window's size, down to the smallest legible text.
    void fit();
    // The smallest text the panel takes, in its pixels, and the one it wants
    // in a panel of this height: the main window's counters', as the form's
    // texts follow the screen.
    int smallestText() const;
    int wantedText(int height) const;
    // The least size of the window's inside that the parts need as they now are.
    QSize needed();
    void saveData();
    void saveChart();
    // The name to save under, after the dialog; derive, if given, makes the
    // name written from the one accepted and the chosen filter; everyMs, if
    // given, is the rows chosen in the dialog (shell::kRowChoices).
    QString ask(const QString& title, const QString& extension, const QString& filters,
                QString* chosen, QString (*derive)(QString, const QString&) = nullptr,
                uint32_t* everyMs = nullptr);

    Reaccions& f_;
    ChartModel model_;
    QChart* chart_;
    QChartView* view_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QWidget* legend_;
    QGridLayout* legendGrid_;
    QLabel* caption_;
    QLabel* axisLabel_;
    QComboBox* axisChoice_;
    QCheckBox* wholeRun_;
    QBoxLayout* body_;
    QBoxLayout* panel_;
    QSpacerItem* panelEnd_;
    QBoxLayout* choices_;
    QBoxLayout* under_;
    QBoxLayout* buttons_;
    QLabel* warning_;  // that the machine does not keep up with the speed
    QTableWidget* table_;
    QPushButton* saveData_;
    QPushButton* saveChart_;
    std::vector<QLineSeries*> series_;
    std::vector<std::string> seriesIds_;          // the species each series draws
    std::vector<std::vector<ChartPoint>> drawn_;  // the points each series has
    std::vector<int> covered_;                    // the lines each pen was made for covers
    double penWidth_ = 2;
    QFont legendFont_;
    double axisEnd_ = -1;
    AxisRange xRange_;
    int axisCount_ = -1;
    int legendColumns_ = 2;
    QSize fitted_;
    bool fitting_ = false;
    QTimer timer_;
    QPen plainEdge_;  // the chart's edge without the focus
};

}  // namespace shell
