/*
 * Prints a document or writes it as a PDF. Page hands out a surface that notes drawing calls, and
 * EndPage turns them into a finished page: a PDF job plays it into the writer at once, a printer
 * job keeps it. Finish closes an open page, plays the kept pages for the printer or for the
 * further copies of a PDF, and ends the job. The first failure clears ok, and from then on nothing
 * more is played.
 */
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/file.h"
#include "platform/qt/bridge.h"
#include "platform/qt/printers.h"
#include "platform/qt/surface_body.h"

// Pages are recorded, because a job that the print system has begun cannot be taken back, and because copies of a PDF
// are the same pages again. A PDF grows in memory page by page, and reaches its file only when it is whole.

namespace {

constexpr int kPrinterDpi = 600;
// 600 * 3 / 16 is 112 in whole pixels, cut from 112.5.
constexpr int kUnprintableEdge = kPrinterDpi * 3 / 16;

QPageLayout LayoutOf(const PrinterSettings& settings) {
    QPageLayout layout(ChosenPaper(settings), settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {});
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

// Plays recorded pages onto a printer or a PDF.
class Press {
  public:
    explicit Press(QPagedPaintDevice& device) : device_(device) {}

    bool Print(const Recording& page) {
        // Beginning the painter opens the first page itself, so newPage is called only from the
        // second on.
        if (!(painter_.isActive() ? device_.newPage() : painter_.begin(&device_))) return false;
        // Recordings count from the printable corner, which lies 112 pixels in from the paper's.
        painter_.setTransform(QTransform::fromTranslate(kUnprintableEdge, kUnprintableEdge));
        const std::unique_ptr<Surface> surface = SurfaceOver(painter_);
        for (const auto& call : page) call(*surface);
        return true;
    }

    // Prints the pages so many times more and ends the job.
    bool Finish(const std::vector<Recording>& pages, int times) {
        for (int copy = 0; copy < times; ++copy) {
            if (!std::ranges::all_of(pages, [this](const Recording& page) { return Print(page); })) return false;
        }
        return painter_.end();
    }

  private:
    QPagedPaintDevice& device_;
    QPainter painter_;
};

// From the buffer on, the members build on one another, so their order matters: the painter is
// destroyed before the writer, and the writer before the buffer.
struct PdfOutput {
    explicit PdfOutput(const Path& path) : file(path) { bytes.open(QIODevice::WriteOnly); }

    // Comes after Press::Finish, since the writer completes the document only when its painter
    // ends.
    bool Save() { return file.file().WriteAt(0, {bytes.data().data(), size_t(bytes.size())}) && file.Commit(); }

    FileReplacement file;
    QBuffer bytes;
    QPdfWriter writer{&bytes};
    Press press{writer};
};

bool SendToPrinter(const PrinterSettings& settings, const QString& title, const std::vector<Recording>& pages) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(SystemPrinterName(ChosenPrinter(settings)));
    // With an empty name Qt turns to PDF output, which the format check refuses.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) return false;
    printer.setDocName(title);
    printer.setResolution(kPrinterDpi);
    printer.setFullPage(true);
    printer.setPageLayout(LayoutOf(settings));
    return Press(printer).Finish(pages, settings.copies) && printer.printerState() != QPrinter::Error;
}

}  // namespace

struct PrintJob::Body {
    PrinterSettings settings;
    QString title;
    std::optional<PdfOutput> pdf;
    Recording page;
    std::optional<Surface> surface;  // while a page is open
    std::vector<Recording> keptPages;
    int pageCount = 0;
    bool ok = true;
};

PageMetrics GetPageMetrics(const PrinterSettings& settings) {
    // Upright Letter is 5100 by 6600 pixels here, of which 4876 by 6376 are printable.
    const Size paper = FromQt(LayoutOf(settings).fullRectPixels(kPrinterDpi).size());
    return {.dpi = kPrinterDpi,
            .paper = paper,
            .printable = {paper.width - 2 * kUnprintableEdge, paper.height - 2 * kUnprintableEdge},
            .offset = {kUnprintableEdge, kUnprintableEdge}};
}

PrintJob::PrintJob(const PrinterSettings& settings, std::string_view title) : body_(std::make_unique<Body>()) {
    body_->settings = settings;
    body_->settings.copies = std::max(1, settings.copies);
    body_->title = ToQt(title);
    if (settings.outputFile.empty()) {
        body_->ok = ChosenPrinter(settings) != kPdfPrinter;
        return;
    }
    PdfOutput& pdf = body_->pdf.emplace(settings.outputFile);
    pdf.writer.setTitle(body_->title);
    pdf.writer.setCreator(QCoreApplication::applicationName());
    pdf.writer.setResolution(kPrinterDpi);
    pdf.writer.setPageLayout(LayoutOf(settings));
    body_->ok = bool(pdf.file.file());
}

// Without Finish nothing reaches a printer, and Save is not called.
PrintJob::~PrintJob() = default;

bool PrintJob::Ok() const { return body_->ok; }

Surface& PrintJob::Page() {
    if (!body_->surface) {
        body_->surface.emplace(std::make_unique<Surface::Body>(Surface::Body{.recording = &body_->page}));
    }
    return *body_->surface;
}

bool PrintJob::EndPage() {
    Body& job = *body_;
    // The surface writes into job.page, so it goes before the page is taken. A reference got from
    // Page is dead from here on.
    job.surface.reset();
    Recording page = std::exchange(job.page, {});
    ++job.pageCount;
    if (job.pdf) job.ok = job.ok && job.pdf->press.Print(page);
    if (!job.pdf || job.settings.copies > 1) job.keptPages.push_back(std::move(page));
    return job.ok;
}

bool PrintJob::Finish() {
    Body& job = *body_;
    // A PDF must have a page; a printer need not waste one.
    if (job.surface || (job.pdf && job.pageCount == 0)) EndPage();
    if (!job.ok || job.pageCount == 0) return job.ok;
    // The PDF already holds one copy: with three copies of two pages, EndPage played two pages and
    // four follow here.
    job.ok = job.pdf ? job.pdf->press.Finish(job.keptPages, job.settings.copies - 1) && job.pdf->Save()
                     : SendToPrinter(job.settings, job.title, job.keptPages);
    return job.ok;
}
