package com.rubitint.desktop;

import java.time.DateTimeException;
import java.time.LocalDate;
import java.time.chrono.IsoChronology;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.FormatStyle;
import java.util.Calendar;
import java.util.Locale;

/** Dates in the player's language. Months and days count from 1; a date that does not exist is an empty text. */
public final class LocalizedDates {
    /** In a date pattern, whatever stands between two fields: punctuation, words in quotes, the era. */
    private static final String FILLER = "(?:'[^']*'|G|[^'A-Za-z])*";
    /** The year at either end of a pattern, with what ties it to the rest. */
    private static final String YEAR = "^" + FILLER + "y+" + FILLER + "|(?<=[Md])" + FILLER + "y+" + FILLER + "$";

    private LocalizedDates() {}

    /** Such as "Dec 26". */
    public static String shortDay(int year, int month, int day) {
        String pattern = pattern(FormatStyle.LONG).replaceFirst(YEAR, "");
        return format(pattern.replace("MMMM", "MMM"), year, month, day);
    }

    /** Such as "December 26, 2026". */
    public static String longDay(int year, int month, int day) {
        return format(pattern(FormatStyle.LONG), year, month, day);
    }

    public static String month(int month) {
        return format("LLLL", LocalDate.EPOCH.getYear(), month, 1);
    }

    /** 1 for Sunday to 7 for Saturday. */
    public static int firstDayOfWeek() {
        return Calendar.getInstance().getFirstDayOfWeek();
    }

    private static String pattern(FormatStyle style) {
        Locale locale = Locale.getDefault(Locale.Category.FORMAT);
        return DateTimeFormatterBuilder.getLocalizedDateTimePattern(style, null, IsoChronology.INSTANCE, locale);
    }

    private static String format(String pattern, int year, int month, int day) {
        try {
            return LocalDate.of(year, month, day).format(DateTimeFormatter.ofPattern(pattern));
        } catch (DateTimeException noSuchDate) {
            return "";
        }
    }
}
