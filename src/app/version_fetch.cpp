/*
 * Fetches a short text with libcurl in one blocking call and sorts the result into four statuses.
 * The result starts as unreadable, so every path that sets nothing else, such as a failed set-up
 * of curl, reports that. The body is handed over only on full success; a partial one is dropped.
 */
#include "app/version_fetch.h"

#include <curl/curl.h>

#include <memory>

namespace
{
struct t_body
{
    std::string text;
    std::size_t limit = 0;
    bool over_limit = false;
};

// Called by curl for each piece that arrives. With a limit of 64 and 60 bytes held, a piece of 4
// still fits and one of 5 is refused. Returning a count other than the one delivered makes curl
// fail the transfer with a write error.
std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<t_body*>(user);
    const std::size_t bytes = size * count;
    if (body->text.size() + bytes > body->limit)
    {
        body->over_limit = true;
        return 0; // ends the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

bool is_web_address(const std::string& address)
{
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

struct t_curl_cleanup
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
} // namespace

t_fetch_result fetch_version_text(const std::string& address, long timeout_ms, std::size_t limit)
{
    t_fetch_result result;
    if (!is_web_address(address))
    {
        result.status = t_fetch_status::unusable_address;
        return result;
    }
    // A static local, so the global set-up runs once, at the first fetch of a usable address; if
    // it fails, later calls do not try again.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::unique_ptr<CURL, t_curl_cleanup> curl(initialised ? curl_easy_init() : nullptr);
    if (!curl)
        return result;
    t_body body;
    body.limit = limit;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect therefore arrives as its own 3xx status and ends as unreadable below.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    // Keeps curl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Refuses a body whose size the server announces as too large; append_body catches one whose
    // size is not known beforehand.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE, static_cast<long>(limit));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, append_body);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    switch (code)
    {
    case CURLE_OK:
        // curl also returns CURLE_OK for an error page such as a 404, so the HTTP status has to be
        // checked separately.
        if (status == 200 && !body.over_limit)
        {
            result.status = t_fetch_status::ok;
            result.body = std::move(body.text);
        }
        return result;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        result.status = t_fetch_status::unusable_address;
        return result;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        result.status = t_fetch_status::no_connection;
        return result;
    case CURLE_OPERATION_TIMEDOUT:
    {
        // A server that took the connection and then kept silent could not
        // be read; one that never answered the connection was not reached.
        curl_off_t connect_time = 0;
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connect_time);
        if (connect_time == 0)
            result.status = t_fetch_status::no_connection;
        return result;
    }
    // A transfer that append_body stopped ends here too, and stays unreadable.
    default:
        return result;
    }
}
