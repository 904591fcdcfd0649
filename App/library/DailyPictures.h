#pragma once

class DoubleJson;
class GridFiller;

/// Lists the catalogue's daily pictures whose day has begun (UTC), under a header for each month that counts the
/// completed ones. An element whose day is no date is left out.
void addDailyPictures(GridFiller& filler, const DoubleJson& daily);
