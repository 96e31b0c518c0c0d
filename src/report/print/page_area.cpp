/*
 * Picks the source of the current document's header or footer, lays it out for a page and measures
 * it.
 */
#include "report/print/page_area.h"

#include "editor/view/line_layout.h"
#include "report/print/header_text.h"
#include "store/lines/document_state.h"

std::vector<WorkingLine> RenderHeaderFooter(PageArea area, PageNumbers numbers) {
    const bool header = area == PageArea::kHeader;
    // Either area having lines decides for both, so a report with just a header does not get its
    // footer from the page settings.
    if (doc.headerLines->Has(0) || doc.footerLines->Has(0))
        return ExpandAreaLines(header ? *doc.headerLines : *doc.footerLines, numbers);
    if (doc.header.useFilePageSettings)
        return LayOutHeaderText(header ? doc.hHeaderTextFile : doc.hFooterTextFile, numbers);
    return LayOutHeaderText(header ? doc.hHeaderTextDoc : doc.hFooterTextDoc, numbers);
}

int MeasureHeaderFooter(PageArea area) {
    int height = 0;
    for (const WorkingLine& line : RenderHeaderFooter(area, {})) height += GetLineHeight(line);
    return height;
}
