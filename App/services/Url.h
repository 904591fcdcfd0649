#pragma once

#include <map>
#include <string>
#include <string_view>

/// An address in its four parts: a request to the content server, or the way back from a game into the library.
class Url {
public:
    std::string scheme = "https";
    std::string host;
    std::string path = "/";
    /// Unescaped keys and values.
    std::map<std::string, std::string> query;

    Url() = default;
    explicit Url(std::string_view text) { set(text); }

    /// Splits "scheme://host/path?key=value&...". Scheme and host are lower-cased; nothing is unescaped. A text
    /// without "://" is all scheme, and one without a "/" after that is all host.
    void set(std::string_view text);

    /// Empties all four parts; scheme and path do not return to their defaults.
    void clear();

    /// Scheme, host and path, never the query.
    std::string getUrl() const;
    /// The escaped "key=value" pairs in key order, joined by "&".
    std::string getQueryString() const;
    /// Empty when the key is absent.
    std::string getQueryValue(const std::string& key) const;
    /// A name for the whole address, query included, that is fit for a task or a file.
    std::string getStrHash() const;

    /// Percent-escapes every byte but the ASCII letters and digits.
    static std::string escape(std::string_view text);
};
