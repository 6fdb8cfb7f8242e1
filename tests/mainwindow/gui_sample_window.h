#pragma once
// The fixture of the main window's GUI tests: every test runs on the sample
// project of a first start, in a window sized for screenshots.

#include "app/gui_program.h"
#include "app/temporary_folder.h"

#include "mainwindow/main_quil_window.h"

#include <gtest/gtest.h>

class gui_sample_window_test : public testing::Test
{
  protected:
    void SetUp() override
    {
        make_test_home();
        start_test_program();
        ASSERT_NE(main_window, nullptr);
        size_main_window();
        prompted.messages.clear();
    }
    void TearDown() override
    {
        prompted.answers = {t_message_answer::no};
        stop_test_program();
    }
};

// Closes the program as the user does, the parts left unsaved, and starts it
// again on the same folders: every file the close wrote is read back, none
// refused nor put aside.
inline void restart_reading_every_file_back()
{
    prompted.answers = {t_message_answer::no};
    stop_test_program();
    start_test_program();
    ASSERT_NE(main_window, nullptr);
    for (const t_message& message : prompted.messages)
        EXPECT_NE(message.kind, t_message_kind::error) << message.text;
    EXPECT_EQ(count_files_starting_with(quillon_folder(), "stock.xml.unreadable-"), 0);
}
