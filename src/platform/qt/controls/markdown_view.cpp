/*
 * Shows a Markdown page in a window class of its own, whose client area is filled by a text
 * browser made on WM_CREATE. No pointer to the browser is kept: the calls find it again among the
 * client's children and do nothing, or return 0, when it is missing. SetMarkdown loads the page
 * first and then restyles tables and blocks and shrinks wide pictures, since loading replaces the
 * whole document. Clicked links are not followed but posted to the holder as a command that
 * carries the target.
 */
#include "platform/markdown_view.h"

#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QUrl>

#include "platform/qt/windows/queue.h"
#include "platform/qt/windows/record.h"

namespace {

constexpr int kPageMargin = 14;
constexpr qreal kRuleWidth = 0.5;  // the rules of neighbouring cells add up
constexpr int kCellPadding = 4;
constexpr int kHeadingSpace = 14;
constexpr int kBlockSpace = 6;

QTextBrowser* BrowserOf(Window view) {
    const QWidget* client = ClientWidget(view);
    return client ? client->findChild<QTextBrowser*>() : nullptr;
}

void CreateBrowser(Window view) {
    QWidget* client = ClientWidget(view);
    auto* browser = new QTextBrowser(client);
    // Otherwise the browser would load the target itself and replace the page; anchorClicked is
    // emitted either way.
    browser->setOpenLinks(false);
    browser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    browser->document()->setDocumentMargin(kPageMargin);
    auto* box = new QVBoxLayout(client);
    box->setContentsMargins({});
    box->addWidget(browser);
    // Focus given to the client goes on to the browser.
    client->setFocusProxy(browser);
    QObject::connect(browser, &QTextBrowser::anchorClicked, [view](const QUrl& target) {
        // The lambda keeps the handle and looks the record up at each click, so a view without a
        // record any more is passed over.
        const RecordPtr record = FindRecord(view);
        if (!record) return;
        PostNotice(HolderOf(*record),
                   {.id = WM_COMMAND, .command = record->id, .other = view, .text = FromQt(target.toString())});
    });
}

Result MarkdownViewProc(Window view, const Message& message) {
    if (message.id == WM_CREATE) CreateBrowser(view);
    else if (message.id == WM_KEYDOWN && message.native) ReplayKey(BrowserOf(view), *message.native);
    return 0;
}

// The toolkit's own rendering sets tables and headings without any air.
void StyleTables(QTextDocument& document, const QColor& rules) {
    // Only the frames directly below the root are visited, and those that are not tables are
    // skipped.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        // Uncollapsed cells each draw their own border. With no spacing between them, two borders
        // of 0.5 meet as a rule of width 1.
        format.setBorderCollapse(false);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellSpacing(0);
        format.setBorder(kRuleWidth);
        format.setBorderBrush(rules);
        format.setCellPadding(kCellPadding);
        format.setTopMargin(kBlockSpace);
        format.setBottomMargin(kBlockSpace);
        table->setFormat(format);
    }
}

void StyleBlocks(QTextDocument& document, const QColor& codeBackground) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(kHeadingSpace);
            format.setBottomMargin(kBlockSpace);
        }
        // The Markdown import sets this property on blocks of code, so its presence counts and not
        // the language it names.
        if (format.hasProperty(QTextFormat::BlockCodeLanguage)) format.setBackground(codeBackground);
        // The format is a changed copy of the block's own, so indents and other properties
        // survive.
        QTextCursor(block).setBlockFormat(format);
    }
}

QImage PictureOf(QTextDocument& document, const QString& name) {
    // The resource is either an image already or the bytes of its file. Bytes that cannot be
    // decoded give a null image, which FitPictures leaves alone.
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.canConvert<QImage>()) return resource.value<QImage>();
    return QImage::fromData(resource.toByteArray());
}

// A screenshot is wider than the page beside the list of topics.
void FitPictures(QTextBrowser& browser) {
    QTextDocument& document = *browser.document();
    const qreal room = browser.viewport()->width() - 2 * document.documentMargin();
    // Collected first and changed afterwards, since setting a format rearranges the fragments that
    // the iterators are walking over.
    std::vector<QTextFragment> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat()) pictures.push_back(fragment.fragment());
    }
    for (const QTextFragment& fragment : pictures) {
        QTextImageFormat format = fragment.charFormat().toImageFormat();
        const QImage picture = PictureOf(document, format.name());
        if (picture.isNull() || picture.width() <= room) continue;
        format.setWidth(room);
        // Keeps the proportions: with room for 800 pixels, a picture of 1600 by 900 becomes 800 by
        // 450. Smaller pictures are not enlarged.
        format.setHeight(picture.height() * room / picture.width());
        QTextCursor cursor(&document);
        // A picture stands in the text as a character, so its format is changed by selecting that
        // character.
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

}  // namespace

void RegisterMarkdownViewClass() {
    RegisterClass({.name = kMarkdownViewClass, .procedure = MarkdownViewProc, .takesFocus = true});
}

void SetMarkdown(Window holder, int id, std::string_view page, const Path& folder) {
    const Window view = GetDlgItem(holder, id);
    QTextBrowser* browser = BrowserOf(view);
    if (!browser) return;
    // Set before the page is loaded, so that relative names of pictures are looked up in its
    // folder. An empty folder clears the paths of the page before.
    browser->setSearchPaths(folder.empty() ? QStringList{} : QStringList{QString::fromStdString(folder.string())});
    browser->setMarkdown(QString::fromUtf8(page));
    StyleTables(*browser->document(), browser->palette().color(QPalette::Mid));
    StyleBlocks(*browser->document(), browser->palette().color(QPalette::Window));
    FitPictures(*browser);
    // The view's title holds the page as plain text, without its Markdown signs.
    FindRecord(view)->title = FromQt(browser->toPlainText());
}

int GetMarkdownScroll(Window holder, int id) {
    const QTextBrowser* browser = BrowserOf(GetDlgItem(holder, id));
    return browser ? browser->verticalScrollBar()->value() : 0;
}

void SetMarkdownScroll(Window holder, int id, int position) {
    const QTextBrowser* browser = BrowserOf(GetDlgItem(holder, id));
    if (!browser) return;
    browser->document()->documentLayout()->documentSize();  // lays out the whole page, which gives the bar its range
    // The bar clamps the position to its range, so one kept from a longer page ends up at the
    // bottom.
    browser->verticalScrollBar()->setValue(position);
}
