#pragma once
// Reading the published version text over HTTP or HTTPS. Only addresses that
// begin with "http://" or "https://" are asked; redirects are not followed;
// HTTPS checks the server's certificate and name; the whole exchange ends
// within the timeout, and a body longer than the limit is refused rather
// than read.

#include <string>

enum class t_fetch_status
{
    ok,
    // Not an http or https address.
    unusable_address,
    // No connection to the server (refused, unknown host, TLS refused).
    no_connection,
    // Connected, but no usable answer: an error status, a body over the
    // limit, or the timeout ran out.
    unreadable
};

struct t_fetch_result
{
    t_fetch_status status = t_fetch_status::unreadable;
    std::string body;
};

constexpr std::size_t version_text_limit = 64;

t_fetch_result fetch_version_text(const std::string& address, long timeout_ms,
                                  std::size_t limit = version_text_limit);
