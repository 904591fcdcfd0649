#pragma once

class DoubleJson;

// What the catalogue has to say besides pictures. Values that make no sense are reported and passed over.

/// Hands the advert settings to the hub and the advert layer, and schedules the reminders.
void applyRemoteConfig(const DoubleJson& content);

/// Takes over the personal recommendations, the changes to the list of tags and the server's A/B values. Only for a
/// catalogue that is newly downloaded: an older one would undo recommendations that have come since.
void applyCatalogueNews(const DoubleJson& content);
