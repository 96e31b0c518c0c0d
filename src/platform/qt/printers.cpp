/*
 * Resolves the printer and paper that the settings name against what the print system offers now.
 * ChosenPaper first asks ChosenPrinter, then looks through PapersOf for that printer. The PDF
 * printer is not one of the system's, so InfoOf gives it an empty QPrinterInfo, and the fallbacks
 * for a printer that reports nothing serve it too.
 */
#include "platform/qt/printers.h"

#include <QLocale>
#include <QPrinterInfo>

#include "base/text.h"
#include "platform/qt/bridge.h"

namespace {

constexpr QPageSize::PageSizeId kCommonPapers[] = {
    QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid, QPageSize::A3,
    QPageSize::A4,     QPageSize::A5,    QPageSize::B5,        QPageSize::Comm10E, QPageSize::DLE};

QPrinterInfo InfoOf(const std::string& printer) {
    return printer == kPdfPrinter ? QPrinterInfo() : QPrinterInfo::printerInfo(SystemPrinterName(printer));
}

QPageSize LocalePaper() {
    // AnyCountry is listed so that a locale without a territory gets Letter.
    constexpr QLocale::Country kLetterCountries[] = {QLocale::AnyCountry, QLocale::UnitedStates, QLocale::Canada,
                                                     QLocale::Mexico,     QLocale::Philippines,  QLocale::Chile,
                                                     QLocale::Colombia,   QLocale::Venezuela,    QLocale::PuertoRico};
    const bool letter = std::ranges::count(kLetterCountries, QLocale::system().territory()) > 0;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace

std::vector<std::string> PrinterNames() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(FromQt(name));
    names.emplace_back(kPdfPrinter);
    return names;
}

QString SystemPrinterName(const std::string& printer) {
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        // Names are compared after FromQt, as PrinterNames gives them out, but the system's own
        // spelling is returned.
        if (FromQt(name) == printer) return name;
    }
    return {};
}

std::string ChosenPrinter(const PrinterSettings& settings) {
    // The order is the named printer, the system's default, then PDF, so there is an answer even
    // with no printer installed.
    if (settings.printer == kPdfPrinter || !SystemPrinterName(settings.printer).isEmpty()) return settings.printer;
    const QString fallback = QPrinterInfo::defaultPrinterName();
    return fallback.isEmpty() ? kPdfPrinter : FromQt(fallback);
}

QList<QPageSize> PapersOf(const std::string& printer) {
    QList<QPageSize> papers = InfoOf(printer).supportedPageSizes();
    if (!papers.isEmpty()) return papers;
    for (QPageSize::PageSizeId id : kCommonPapers) papers << QPageSize(id);
    return papers;
}

QPageSize ChosenPaper(const PrinterSettings& settings) {
    const std::string printer = ChosenPrinter(settings);
    for (const QPageSize& paper : PapersOf(printer)) {
        if (EqualsIgnoringCase(PaperName(paper), settings.paper)) return paper;
    }
    // Reached when the printer has no paper of that name. The PDF printer has no default of its
    // own and takes the locale's.
    const QPageSize printersOwn = InfoOf(printer).defaultPageSize();
    return printersOwn.isValid() ? printersOwn : LocalePaper();
}

// The key does not change with the language, unlike QPageSize's name.
std::string PaperName(const QPageSize& paper) { return FromQt(paper.key()); }
