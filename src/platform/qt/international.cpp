/*
 * Fills InternationalSettings from a QLocale, either the system's or one given by name. Both entry
 * points go through SettingsOf, whose helpers overwrite the default values, so whatever a locale
 * does not settle keeps its default.
 */
#include <QLocale>
#include <QRegularExpression>

#include "platform/qt/bridge.h"
#include "platform/system.h"

namespace {

// The first mark between two fields of a date or time format.
std::string SeparatorIn(const QString& format, const std::string& fallback) {
    const QString mark = QRegularExpression("[-./:]").match(format).captured();
    return mark.isEmpty() ? fallback : FromQt(mark);
}

void ReadCurrency(const QLocale& locale, InternationalSettings& settings) {
    const QString symbol = locale.currencySymbol();
    settings.currencySymbol = FromQt(symbol);
    // A symbol whose converted form holds a question mark gives way to its ISO code, such as EUR.
    if (settings.currencySymbol.find('?') != std::string::npos) {
        settings.currencySymbol = FromQt(locale.currencySymbol(QLocale::CurrencyIsoCode));
    }
    // The layout is read off a sample: "1,00 $" gives after, spaced and two digits, and "$1.00"
    // gives before, unspaced and two. The amount is 1 so that zeros occur only as decimals.
    const QString sample = locale.toCurrencyString(1.0, "$");
    settings.currencyAfter = !sample.startsWith('$');
    settings.currencySpaced = std::ranges::any_of(sample, [](QChar c) { return c.isSpace(); });
    settings.currencyDigits = int(sample.count(locale.zeroDigit()));
}

void ReadDateAndTime(const QLocale& locale, InternationalSettings& settings) {
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    // "yyyy-MM-dd" has y before M, "dd.MM.yy" has d before M, and "M/d/yy" meets neither test and
    // keeps the default.
    if (date.indexOf('y') < date.indexOf('M')) settings.dateOrder = InternationalSettings::kYearMonthDay;
    else if (date.indexOf('d') < date.indexOf('M')) settings.dateOrder = InternationalSettings::kDayMonthYear;
    settings.dateSeparator = SeparatorIn(date, settings.dateSeparator);
    settings.longDateFormat = FromQt(locale.dateFormat(QLocale::LongFormat));

    const QString time = locale.timeFormat(QLocale::ShortFormat);
    settings.timeSeparator = SeparatorIn(time, settings.timeSeparator);
    settings.clock24 = !time.contains('a', Qt::CaseInsensitive);
}

InternationalSettings SettingsOf(const QLocale& locale) {
    InternationalSettings settings;
    // Qt gives the C locale for a name it does not know, so such a name yields the defaults.
    if (locale.language() == QLocale::C) return settings;
    settings.decimalPoint = FromQt(locale.decimalPoint());
    settings.thousandsSeparator = FromQt(locale.groupSeparator().replace(QChar::Nbsp, ' '));
    settings.metric = locale.measurementSystem() != QLocale::ImperialUSSystem;
    ReadCurrency(locale, settings);
    ReadDateAndTime(locale, settings);
    return settings;
}

}  // namespace

InternationalSettings GetInternationalSettings() { return SettingsOf(QLocale::system()); }

InternationalSettings GetInternationalSettings(std::string_view localeName) {
    return SettingsOf(QLocale(ToQt(localeName)));
}
