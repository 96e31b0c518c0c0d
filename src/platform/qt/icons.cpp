/*
 * Finds icons by name and keeps them until the application ends. FindIcon looks first for the
 * program's own SVG, then in the desktop's theme unless that is Breeze or hicolor, and last in the
 * Breeze files. SVG files found directly are drawn by TintedIconEngine, which replaces their text
 * colour with the palette's and keeps the finished pixmaps in Qt's pixmap cache. A name that leads
 * nowhere is remembered as a null icon, which is what HasIcon tests for.
 */
#include "platform/icons.h"

#include <fmt/format.h>

#include <QApplication>
#include <QIconEngine>
#include <QPalette>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <functional>
#include <map>

#include "base/text.h"
#include "platform/file.h"
#include "platform/qt/bridge.h"
#include "platform/system.h"

namespace {

constexpr char kFallbackTheme[] = "breeze";
// Draw searches the SVG for exactly this text, so it must be spelled as in the theme's files.
constexpr char kBreezeTextColor[] = "#232629";
// The order is a preference, since FindInBreeze stops at the first folder that has the icon.
constexpr const char* kBreezeFolders[] = {"actions", "places", "status", "mimetypes", "devices", "preferences", "apps"};
constexpr int kBreezeSizes[] = {16, 22, 32, 48, 64};
constexpr qreal kDisabledOpacity = 0.35;

// The drawings of one icon, by the size that each was made for.
using IconFiles = std::map<int, Path>;

// Draws SVG files in the palette's text colour, so that they suit a dark desktop as well as a light one.
class TintedIconEngine : public QIconEngine {
  public:
    explicit TintedIconEngine(IconFiles files) : files_(std::move(files)) {}

    QIconEngine* clone() const override { return new TintedIconEngine(files_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The rectangle is in logical units and the pixmap in device pixels: 16 units at a scale
        // of 2 need 32 pixels, still from the drawing made for 16.
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, Render(rect.size() * scale, scale, mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return Render(size, qApp->devicePixelRatio(), mode);
    }

  private:
    const Path& FileFor(int logicalSize) const {
        // Takes the largest drawing that is not above the size, or the smallest if all are: with
        // 16, 22 and 32, a size of 24 gives 22 and 12 gives 16. There must be at least one file,
        // which FindIcon sees to.
        const auto larger = files_.upper_bound(logicalSize);
        return (larger == files_.begin() ? larger : std::prev(larger))->second;
    }

    // A greyed icon is the normal one made faint, so each drawing is parsed once for both.
    QPixmap Render(QSize pixels, qreal scale, QIcon::Mode mode) const {
        if (mode != QIcon::Disabled) return Cached(Key(pixels, scale, mode), [&] { return Draw(pixels, scale, mode); });
        return Cached(Key(pixels, scale, mode), [&] {
            // Goes through the cache itself with the normal mode, so the recursion ends after one
            // step. Painting on the result detaches it from the cached pixmap, which stays as it
            // was.
            QPixmap pixmap = Render(pixels, scale, QIcon::Normal);
            QPainter painter(&pixmap);
            // This mode multiplies the pixmap's opacity by that of the fill and ignores the fill's
            // colour, so black does not darken the icon.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(pixmap.rect(), QColor::fromRgbF(0, 0, 0, kDisabledOpacity));
            return pixmap;
        });
    }

    static QPixmap Cached(const QString& key, const std::function<QPixmap()>& make) {
        QPixmap pixmap;
        if (key.isEmpty() || QPixmapCache::find(key, &pixmap)) return pixmap;
        pixmap = make();
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    // Empty for an empty size, which draws nothing.
    QString Key(QSize pixels, qreal scale, QIcon::Mode mode) const {
        if (pixels.isEmpty()) return {};
        // Names what the picture depends on. The ink is part of it, so a change of palette leads
        // to a fresh drawing instead of an old tint.
        return QString::fromStdString(fmt::format("{} {}x{} {} {}", FileFor(qRound(pixels.height() / scale)).native(),
                                                  pixels.width(), pixels.height(), Ink(mode), int(mode)));
    }

    static std::string Ink(QIcon::Mode mode) {
        const auto role = mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::WindowText;
        return QApplication::palette().color(QPalette::Active, role).name().toStdString();
    }

    QPixmap Draw(QSize pixels, qreal scale, QIcon::Mode mode) const {
        // Breeze gives "currentColor" its meanings through a style sheet; our own files leave it open.
        const std::string ink = Ink(mode);
        // A file that cannot be read counts as empty and leaves the pixmap transparent.
        const std::string svg = ReadWholeFile(FileFor(qRound(pixels.height() / scale))).value_or("");
        const char* const textColor = Contains(svg, "ColorScheme-") ? kBreezeTextColor : "currentColor";
        QSvgRenderer renderer(QByteArray::fromStdString(ReplaceAll(svg, textColor, ink)));
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        QPixmap pixmap(pixels);
        // A new QPixmap has undefined content, so it must be cleared before the drawing goes on
        // top.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        return pixmap;
    }

    IconFiles files_;
};

Path BreezeDirectory() {
    // Looks through the desktop's data directories for the theme's index file, whose folder is the
    // theme's. The fixed path is the guess when none is found.
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                 QString("icons/") + kFallbackTheme + "/index.theme");
    return found.isEmpty() ? Path("/usr/share/icons") / kFallbackTheme : Path(found.toStdString()).parent_path();
}

IconFiles FindInBreeze(const std::string& fileName) {
    // Searched for once, at the first call.
    static const Path directory = BreezeDirectory();
    IconFiles files;
    for (const char* folder : kBreezeFolders) {
        for (int size : kBreezeSizes) {
            const Path file = directory / folder / std::to_string(size) / fileName;
            if (FileExists(file)) files[size] = file;
        }
        // The sizes come from one folder, so different drawings that share a name are not mixed.
        if (!files.empty()) break;
    }
    return files;
}

// Breeze is better drawn by us: the toolkit alone would not tint it.
bool HasOtherDesktopTheme() {
    const QString theme = QIcon::themeName();
    // The test by beginning also covers variants such as "breeze-dark".
    return !theme.isEmpty() && theme != "hicolor" && !theme.startsWith(kFallbackTheme);
}

QIcon FindIcon(const std::string& name) {
    const Path own = ProgramDirectory() / "icons" / (name + ".svg");
    // A single drawing under size 0 serves any size, since FileFor finds no larger one and steps
    // back to it.
    if (FileExists(own)) return QIcon(new TintedIconEngine({{0, own}}));
    if (HasOtherDesktopTheme() && QIcon::hasThemeIcon(ToQt(name))) return QIcon::fromTheme(ToQt(name));
    IconFiles files = FindInBreeze(name + ".svg");
    return files.empty() ? QIcon() : QIcon(new TintedIconEngine(std::move(files)));
}

std::map<std::string, QIcon> loadedIcons;

}  // namespace

QIcon LoadIcon(std::string_view name) {
    if (name.empty()) return {};
    // Clears the icons when the application object goes, before the map itself is destroyed.
    // Registered while the map is empty, so once and not for later names.
    if (loadedIcons.empty()) qAddPostRoutine([] { loadedIcons.clear(); });
    // The entry is made before the search, so a failed search is not repeated either. An icon that
    // is installed later is therefore not noticed in the same run.
    const auto [entry, isNew] = loadedIcons.try_emplace(std::string(name));
    if (isNew) entry->second = FindIcon(entry->first);
    return entry->second;
}

bool HasIcon(std::string_view name) { return !LoadIcon(name).isNull(); }
