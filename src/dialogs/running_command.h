#pragma once
// A command that runs modal windows of its own, marked as running for as
// long as it does, however it ends. A window's command runs once at a time:
// GTK can hand the window a key the user meant for the window the command
// opens (Return twice on a button, the second press read before the new
// window has taken the keyboard), and a second run from inside the first
// would show a kept window again while it is shown and stack modal loops
// that no close ends.

class t_running_command
{
  public:
    // Marks the command run by `running`; first() is false when it was
    // running already, and the caller does not go on.
    explicit t_running_command(bool& running) : running(running), was_idle(!running) { running = true; }
    ~t_running_command()
    {
        if (was_idle)
            running = false;
    }
    t_running_command(const t_running_command&) = delete;
    t_running_command& operator=(const t_running_command&) = delete;

    bool first() const { return was_idle; }

  private:
    bool& running;
    const bool was_idle;
};
