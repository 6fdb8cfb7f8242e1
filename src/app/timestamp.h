#pragma once
// The timestamp of default file names, "%Y_%m_%d_%H_%M_%S" of the local time.

#include <ctime>
#include <string>

std::string make_timestamp_text();
std::string make_timestamp_text(const std::tm& time);
