/*
 * Walks the daily elements in the order given and fills the grid with a header row for each change
 * of month and the due pictures below it. A header's counts are known only after its last picture,
 * so its label is written when the next month begins or the list ends. Elements of one month must
 * therefore stand together, or the month gets a second header.
 */
#include "App/library/DailyPictures.h"

#include <optional>

#include "App/library/GridFiller.h"
#include "App/services/DoubleJson.h"
#include "App/widgets/Prefabs.h"
#include "mod/core/FUtils.h"
#include "mod/sql/DateTime.h"

namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

struct MonthHeader {
    SQL::DateTime firstListed;
    engine::Node* node = nullptr;
    int completed = 0;
    int pictures = 0;

    bool covers(const SQL::DateTime& day) const {
        // Without a node it covers no day, so the first due picture opens a header.
        return node && day.year() == firstListed.year() && day.month() == firstListed.month();
    }

    void finish() const {
        if (!node) return;
        // The month is used as an index as it stands, so it must count from 0.
        setLabelText(*node, "label", string_format("%s %d/%d", kMonthNames[firstListed.month()], completed, pictures));
    }
};

/// The day of a picture that is due.
std::optional<SQL::DateTime> dueDay(const std::string& text, int64_t now) {
    SQL::DateTime day;
    day.setString(text.c_str(), SQL::DateTime::YearMonthDayHourMinuteSecond);
    // A picture whose time equals now is not due yet.
    if (day.stamp() < 0 || day.stamp() >= now) return std::nullopt;

    // Only a real date comes back from its stamp as it was written.
    SQL::DateTime check;
    check.setStamp(day.stamp());
    if (check.year() != day.year() || check.month() != day.month() || check.day() != day.day()) return std::nullopt;
    return day;
}

}  // namespace

void addDailyPictures(GridFiller& filler, const DoubleJson& daily) {
    const int64_t now = SQL::DateTime::now();
    MonthHeader header;
    for (const DoubleJson& element : daily) {
        const std::optional<SQL::DateTime> day = dueDay(element.asString("d", "day"), now);
        if (!day) continue;
        if (!header.covers(*day)) {
            // Must run before the header is replaced, or the old counts would be lost.
            header.finish();
            header = {*day, createPrefab("LibraryDailyMonthName")};
            filler.addRow(header.node, header.node->contentSize().height);
        }

        const FObjectWrapper<LibraryIconData> entry = filler.createEntry(element);
        entry->dayLabel = std::to_string(day->day());
        filler.add(entry, "daily");
        ++header.pictures;
        if (entry->completed) ++header.completed;
    }
    header.finish();
}
