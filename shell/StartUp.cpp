#include "shell/StartUp.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "toolkit/Files.h"

namespace shell {

StartUpResult ProfileFromWidth(float w) {
    StartUpResult r;
    r.screenScale = 1;
    r.screenNonStandard = 0;
    if (w > 16000) {
        r.screenScale = 1.125f;
        r.screenNonStandard = -1;
    }
    if (w < 14000) {
        r.screenScale = 0.78125f;
        r.screenNonStandard = -1;
    }
    return r;
}

double NumericValue(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    // The same in every locale: the point is always the decimal separator.
    std::string number = text.substr(start, i - start);
    if (number[0] == '+') number.erase(0, 1);
    double v = 0;
    std::from_chars(number.data(), number.data() + number.size(), v);
    return v;
}

namespace {
const qint64 kCountFilePrefix = 64 * 1024;

// Reads one item: leading blanks skipped, ended by a comma or the end of a line.
// False when the file holds no further item or the item is unreasonably long.
bool readItem(std::istream& in, std::string& item) {
    item.clear();
    int c = in.get();
    while (c == ' ' || c == '\t') c = in.get();
    // Line ends before an item are skipped, as empty lines hold no item.
    while (c == '\r' || c == '\n' || c == ' ' || c == '\t') c = in.get();
    if (c == EOF) return false;
    while (c != EOF && c != ',' && c != '\r' && c != '\n') {
        item += char(c);
        if (item.size() > 4096) return false;
        c = in.get();
    }
    if (c == '\r' && in.peek() == '\n') in.get();
    return true;
}

// Conversion to a 16-bit count, rounding half to even; false outside the range.
bool toInt16(double v, int16_t& out) {
    double r = std::nearbyint(v);  // the default rounding mode rounds half to even
    if (!(r >= -32768.0 && r <= 32767.0)) return false;
    out = int16_t(r);
    return true;
}
}  // namespace

void ReadParticleCount(const std::string& path, int16_t& nSide, int16_t& nCalibrated) {
    nSide = 0;
    [&] {
        // The launcher writes a dozen bytes: its start is all that is read.
        QByteArray bytes;
        if (!tk::readRegularFile(QString::fromStdString(path), bytes, kCountFilePrefix, true))
            return;
        std::istringstream in(bytes.toStdString());
        std::string item;
        if (!readItem(in, item)) return;
        if (!readItem(in, item)) return;
        int16_t count = 0;
        if (!toInt16(NumericValue(item), count)) return;
        if (count > 400) count = 400;
        nCalibrated = count;
        if (count < 0) return;
        double root = std::pow(double(count), 0.5);
        int16_t side = 0;
        if (!toInt16(root, side)) return;
        nSide = side;
    }();
    if (nSide < 9) nSide = 9;
    nCalibrated = int16_t(nSide * nSide);
}

ControlPantalla::ControlPantalla() : tk::Form("ControlPantalla") {
    windowState = tk::WindowState::Maximized;
    backColor = tk::Rgb(192, 192, 255);
    Timer1.setInterval(1);
    Timer1.setEnabled(true);
    Timer1.onTick = [this] { tick(); };
    timers = {&Timer1};
    viewWidth = 1000;
    viewHeight = 1000;
}

void ControlPantalla::tick() {
    StartUpResult r = ProfileFromWidth(width);
    ReadParticleCount(countFile, r.nSide, r.nCalibrated);
    Timer1.setEnabled(false);
    if (showMain) showMain(r);
    unload();
}

}  // namespace shell
