/*
 * Implements the behaviour of the toolkit's controls: stacking order, labels and pictures that
 * size themselves, timers, menus and key handling. Containers hold plain pointers to their
 * children and sort them by zKey when asked. Setters update the state first and then call the
 * handler, so a handler reads the new value. A key name goes through keyName to get one spelling,
 * which pressKey compares with the menu shortcuts before it falls back to the form's onKey.
 */
#include "toolkit/Controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeySequence>
#include <QRegularExpression>
#include <algorithm>
#include <string_view>

#include "toolkit/Language.h"
#include "toolkit/TextMetrics.h"

namespace tk {

// Children run from back to front, lowest zKey first. Sorting waits until someone asks, so several
// reorderings cost one sort.
const std::vector<Control*>& Container::children() const {
    if (!sorted_) {
        std::sort(children_.begin(), children_.end(),
                  [](const Control* a, const Control* b) { return a->zKey < b->zKey; });
        sorted_ = true;
    }
    return children_;
}

// The child is appended with the newest front_ key, so a sorted list stays sorted and sorted_ need
// not be cleared.
void Container::adopt(Control* c) {
    c->parent = this;
    c->zKey = ++front_;  // a new control comes to the front
    children_.push_back(c);
}

// Detaches without deleting; erasing keeps the order of the rest.
void Container::release(Control* c) {
    auto it = std::find(children_.begin(), children_.end(), c);
    if (it != children_.end()) children_.erase(it);
    c->parent = nullptr;
}

// Counts from the front: of three children the last in the list gives 3 - 2 - 1 = 0 and the first
// gives 2. A control that is not a child gives -1.
int Container::zIndexOf(const Control* c) const {
    const auto& all = children();
    auto it = std::find(all.begin(), all.end(), c);
    if (it == all.end()) return -1;
    return int(all.end() - it) - 1;
}

// Position 0 means the front; any other number sends the control to the back, not to that exact
// place.
void Control::zOrder(int position) {
    if (!parent) return;
    if (position == 0)
        parent->toFront(this);
    else
        parent->toBack(this);
}

int Control::zIndex() const {
    return parent ? parent->zIndexOf(this) : 0;
}

void Label::setCaption(const std::string& text) {
    caption = text;
    if (autoSize) fitToText();
}

void Label::setFontSize(float pt) {
    font.size = pt;
    if (autoSize) fitToText();
}

void Label::fitToText() {
    TextSize s = measureText(font, caption, wordWrap && !autoSize ? width : 0.0f);
    width = s.width + (border ? 60.0f : 0.0f);
    height = s.height + (border ? 60.0f : 0.0f);
}

void ScrollBar::setValue(int v) {
    // The bounds are put in order first because a bar may run backwards: with min 100 and max 0, a
    // value of 120 becomes 100.
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    // An unchanged value stays silent, so a handler that sets the same value again does not
    // recurse.
    if (v == value) return;
    value = v;
    if (onChange) onChange();
}

// The parent, zKey and drawing are not copied either; adopt gives the copy its parent and zKey.
std::unique_ptr<Control> PictureBox::clone() const {
    // A copy of a picture box carries its settings, not its children.
    auto p = std::make_unique<PictureBox>(name);
    p->left = left;
    p->top = top;
    p->width = width;
    p->height = height;
    p->visible = visible;
    p->font = font;
    p->foreColor = foreColor;
    p->backColor = backColor;
    p->autoSize = autoSize;
    p->border = border;
    p->picture = picture;
    p->pictureWidth = pictureWidth;
    p->pictureHeight = pictureHeight;
    p->autoRedraw = autoRedraw;
    p->fillColor = fillColor;
    p->drawWidth = drawWidth;
    p->onMouseDown = onMouseDown;
    p->onClick = onClick;
    return p;
}

namespace {
// A picture cut short still decodes in part; its own structure tells whether
// the file is whole: a JPEG ends with its end-of-image marker, a BMP is as long
// as its header says, a PNG ends with its IEND chunk.
bool wholeFile(const QString& path, const QByteArray& format) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    if (format == "jpeg" || format == "jpg") {
        // The end marker is sought in the last 64 bytes, after zero bytes and line ends used as
        // padding are stripped.
        if (size < 4 || !f.seek(std::max<qint64>(0, size - 64))) return false;
        QByteArray tail = f.read(64);
        while (!tail.isEmpty() &&
               (tail.back() == '\0' || tail.back() == '\n' || tail.back() == '\r'))
            tail.chop(1);
        return tail.size() >= 2 && uchar(tail[tail.size() - 2]) == 0xFF &&
               uchar(tail[tail.size() - 1]) == 0xD9;
    }
    if (format == "bmp") {
        const QByteArray head = f.read(14);
        if (head.size() < 14 || !head.startsWith("BM")) return false;
        // Bytes pass through uchar so that values above 127 are not sign-extended into the higher
        // bytes.
        auto le32 = [&head](int at) {
            return quint32(uchar(head[at])) | quint32(uchar(head[at + 1])) << 8 |
                   quint32(uchar(head[at + 2])) << 16 | quint32(uchar(head[at + 3])) << 24;
        };
        const quint32 declared = le32(2), pixels = le32(10);
        // The pixel data must start inside the file. A declared size of 0 is accepted as unstated,
        // and extra bytes at the end are allowed.
        return qint64(pixels) < size && (declared == 0 || qint64(declared) <= size);
    }
    if (format == "png") {
        // IEND is a 12-byte chunk: four bytes of length, four of type, four of checksum, so the
        // type sits at offset 4.
        if (size < 12 || !f.seek(size - 12)) return false;
        return f.read(12).mid(4, 4) == "IEND";
    }
    return true;
}
}  // namespace

