/*
 * Turns two small text formats into forms ready for drawing: formula markup into runs of one
 * script each, and prose into a title and an HTML body. Both parsers go once from start to end,
 * holding back the open piece of text until something closes it, so what is still held must be
 * added after the loop. Neither reports an error: a script mark without a usable group simply
 * stays in the text.
 */
#include "tools/genpictures/Markup.h"

namespace genpictures {

namespace {

const QChar kMinus(0x2212);

// Keeps the runs non-empty and neighbours different in script: "Cu^2^+" gives "Cu" and a single
// superscript "2" joined with "+".
void append(QVector<Run>& runs, const QString& text, Script script) {
    if (text.isEmpty()) return;
    if (!runs.isEmpty() && runs.last().script == script) {
        runs.last().text += text;
    } else {
        runs.append({text, script});
    }
}

bool isSuperChar(QChar c) {
    return c.isDigit() || c == '+' || c == '-';
}

}  // namespace

QVector<Run> parseMarkup(const QString& markup) {
    QVector<Run> runs;
    QString normal;
    int i = 0;
    const int n = markup.size();
    while (i < n) {
        const QChar c = markup[i];
        if ((c == '_' || c == '^') && i + 1 < n) {
            const Script script = c == '_' ? Script::Sub : Script::Super;
            QString group;
            int j = i + 1;
            if (markup[j] == '{') {
                const int close = markup.indexOf('}', j + 1);
                // Without a closing brace the group stays empty, so the mark and the brace are
                // kept as ordinary characters.
                if (close > j) {
                    group = markup.mid(j + 1, close - j - 1);
                    j = close + 1;
                }
            } else if (script == Script::Sub) {
                while (j < n && markup[j].isDigit()) group += markup[j++];
            } else {
                while (j < n && isSuperChar(markup[j])) group += markup[j++];
            }
            // The pending normal text goes in before the group to keep the order: "SO_4^2-" gives
            // "SO", subscript "4", then the superscript.
            if (!group.isEmpty()) {
                append(runs, normal, Script::Normal);
                normal.clear();
                if (script == Script::Super) group.replace('-', kMinus);
                append(runs, group, script);
                i = j;
                continue;
            }
        }
        normal += c;
        ++i;
    }
    append(runs, normal, Script::Normal);
    return runs;
}

QString plainText(const QString& markup) {
    QString out;
    for (const Run& r : parseMarkup(markup)) out += r.text;
    return out;
}

}  // namespace genpictures

namespace genpictures {

Prose parseProse(const QString& source) {
    Prose prose;
    QString paragraph;    // text of the open paragraph or list item
    bool inItem = false;  // the open text is a list item
    bool inList = false;  // a <ul> is open
    auto closeList = [&] {
        if (inList) prose.html += "</ul>";
        inList = false;
    };
    // Closes the open paragraph or item, and escapes it here, once it is complete. Only a
    // paragraph closes the list, so items separated by blank lines still share one.
    auto flush = [&] {
        if (paragraph.isEmpty()) return;
        const QString body = paragraph.trimmed().toHtmlEscaped();
        if (inItem) {
            if (!inList) prose.html += "<ul>";
            inList = true;
            prose.html += "<li>" + body + "</li>";
        } else {
            closeList();
            prose.html += "<p>" + body + "</p>";
        }
        paragraph.clear();
    };
    for (const QString& raw : source.split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith("## ")) {
            flush();
            closeList();
            inItem = false;
            prose.html += "<h2>" + line.mid(3).trimmed().toHtmlEscaped() + "</h2>";
        } else if (line.startsWith("# ")) {
            flush();
            if (prose.title.isEmpty()) prose.title = line.mid(2).trimmed();
        } else if (line.startsWith("- ")) {
            flush();
            inItem = true;
            paragraph = line.mid(2);
        } else if (line.isEmpty()) {
            flush();
            inItem = false;
        } else {
            // The indent is looked up in raw, since trimming has removed it from line.
            if (inItem && !raw.startsWith(' ')) {
                // A line flush with the margin after an item starts a paragraph.
                flush();
                inItem = false;
            }
            paragraph += (paragraph.isEmpty() ? QString() : QString(" ")) + line;
        }
    }
    flush();
    closeList();
    return prose;
}

}  // namespace genpictures
