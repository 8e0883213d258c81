// Chemical formula markup used by every text source of the pictures.
//
//   "_" followed by digits        subscript       H_2O, Ba(NO_3)_2
//   "^" followed by digits, +, -  superscript     Cu^2+, SO_4^2-, Cl^-
//   "_{...}" and "^{...}"         explicit groups
//
// A "-" inside a superscript becomes a true minus sign (U+2212).
#pragma once

#include <QString>
#include <QVector>

namespace genpictures {

enum class Script { Normal, Sub, Super };

struct Run {
    QString text;
    Script script = Script::Normal;
    bool operator==(const Run& o) const { return text == o.text && script == o.script; }
};

QVector<Run> parseMarkup(const QString& markup);

// The markup with its script marks removed, as a plain reading text.
QString plainText(const QString& markup);

}  // namespace genpictures

namespace genpictures {

// Prose of the information pictures, in a small plain-text format:
//   "# Title"       the picture's title (first one only)
//   "## Heading"    a heading
//   "- item"        a list item; indented lines continue it
//   blank line      ends a paragraph; other lines join into the paragraph
// html holds the body as rich text, with the characters <, > and & escaped.
struct Prose {
    QString title;
    QString html;
};

Prose parseProse(const QString& source);

}  // namespace genpictures
