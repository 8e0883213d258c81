#pragma once
// "Evolució de la reacció": draws the chart model with Qt Charts, the table
// of atoms of each element under it, and the two save buttons.
#include <QTimer>
#include <QWidget>
#include <vector>

#include "shell/Chart.h"

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class QValueAxis;

namespace tk {
class FormWindow;
}

namespace shell {

class ChartWindow : public QWidget {
  public:
    explicit ChartWindow(Reaccions& f, QWidget* parent = nullptr);

    // Follows the recording (at most ten times a second, while shown).
    void refresh();
    const ChartModel& model() const { return model_; }
    const std::vector<QLineSeries*>& series() const { return series_; }
    QTableWidget* table() const { return table_; }
    QLabel* warning() const { return warning_; }
    QChartView* view() const { return view_; }
    QComboBox* axisChoice() const { return axisChoice_; }
    QCheckBox* wholeRunBox() const { return wholeRun_; }
    QWidget* legend() const { return legend_; }
    // The picture "Desa el gràfic…" saves: a title band with the reaction, its
    // equation and the date, above the chart at twice its size on screen.
    QImage picture() const;
    // Sized and placed on the screen of the main window (its frame) so that
    // it leaves the container (in screen pixels) in view.
    void place(const QRect& main, const QRect& container);
    // The same beside the container of the main window's view.
    void place(tk::FormWindow& mainView);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void draw();
    void redrawAll();
    void fillLegend(const QFont& text, double penWidth);
    void scaleFonts();
    void saveData();
    void saveChart();
    QString ask(const QString& title, const QString& extension, const QString& filters,
                QString* chosen);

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
    QLabel* warning_;  // that the machine does not keep up with the speed
    QTableWidget* table_;
    QPushButton* saveData_;
    QPushButton* saveChart_;
    std::vector<QLineSeries*> series_;
    std::vector<std::string> seriesIds_;          // the species each series draws
    std::vector<std::vector<ChartPoint>> drawn_;  // the points each series has
    double axisEnd_ = -1;
    int axisCount_ = -1;
    QTimer timer_;
};

}  // namespace shell