// Catalan pictures are the base set; another language looks in its own subfolder and falls back to
// the base. For "es", img/a.png becomes img/es/a.png if that file exists.
std::string pictureFor(const std::string& path, const char* language) {
    if (std::string_view(language) == "ca") return path;
    const QFileInfo file(QString::fromStdString(path));
    const QString own = file.dir().filePath(QString(language) + "/" + file.fileName());
    return QFileInfo(own).isFile() ? own.toStdString() : path;
}

// Every failure clears the old picture and returns false, leaving width and height as they were.
bool PictureBox::loadPicture(const std::string& asked) {
    const std::string path = pictureFor(asked, languageCode(currentLanguage()));
    // Only a regular file: reading a pipe or a device could wait for ever.
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        clearPicture();
        return false;
    }
    QImageReader reader(QString::fromStdString(path));
    QSize px = reader.size();
    if (!reader.canRead() || !px.isValid() || px.isEmpty() ||
        !wholeFile(QString::fromStdString(path), reader.format())) {
        clearPicture();
        return false;
    }
    // Natural size from the file's own density, 96 dpi when it has none usable.
    QImage probe = reader.read();
    if (probe.isNull()) {
        clearPicture();
        return false;
    }
    double dpiX = probe.dotsPerMeterX() * 0.0254, dpiY = probe.dotsPerMeterY() * 0.0254;
    if (dpiX < 90 || dpiX > 400) dpiX = 96;
    if (dpiY < 90 || dpiY > 400) dpiY = 96;
    picture = path;
    // Sizes are in twips, 1440 to the inch: 192 pixels at 96 dpi give 2880. A 72 dpi file falls
    // outside 90 to 400 and is measured at 96.
    pictureWidth = float(probe.width() * 1440.0 / dpiX);
    pictureHeight = float(probe.height() * 1440.0 / dpiY);
    if (autoSize) {
        width = pictureWidth;
        height = pictureHeight;
    }
    return true;
}

void PictureBox::clearPicture() {
    picture.clear();
    pictureWidth = pictureHeight = 0;
}

