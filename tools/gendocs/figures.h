#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QTextObjectInterface>

class QPainter;
class QRectF;
class QTextDocument;

namespace gendocs {

// The sources place a figure with <img src="fig:NAME"> or
// <img src="fig:NAME?amplada=MM">, MM being the printed width in millimetres
// (without it the figure keeps its own width). Figures are drawn as vector
// graphics straight onto the page.

// Width in mm of a line of plain text in Liberation Sans, for layouts that
// must know it before drawing.
double textWidthMm(const QString& text, double pointSize, bool bold = false);

// Natural size of a figure in millimetres; throws Error for an unknown name.
QSizeF figureSize(const QString& name);

// Draws the figure into rect (device units of the painter).
void drawFigure(const QString& name, QPainter& painter, const QRectF& rect);

// Replaces the "fig:" images of doc by drawn figures.
void installFigures(QTextDocument& doc);

// Every text of the figures of doc is printed at least this large (points),
// the figures laid out for it at the width they are placed at.
void setFigureMinimumText(QTextDocument& doc, double points);

class FigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    static constexpr int kType = QTextFormat::UserObject + 1;
    static constexpr int kName = QTextFormat::UserProperty + 1;
    static constexpr int kWidthMm = QTextFormat::UserProperty + 2;

    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;
};

}  // namespace gendocs
