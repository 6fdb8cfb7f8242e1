/*
 * Routes each message to the installed sink, or to one that prints it on standard error and
 * answers at once. show_message builds the message and hands it to whichever sink message_sink
 * returns at that moment.
 */
#include "app/message_sink.h"

#include "app/replaceable.h"

#include "core/text_helpers.h"

#include <cstdio>

namespace
{
class t_error_stream_sink : public t_message_sink
{
  public:
    t_message_answer show(const t_message& message) override
    {
        std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
        switch (message.kind)
        {
        case t_message_kind::question:
            return t_message_answer::cancel;
        case t_message_kind::yes_no:
            return t_message_answer::no;
        default:
            return t_message_answer::ok;
        }
    }
};

t_error_stream_sink error_stream_sink;
// Defined after error_stream_sink, to which it keeps a reference as the fallback.
t_replaceable<t_message_sink> installed_sink(error_stream_sink);
} // namespace

t_message_sink& message_sink()
{
    return installed_sink.get();
}

void install_message_sink(t_message_sink* sink)
{
    installed_sink.install(sink);
}

t_message_answer show_message(const std::string& text, const std::string& caption, t_message_kind kind)
{
    // Both texts are escaped before a sink sees them, so sinks reached through here need not
    // handle invalid UTF-8.
    return message_sink().show(t_message{escape_invalid_utf8(text), escape_invalid_utf8(caption), kind});
}
