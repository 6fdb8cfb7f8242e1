#pragma once
// The fixture of the main window's GUI tests: every test runs on the sample
// project of a first start, in a window sized for screenshots.

#include "app/gui_program.h"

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
