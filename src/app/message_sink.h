#pragma once
// Every message the program shows the user goes through one sink: the program
// installs one that opens the toolkit's message boxes, tests install one that
// records the messages and answers them, so nothing blocks on a modal box.

#include <string>

enum class t_message_kind
{
    info,
    error,
    // Yes and No.
    yes_no,
    // Yes, No and Cancel.
    question
};

enum class t_message_answer
{
    ok,
    yes,
    no,
    cancel
};

struct t_message
{
    std::string text;
    std::string caption;
    t_message_kind kind = t_message_kind::info;
};

class t_message_sink
{
  public:
    virtual ~t_message_sink() = default;
    virtual t_message_answer show(const t_message& message) = 0;
};

// The installed sink; until one is installed, messages go to the standard
// error stream and questions are answered with Cancel (No when there is no
// Cancel), which loses nothing.
t_message_sink& message_sink();
// Not owned; null restores the standard error sink.
void install_message_sink(t_message_sink* sink);

t_message_answer show_message(const std::string& text, const std::string& caption,
                              t_message_kind kind = t_message_kind::info);
