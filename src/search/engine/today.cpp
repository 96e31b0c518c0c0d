/*
 * Formats the present day with the date settings of the current document header.
 */
#include "search/engine/today.h"

#include "search/engine/dates.h"
#include "store/lines/document_state.h"

std::string FormatTodayDate(char code) {
    return search::FormatDate(search::Today(), code, doc.header.dateOrder, doc.header.dateSeparator);
}