void PictureBox::setBackColor(Rgb c) {
    backColor = c;
    drawing.clear();
}

// Counts as a new start even while disabled; setting the same interval does not restart the timer.
void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    ++starts_;
    if (changed) changed(*this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Switching on counts as a start, switching off does not.
    if (on) ++starts_;
    if (changed) changed(*this);
}

MenuItem& MenuItem::add(const std::string& itemName, const std::string& itemCaption) {
    auto m = std::make_unique<MenuItem>();
    m->name = itemName;
    m->caption = itemCaption;
    items.push_back(std::move(m));
    // The reference survives later additions, because the vector holds pointers and the item
    // itself does not move.
    return *items.back();
}

// Drops the mnemonic marks and keeps doubled ones as a single sign: "&Save && exit" gives "Save &
// exit".
std::string MenuItem::plainCaption() const {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

namespace {
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Searches depth first, so a match inside an earlier submenu wins over a later sibling.
MenuItem* findByName(MenuItem& m, const std::string& name) {
    for (auto& c : m.items) {
        if (c->name == name) return c.get();
        if (MenuItem* f = findByName(*c, name)) return f;
    }
    return nullptr;
}
}  // namespace

// Text without " > " is tried as an item name first, then as a top-level caption. A path such as
// "File > Open" is followed caption by caption, ignoring mnemonic marks and outer spaces, and
// gives null at the first part not found.
MenuItem* Form::findMenu(const std::string& pathOrName) {
    if (pathOrName.find(" > ") == std::string::npos) {
        if (MenuItem* m = findByName(menuBar, pathOrName)) return m;
    }
    MenuItem* cur = &menuBar;
    size_t pos = 0;
    while (cur && pos <= pathOrName.size()) {
        size_t next = pathOrName.find(" > ", pos);
        std::string part = trim(
            pathOrName.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
        MenuItem* found = nullptr;
        for (auto& c : cur->items)
            if (trim(c->plainCaption()) == part) {
                found = c.get();
                break;
            }
        cur = found;
        if (next == std::string::npos) break;
        pos = next + 3;
    }
    return cur == &menuBar ? nullptr : cur;
}

namespace {
// The enabled, visible item under m with this shortcut.
MenuItem* byShortcut(MenuItem& m, const std::string& key) {
    for (auto& c : m.items) {
        // A disabled or hidden menu also switches off the shortcuts of everything beneath it.
        if (!c->enabled || !c->visible) continue;
        if (c->shortcut == key && c->items.empty()) return c.get();
        if (MenuItem* f = byShortcut(*c, key)) return f;
    }
    return nullptr;
}
}  // namespace

bool Form::pressKey(const std::string& key) {
    if (key.empty()) return false;
    if (MenuItem* m = byShortcut(menuBar, key)) {
        if (m->onClick) m->onClick();
        // The key counts as handled even if the item has no handler, so onKey does not see it.
        return true;
    }
    return onKey && onKey(key);
}

// Gives one portable spelling, "ctrl+escape" becoming "Ctrl+Esc". An unknown key or a sequence of
// several strokes gives an empty string, which pressKey refuses.
std::string keyName(const std::string& name) {
    QString n = QString::fromStdString(name).trimmed();
    // Qt calls it "Esc"; people write it out.
    n.replace(QRegularExpression("\\bescape\\b", QRegularExpression::CaseInsensitiveOption), "Esc");
    const QKeySequence seq = QKeySequence::fromString(n, QKeySequence::PortableText);
    if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown) return {};
    return QKeySequence(seq[0]).toString(QKeySequence::PortableText).toStdString();
}

Control* Form::findControl(const std::string& fullName) const {
    // The bare name also finds a control whose index is 0 or below; higher indexes need the full
    // name. The first match in registry order wins.
    for (Control* c : registry)
        if (c->fullName() == fullName || (c->index <= 0 && c->name == fullName)) return c;
    return nullptr;
}

}  // namespace tk
