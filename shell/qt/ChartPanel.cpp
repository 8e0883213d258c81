#include "shell/qt/ChartPanel.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "engine/Tick.h"
#include "shell/Labels.h"
#include "shell/Workbook.h"
#include "toolkit/Language.h"
#include "toolkit/Services.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/QtServices.h"
#include "window/Reaccions.h"

namespace shell {

namespace {

// A text of the chart model, as written, in the interface's language.
QString Tr(const char* text) {
    return QCoreApplication::translate("shell::Chart", text);
}

QColor Colour(tk::Rgb c) {
    return QColor(c.r, c.g, c.b);
}

Qt::PenStyle Style(engine::LineStyle s) {
    switch (s) {
        case engine::LineStyle::Dashed:
            return Qt::DashLine;
        case engine::LineStyle::Dotted:
            return Qt::DotLine;
        default:
            return Qt::SolidLine;
    }
}

QFont Sized(QFont f, double pixels, bool bold = false) {
    f.setPixelSize(std::max(9, int(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

DateTime Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

}  // namespace

ChartPanel::ChartPanel(Reaccions& f, QWidget* parent) : QWidget(parent), f_(f) {
    setWindowTitle(Tr(ChartModel::kTitle));
    setAccessibleName(Tr(ChartModel::kTitle));
    // Opaque over the main window's canvas, which then paints nothing beneath it.
    setAutoFillBackground(true);

    chart_ = new QChart;
    chart_->setBackgroundBrush(Colour(ChartModel::kPlot));
    // Little frame around the plot: on a small screen its room is the plot's.
    chart_->setMargins(QMargins(4, 4, 8, 4));
    chart_->setBackgroundRoundness(0);
    // Numbers with the decimal sign of the interface's language, and no
    // group sign that a student could take for one.
    QLocale numbers(QString::fromLatin1(tk::languageCode(tk::currentLanguage())));
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart_->setLocale(numbers);
    chart_->setLocalizeNumbers(true);
    // The legend is the window's own, under the plot: two columns of the
    // species' full names, which the chart's one row would cut short.
    chart_->legend()->hide();
    axisX_ = new QValueAxis;
    axisX_->setTitleText(Tr(model_.axisTitle()));
    axisX_->setLabelFormat("%.0f");
    axisY_ = new QValueAxis;
    axisY_->setTitleText(Tr(ChartModel::kAxisY));
    // "%.0f", not "%d", which draws nothing once numbers follow the language.
    axisY_->setLabelFormat("%.0f");
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    view_ = new QChartView(chart_);
    legend_ = new QWidget;
    legend_->setAccessibleName(QCoreApplication::translate("shell::Chart", "Llegenda"));
    legend_->setAutoFillBackground(true);
    QPalette white = legend_->palette();
    white.setColor(QPalette::Window, Colour(ChartModel::kPlot));
    legend_->setPalette(white);
    legendGrid_ = new QGridLayout(legend_);
    legendGrid_->setContentsMargins(12, 4, 12, 4);
    legendGrid_->setHorizontalSpacing(8);
    legendGrid_->setVerticalSpacing(2);
    view_->setRenderHint(QPainter::Antialiasing);
    // The first stop of the keyboard: named, and described by the amounts;
    // its edge takes the highlight colour while it has the focus.
    view_->setFocusPolicy(Qt::StrongFocus);
    plainEdge_ = chart_->backgroundPen();
    view_->installEventFilter(this);
    view_->setAccessibleName(
        QCoreApplication::translate("shell::Chart", "Gràfic de l'evolució de la reacció"));

    axisLabel_ = new QLabel(QCoreApplication::translate("shell::Chart", "&Eix horitzontal:"));
    axisChoice_ = new QComboBox;
    axisChoice_->addItem(Tr(ChartModel::kAxisTime));
    axisChoice_->addItem(Tr(ChartModel::kAxisSteps));
    // As wide as its longest item in the font the window scales to.
    axisChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    axisChoice_->setAccessibleName(QCoreApplication::translate("shell::Chart", "Eix horitzontal"));
    axisLabel_->setBuddy(axisChoice_);
    connect(axisChoice_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        model_.setAxis(i == 1 ? ChartModel::Axis::Steps : ChartModel::Axis::Time);
        axisX_->setTitleText(Tr(model_.axisTitle()));
        fitted_ = QSize();
        fit();
        redrawAll();
    });
    wholeRun_ = new QCheckBox(QCoreApplication::translate("shell::Chart", "Tota la &durada"));
    wholeRun_->setAccessibleName(
        QCoreApplication::translate("shell::Chart", "Mostra tota la durada de la reacció"));
    connect(wholeRun_, &QCheckBox::toggled, this, [this](bool whole) {
        model_.setWholeRun(whole);
        redrawAll();
    });

    caption_ = new QLabel(QCoreApplication::translate("shell::Chart", "Àtoms de cada element"));
    table_ = new QTableWidget(2, 0);
    table_->setVerticalHeaderLabels({QCoreApplication::translate("shell::Chart", "A l'inici"),
                                     QCoreApplication::translate("shell::Chart", "Ara")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on from the table to the save buttons, as from every other
    // control; the arrows move within it.
    table_->setTabKeyNavigation(false);
    table_->setAccessibleName(
        QCoreApplication::translate("shell::Chart", "Àtoms de cada element, a l'inici i ara"));
    caption_->setBuddy(table_);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    saveData_ = new QPushButton(QCoreApplication::translate("shell::Chart", "Desa les dades…"));
    saveChart_ = new QPushButton(QCoreApplication::translate("shell::Chart", "Desa el gràfic…"));
    // Enter presses the button that has the focus, as in a dialog.
    saveData_->setAutoDefault(true);
    saveChart_->setAutoDefault(true);
    connect(saveData_, &QPushButton::clicked, this, [this] { saveData(); });
    connect(saveChart_, &QPushButton::clicked, this, [this] { saveChart(); });

    // The parts under the plot; arrange() turns them to fit the window.
    auto* atoms = new QVBoxLayout;
    atoms->addWidget(caption_);
    atoms->addWidget(table_);
    buttons_ = new QBoxLayout(QBoxLayout::TopToBottom);
    buttons_->addStretch();
    buttons_->addWidget(saveData_);
    buttons_->addWidget(saveChart_);
    under_ = new QBoxLayout(QBoxLayout::LeftToRight);
    under_->addLayout(atoms, 1);
    under_->addLayout(buttons_);
    warning_ = new QLabel;
    warning_->setWordWrap(true);
    warning_->setStyleSheet("color: #a00000; font-weight: bold;");
    warning_->hide();

    // The list shows every choice whole, whatever the size of its text.
    axisChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    axisChoice_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* axis = new QHBoxLayout;
    axis->addWidget(axisLabel_);
    axis->addWidget(axisChoice_);
    axis->addStretch();
    choices_ = new QBoxLayout(QBoxLayout::LeftToRight);
    choices_->addLayout(axis);
    choices_->addWidget(wholeRun_, 1, Qt::AlignLeft);

    // The plot, and the rest under it or beside it.
    panel_ = new QVBoxLayout;
    panel_->setSpacing(4);
    panel_->addWidget(legend_);
    panel_->addLayout(choices_);
    panel_->addLayout(under_);
    panelEnd_ = new QSpacerItem(0, 0);
    panel_->addItem(panelEnd_);
    body_ = new QBoxLayout(QBoxLayout::TopToBottom);
    body_->setSpacing(4);
    body_->addWidget(view_, 1);
    body_->addLayout(panel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The window keeps the size it is placed at; fit() makes the parts fit it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(4);
    layout->addWidget(warning_);
    layout->addLayout(body_, 1);
    setTabOrder(view_, axisChoice_);
    setTabOrder(axisChoice_, wholeRun_);
    setTabOrder(wholeRun_, table_);
    setTabOrder(table_, saveData_);
    setTabOrder(saveData_, saveChart_);

    timer_.setInterval(ChartModel::kMinIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
    timer_.start();
    model_.rebuild(f_);
    draw();
}

bool ChartPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const bool focused = e->type() == QEvent::FocusIn;
        chart_->setBackgroundPen(focused ? QPen(palette().color(QPalette::Highlight), 4)
                                         : plainEdge_);
    }
    return QWidget::eventFilter(watched, e);
}

void ChartPanel::refresh() {
    if (isHidden()) return;
    if (model_.update(f_, tk::clock().monotonicMs())) draw();
    char text[engine::kPaceTextSize];
    engine::PaceWarning(f_, text);
    const QString warning = QString::fromUtf8(text);
    if (warning_->text() != warning) {
        warning_->setText(warning);
        warning_->setVisible(!warning.isEmpty());
    }
}

void ChartPanel::catchUp() {
    redrawAll();
    refresh();
}

void ChartPanel::draw() {
    const std::vector<ChartLine>& lines = model_.lines();
    bool same = seriesIds_.size() == lines.size();
    for (size_t i = 0; same && i < lines.size(); ++i) same = seriesIds_[i] == lines[i].id;
    if (!same) {
        for (QLineSeries* s : series_) {
            chart_->removeSeries(s);
            delete s;
        }
        series_.clear();
        seriesIds_.clear();
        for (const ChartLine& line : lines) {
            auto* s = new QLineSeries;
            s->setName(QString::fromStdString(line.label));
            chart_->addSeries(s);
            s->attachAxis(axisX_);
            s->attachAxis(axisY_);
            series_.push_back(s);
            seriesIds_.push_back(line.id);
        }
    }
    drawn_.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Usually only the latest point has moved on: that one is replaced alone.
        const std::vector<ChartPoint>& now = lines[i].points;
        std::vector<ChartPoint>& was = drawn_[i];
        auto equal = [](const ChartPoint& a, const ChartPoint& b) {
            return a.tick == b.tick && a.ms == b.ms && a.count == b.count;
        };
        if (!same || was.size() != now.size() || now.empty() ||
            !std::equal(now.begin(), now.end() - 1, was.begin(), equal)) {
            QList<QPointF> points;
            points.reserve(qsizetype(now.size()));
            for (const ChartPoint& p : now) points.append(QPointF(model_.x(p), p.count));
            series_[i]->replace(points);
        } else if (!equal(now.back(), was.back())) {
            series_[i]->replace(int(now.size()) - 1,
                                QPointF(model_.x(now.back()), now.back().count));
        }
        was = now;
    }
    // As many steps along the horizontal axis as leave every label whole: the
    // chart shortens a label wider than the axis' width over the number of
    // labels, less its padding and the text's own margins.
    const double along = chart_->plotArea().width();
    const QFontMetricsF labels(axisX_->labelsFont());
    auto whole = [&](const AxisRange& r) {
        const QString widest = chart_->locale().toString(r.max, 'f', r.decimals);
        return along <= 0 || along / (r.intervals + 1) >= labels.horizontalAdvance(widest) + 24;
    };
    AxisRange x = NiceRange(model_.rangeEnd());
    while (x.intervals > 1 && !whole(x)) x = NiceRange(model_.rangeEnd(), x.intervals - 1);
    xRange_ = x;
    if (x.max != axisEnd_ || x.intervals + 1 != axisX_->tickCount() ||
        model_.maxCount() != axisCount_) {
        axisEnd_ = x.max;
        axisCount_ = model_.maxCount();
        // Room above the highest line, so it does not run along the frame;
        // a short plot gets fewer steps, so that every label shows whole.
        const int label = QFontMetrics(axisY_->labelsFont()).height();
        const int most = chart_->plotArea().height() > 0
                             ? int(chart_->plotArea().height() / (1.6 * label)) - 1
                             : 8;
        const AxisScale y = NiceAxis(axisCount_, true, std::clamp(most, 2, 8));
        // Steps and format before the range: a new range writes the labels at
        // once with the steps and format it finds, and a later change of those
        // alone is not always drawn again.
        axisX_->setTickCount(x.intervals + 1);
        axisX_->setLabelFormat(QString("%.%1f").arg(x.decimals));
        axisX_->setRange(0, x.max);
        axisY_->setTickCount(y.intervals + 1);
        axisY_->setRange(0, y.max);
    }
    const QString summary = QString::fromStdString(model_.summary());
    // Read with the chart's name when it takes the focus.
    if (view_->accessibleDescription() != summary) view_->setAccessibleDescription(summary);

    const std::vector<ElementRow>& elements = model_.elements();
    if (table_->columnCount() != int(elements.size()) || !same) {
        table_->setColumnCount(int(elements.size()));
        QStringList symbols;
        for (const ElementRow& e : elements) symbols << QString::fromStdString(e.symbol);
        table_->setHorizontalHeaderLabels(symbols);
        for (int column = 0; column < table_->columnCount(); ++column)
            for (int row = 0; row < 2; ++row) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                table_->setItem(row, column, item);
            }
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        const long values[2] = {elements[i].start, elements[i].now};
        for (int row = 0; row < 2; ++row) {
            QTableWidgetItem* item = table_->item(row, int(i));
            const QString text = QString::number(values[row]);
            if (item->text() != text) item->setText(text);
        }
    }
    saveData_->setEnabled(!lines.empty());
    saveChart_->setEnabled(!lines.empty());
    // Other lines and elements: the parts are fitted to the window again.
    if (!same) {
        fitted_ = QSize();
        fit();
        return;
    }
    // Lines that came to run along others, or parted from them, are drawn wider or narrower.
    bool moved = covered_.size() != lines.size();
    for (size_t i = 0; !moved && i < lines.size(); ++i) moved = covered_[i] != lines[i].covered;
    if (moved) drawPens();
}

void ChartPanel::redrawAll() {
    drawn_.clear();
    axisEnd_ = -1;
    model_.rebuild(f_);
    draw();
}

void ChartPanel::fillLegend(const QFont& text, double penWidth) {
    while (QLayoutItem* item = legendGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QFontMetrics metrics(text);
    const QSize sample(metrics.height() * 2, metrics.height());
    const qreal ratio = devicePixelRatioF();
    const std::vector<ChartLine>& lines = model_.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        // A piece of the line as the plot draws it, then its name.
        QPixmap picture(sample * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Colour(ChartModel::kPlot));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Colour(lines[i].colour));
        pen.setWidthF(penWidth * (1 + lines[i].covered));
        pen.setStyle(Style(lines[i].line));
        painter.setPen(pen);
        painter.drawLine(QPointF(2, sample.height() / 2.0),
                         QPointF(sample.width() - 2, sample.height() / 2.0));
        painter.end();
        auto* mark = new QLabel;
        mark->setPixmap(picture);
        auto* name = new QLabel(QString::fromStdString(lines[i].label));
        name->setFont(text);
        const int row = int(i) / legendColumns_, column = int(i) % legendColumns_ * 2;
        legendGrid_->addWidget(mark, row, column);
        legendGrid_->addWidget(name, row, column + 1);
        // Counted by the layout at once, not only once they are on screen.
        mark->show();
        name->show();
    }
    legendGrid_->setColumnStretch(1, 1);
    legendGrid_->setColumnStretch(3, legendColumns_ > 1 ? 1 : 0);
}

void ChartPanel::drawPens() {
    covered_.clear();
    for (size_t i = 0; i < series_.size(); ++i) {
        const ChartLine& line = model_.lines()[i];
        QPen pen(Colour(line.colour));
        pen.setWidthF(penWidth_ * (1 + line.covered));
        pen.setStyle(Style(line.line));
        series_[i]->setPen(pen);
        covered_.push_back(line.covered);
    }
    fillLegend(legendFont_, penWidth_);
}

void ChartPanel::scaleFonts(int pixels) {
    const double t = pixels;
    QFont base = font();
    axisX_->setTitleFont(Sized(base, t * 1.08, true));
    axisY_->setTitleFont(Sized(base, t * 1.08, true));
    axisX_->setLabelsFont(Sized(base, t * 0.92));
    axisY_->setLabelsFont(Sized(base, t * 0.92));
    penWidth_ = std::max(2.0, t * 0.19);
    const QFont text = Sized(base, t);
    legendFont_ = text;
    drawPens();
    caption_->setFont(Sized(base, t, true));
    table_->setFont(text);
    const QFont bold = Sized(base, t, true);
    table_->horizontalHeader()->setFont(bold);
    table_->verticalHeader()->setFont(text);
    const QFontMetrics metrics(text);
    const int row = metrics.height() + 8;
    table_->verticalHeader()->setDefaultSectionSize(row);
    table_->horizontalHeader()->setFixedHeight(row);
    table_->setFixedHeight(3 * row + 2 * table_->frameWidth() + 2);
    // Room for every column's symbol and a count of four digits.
    int columns = 0;
    for (int c = 0; c < table_->columnCount(); ++c) {
        const QTableWidgetItem* head = table_->horizontalHeaderItem(c);
        const int symbol = head ? QFontMetrics(bold).horizontalAdvance(head->text()) : 0;
        columns += std::max(symbol, metrics.horizontalAdvance("0000")) + 12;
    }
    // The rows' titles as wide as the longer of them, measured here rather
    // than left to the header, whose measure lags behind a change of font.
    int titles = 0;
    for (int r = 0; r < table_->rowCount(); ++r)
        if (const QTableWidgetItem* title = table_->verticalHeaderItem(r))
            titles = std::max(titles, metrics.horizontalAdvance(title->text()));
    titles += 2 * table_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    table_->verticalHeader()->setFixedWidth(titles);
    table_->setMinimumWidth(titles + columns + 2 * table_->frameWidth());
    saveData_->setFont(text);
    saveChart_->setFont(text);
    axisLabel_->setFont(text);
    axisChoice_->setFont(text);
    wholeRun_->setFont(text);
    // The plot has room for its axes' titles along them, and for their labels.
    // The chart sets a title as rich text, a few pixels wider than the text
    // itself, and shortens it with "..." where the plot is narrower than that.
    const QFontMetrics title(axisX_->titleFont()), labels(axisX_->labelsFont());
    auto titleWidth = [&title](const QValueAxis* axis) {
        return title.horizontalAdvance(axis->titleText()) + 8;
    };
    // Beside the plot: the count axis' title and labels of up to four digits,
    // and half of the time axis' last label, which reaches past the plot's end.
    const int across = title.height() + labels.horizontalAdvance("0000") +
                       labels.horizontalAdvance("000.0") / 2 + 48;
    // Under it the time axis' labels and title, and half of the count axis'
    // top label above it.
    const int along = title.height() + labels.height() * 3 / 2 + 48;
    view_->setMinimumSize(
        std::max(titleWidth(axisX_), labels.horizontalAdvance("0.0") * 9) + across,
        std::max(titleWidth(axisY_), labels.height() * 5) + along);
}

namespace {

// The arrangements the window tries at each size of text: in a tall window
// the parts under the plot first, in a wide one beside it.
const ChartPanel::Arrangement kUnder[] = {{false, 2, true, true},
                                          {false, 2, false, true},
                                          {false, 2, false, false},
                                          {false, 1, false, true},
                                          {false, 1, false, false}};
const ChartPanel::Arrangement kBeside[] = {{true, 2, false, true},
                                           {true, 2, false, false},
                                           {true, 1, false, true},
                                           {true, 1, false, false}};

std::vector<ChartPanel::Arrangement> Arrangements(bool wide) {
    std::vector<ChartPanel::Arrangement> all;
    for (bool beside : {wide, !wide}) {
        if (beside)
            all.insert(all.end(), std::begin(kBeside), std::end(kBeside));
        else
            all.insert(all.end(), std::begin(kUnder), std::end(kUnder));
    }
    return all;
}

}  // namespace

void ChartPanel::arrange(const Arrangement& a) {
    legendColumns_ = a.legendColumns;
    body_->setDirection(a.plotBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    body_->setSpacing(a.plotBeside ? 8 : 4);
    // Beside the plot, the parts sit at the top of their column.
    panelEnd_->changeSize(0, 0, QSizePolicy::Minimum,
                          a.plotBeside ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    choices_->setDirection(a.choicesInARow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    choices_->setSpacing(a.choicesInARow ? 20 : 4);
    under_->setDirection(a.buttonsBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    buttons_->setDirection(a.buttonsBeside ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

int ChartPanel::smallestText() const {
    // Twelve pixels of the screen, however many of them a pixel of the
    // layout takes, and never below eight of the layout's.
    return std::max(8, int(std::ceil(12 / devicePixelRatioF())));
}

QSize ChartPanel::needed() {
    // Every layout measured afresh: the sizes they keep from the last measure
    // do not all follow a change of text or arrangement at once.
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    layout()->invalidate();
    return layout()->totalMinimumSize();
}

int ChartPanel::wantedText(int height) const {
    // In the main window, as large as its counters' and menus' text at the
    // scale the form has on this screen; alone, a share of its height.
    const auto* main = dynamic_cast<const tk::FormWindow*>(window());
    const double pixels =
        main && f_.menuFontSize > 0 ? f_.menuFontSize * 20 * main->fittedScale() : height * 0.026;
    return std::max(smallestText(), int(std::lround(pixels)));
}

void ChartPanel::fit() {
    if (fitting_) return;
    fitting_ = true;
    const QSize room = size();
    // The largest text, from the one the screen asks for down, at which some
    // arrangement of the parts fits the panel.
    const int smallest = smallestText();
    bool done = false;
    const std::vector<Arrangement> arrangements =
        Arrangements(room.width() > room.height() * 4 / 3);
    for (int pixels = wantedText(room.height()); pixels >= smallest && !done; --pixels)
        for (const Arrangement& a : arrangements) {
            arrange(a);
            scaleFonts(pixels);
            const QSize need = needed();
            if (need.width() <= room.width() && need.height() <= room.height()) {
                done = true;
                break;
            }
        }
    fitted_ = room;
    fitting_ = false;
}

int ChartPanel::leastWidth(int height) {
    // Measured with the lines and elements of the run as it now is.
    model_.rebuild(f_);
    draw();
    fitting_ = true;
    int least = 0;
    const int smallest = smallestText();
    for (int pixels = wantedText(height); pixels >= smallest && least == 0; --pixels)
        for (const Arrangement& a : Arrangements(false)) {
            if (a.plotBeside) continue;
            arrange(a);
            scaleFonts(pixels);
            const QSize need = needed();
            if (need.height() <= height && (least == 0 || need.width() < least))
                least = need.width();
        }
    if (least == 0) {
        // Too low for any: the narrowest at the smallest text.
        for (const Arrangement& a : Arrangements(false)) {
            arrange(a);
            scaleFonts(smallest);
            const int w = needed().width();
            if (least == 0 || w < least) least = w;
        }
    }
    fitting_ = false;
    fitted_ = QSize();
    fit();
    return least;
}

void ChartPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (size() != fitted_) fit();
    // The plot's new height may want other steps.
    axisEnd_ = -1;
    QTimer::singleShot(0, this, [this] { draw(); });
}

void ChartPanel::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    model_.rebuild(f_);
    draw();
}

QImage ChartPanel::picture() const {
    // A title band (the reaction, its equation and the date) above the
    // chart's scene drawn again at twice the size, so it stays sharp.
    const QSize size = view_->size() * 2;
    QFont font = chart_->legend()->font();
    font.setPixelSize(std::max(20, size.height() / 24));
    font.setBold(true);
    const DateTime d = Now();
    // The reaction and its equation, then the date, each line made to fit.
    const QString title = QString::fromStdString(ReactionTitle(model_.reactionCode()));
    const QString date =
        QString::asprintf("%02d/%02d/%04d %02d:%02d", d.day, d.month, d.year, d.hour, d.minute);
    while (font.pixelSize() > 10 &&
           QFontMetrics(font).horizontalAdvance(title) > size.width() * 95 / 100)
        font.setPixelSize(font.pixelSize() - 1);
    const int line = QFontMetrics(font).height();
    const int band = line * 3;
    const QSize under = legend_->size() * 2;
    QImage image(size.width(), band + size.height() + under.height(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, line / 2, size.width(), line), Qt::AlignCenter, title);
    painter.drawText(QRect(0, line * 3 / 2, size.width(), line), Qt::AlignCenter, date);
    view_->render(&painter, QRectF(0, band, size.width(), size.height()), view_->rect());
    // The legend under it, at the same scale.
    painter.save();
    painter.translate(0, band + size.height());
    painter.scale(2, 2);
    legend_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
    painter.end();
    return image;
}

namespace {

// The name a data file is written under: the chosen type's suffix in place
// of the proposed ".csv" when the workbook is chosen.
QString DataPath(QString path, const QString& filter) {
    const QString xlsx = QCoreApplication::translate("shell::Chart", "Llibre d'Excel (*.xlsx)");
    const bool workbook = path.endsWith(".xlsx", Qt::CaseInsensitive) || filter == xlsx;
    if (workbook && !path.endsWith(".xlsx", Qt::CaseInsensitive)) {
        if (path.endsWith(".csv", Qt::CaseInsensitive)) path.chop(4);
        path += ".xlsx";
    }
    return path;
}

// A save dialog that gives a name the program derives from the one accepted
// the question the dialog asks before it lets a typed name be replaced.
class SaveDialog : public QFileDialog {
  public:
    SaveDialog(QWidget* parent, const QString& title, const QString& start, const QString& filters,
               QString (*derive)(QString, const QString&))
        : QFileDialog(parent, title, start, filters), derive_(derive) {
        setAcceptMode(QFileDialog::AcceptSave);
        // Qt's own dialog, which takes a row of the program's below its own
        // and looks the same on every desktop.
        setOption(QFileDialog::DontUseNativeDialog);
    }
    QString path() const { return path_; }

    // The rows to write, a choice under the type of file; every step first.
    void addRowChoice() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid) return;
        rows_ = new QComboBox(this);
        rows_->setObjectName("rows");
        for (const RowChoice& c : kRowChoices)
            rows_->addItem(QCoreApplication::translate("shell::Chart", c.caption),
                           QVariant::fromValue(c.everyMs));
        auto* label = new QLabel(QCoreApplication::translate("shell::Chart", "&Files:"), this);
        label->setBuddy(rows_);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(rows_, row, 1);
    }
    uint32_t everyMs() const { return rows_ ? rows_->currentData().toUInt() : 0; }

    void accept() override {
        const QStringList files = selectedFiles();
        const QString typed = files.isEmpty() ? QString() : files.first();
        const QString derived = derive_ && !typed.isEmpty() && !QFileInfo(typed).isDir()
                                    ? derive_(typed, selectedNameFilter())
                                    : typed;
        if (derived == typed) {
            path_ = typed;
            QFileDialog::accept();
            return;
        }
        // Qt's own question, in its own translation.
        const QFileInfo info(derived);
        if (info.exists() &&
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("QFileDialog", kReplaceQuestion).arg(info.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        path_ = derived;
        QDialog::accept();
    }

  private:
    static constexpr const char* kReplaceQuestion =
        "%1 already exists.\nDo you want to replace it?";
    QString (*derive_)(QString, const QString&);
    QString path_;
    QComboBox* rows_ = nullptr;
};

}  // namespace

QString ChartPanel::ask(const QString& title, const QString& extension, const QString& filters,
                        QString* chosen, QString (*derive)(QString, const QString&),
                        uint32_t* everyMs) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString name = QString::fromStdString(ProposedName(
        model_.reactionCode(), Now(), extension.toStdString(), f_.sim.recordedConditionsTag));
    // The dialog asks before it lets a file be replaced, also one whose name it derives.
    SaveDialog dialog(this, title, QDir(folder).filePath(name), filters, derive);
    if (chosen && !chosen->isEmpty()) dialog.selectNameFilter(*chosen);
    if (everyMs) dialog.addRowChoice();
    tk::scaleDialog(&dialog, saveData_);
    if (dialog.exec() != QDialog::Accepted || dialog.path().isEmpty()) return {};
    if (chosen) *chosen = dialog.selectedNameFilter();
    if (everyMs) *everyMs = dialog.everyMs();
    return dialog.path();
}

void ChartPanel::saveData() {
    // CSV first, the default; the workbook the alternative.
    const QString csv = QCoreApplication::translate("shell::Chart", "Dades CSV (*.csv)");
    const QString xlsx = QCoreApplication::translate("shell::Chart", "Llibre d'Excel (*.xlsx)");
    QString chosen = csv;
    uint32_t everyMs = 0;
    // The type is the name's, or the chosen one's when the name still has the proposed ".csv".
    const QString path = ask(QCoreApplication::translate("shell::Chart", "Desa les dades"), "csv",
                             csv + ";;" + xlsx, &chosen, DataPath, &everyMs);
    if (path.isEmpty()) return;
    if (path.endsWith(".xlsx", Qt::CaseInsensitive))
        SaveWorkbook(f_, path.toStdString(), Now(), everyMs);
    else
        SaveData(f_, path.toStdString(), everyMs);
}

void ChartPanel::saveChart() {
    const QString path =
        ask(QCoreApplication::translate("shell::Chart", "Desa el gràfic"), "png",
            QCoreApplication::translate("shell::Chart", "Imatges PNG (*.png)"), nullptr);
    if (path.isEmpty()) return;
    savePicture(path.toStdString());
}

bool ChartPanel::savePicture(const std::string& path) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture().save(&buffer, "PNG")) bytes.clear();
    return SaveBytes(path, bytes.toStdString());
}

}  // namespace shell
