#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/qt/bitmap_body.h"
#include "platform/qt/bridge.h"

namespace {

// Programs disagree on the name, so all are offered and any is taken.
constexpr const char* kRichTextTypes[] = {"text/rtf", "application/rtf", "text/richtext"};
constexpr char kUtf8TextType[] = "text/plain;charset=utf-8";

const QMimeData& Contents() {
    static const QMimeData kEmpty;
    const QMimeData* const contents = QGuiApplication::clipboard()->mimeData();
    return contents ? *contents : kEmpty;
}

QString ImageType(const QMimeData& contents) {
    const QStringList types = contents.formats();
    const auto found = std::ranges::find_if(types, [](const QString& type) { return type.startsWith("image/"); });
    return found == types.end() ? QString() : *found;
}

// Programs end lines in LF, CR LF or CR, and some in LF CR: a CR and an LF side by side end one line, in either
// order. Two of a kind end two, as an empty line between paragraphs is written.
std::string WithCrLfLineEnds(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            result += c;
            continue;
        }
        result += "\r\n";
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
    }
    return result;
}

}  // namespace

void SetClipboard(const ClipboardContent& content) {
    auto data = std::make_unique<QMimeData>();
    if (content.text) data->setText(ToQt(ReplaceAll(*content.text, "\r\n", "\n")));
    if (content.richText) {
        for (const char* type : kRichTextTypes) data->setData(type, QByteArray::fromStdString(*content.richText));
    }
    if (content.bitmap) data->setImageData(content.bitmap.body().image);
    QList<QUrl> urls;
    for (const Path& file : content.files) urls << QUrl::fromLocalFile(QString::fromStdString(file.native()));
    if (!urls.isEmpty()) data->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(data.release());
}

// Only the list of types is looked at, which the toolkit keeps until the clipboard changes hands.
bool IsClipboardFormatAvailable(ClipboardFormat format) {
    const QMimeData& contents = Contents();
    switch (format) {
        case ClipboardFormat::kText: return contents.hasText() || contents.hasFormat(kUtf8TextType);
        case ClipboardFormat::kRichText:
            return std::ranges::any_of(kRichTextTypes, [&](const char* type) { return contents.hasFormat(type); });
        case ClipboardFormat::kBitmap: return contents.hasImage() || !ImageType(contents).isEmpty();
        case ClipboardFormat::kFiles: return contents.hasUrls();
    }
    return false;
}

std::string GetClipboardText(size_t& unheld) {
    // The bytes as the other program gave them: the toolkit would make each byte that is not UTF-8 a character of its
    // own, which the set lacks.
    const QMimeData& contents = Contents();
    const char* const type = contents.hasFormat(kUtf8TextType) ? kUtf8TextType : "text/plain";
    std::string utf8 = contents.hasFormat(type) ? contents.data(type).toStdString() : contents.text().toStdString();
    for (const char* lineEnd : {"\u2028", "\u2029"}) utf8 = ReplaceAll(utf8, lineEnd, "\n");
    std::vector<size_t> unheldAt;
    std::string text = WithCrLfLineEnds(UpToNul(FromUtf8(utf8, unheldAt)));
    unheld += unheldAt.size();
    return text;
}

std::string GetClipboardRichText() {
    for (const char* type : kRichTextTypes) {
        if (Contents().hasFormat(type)) return Contents().data(type).toStdString();
    }
    return {};
}

Bitmap GetClipboardBitmap() {
    const QMimeData& contents = Contents();
    if (contents.hasImage()) return BitmapFromImage(contents.imageData().value<QImage>());
    return Bitmap::FromImageFile(contents.data(ImageType(contents)).toStdString());
}

std::vector<Path> GetClipboardFiles() {
    std::vector<Path> files;
    for (const QUrl& url : Contents().urls()) {
        if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
    }
    return files;
}
